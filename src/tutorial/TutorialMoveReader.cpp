/*
 * Turns pointer and key input at a tutorial card into move names and offers each one to the
 * overlay. A press stores its start, and the touch ends either on release or, from onFrame, once
 * it has travelled further than the drag surface's margin. Both endings and the keys meet in
 * offer, which passes a move on to the run when the overlay accepts it.
 */
#include "tutorial/TutorialMoveReader.h"

#include "core/notifications/NotificationServer.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "run/input/DragInputCollector.h"
#include "run/input/KeyboardInputController.h"
#include "tutorial/TutorialPanel.h"
#include "ui_framework/PLSR.h"

void TutorialMoveReader::onPointerDown(const engine::PointerEvent& event) {
    if (!touching) {
        touching = true;
        start = event.position / engine::screen::size();
    }
}

void TutorialMoveReader::onPointerUp(const engine::PointerEvent& event) {
    // A touch that onFrame has already ended leaves touching false, so the release that follows it
    // offers no second move.
    if (touching) {
        endTouch(event.position);
    }
}

void TutorialMoveReader::onFrame() {
    // While the run takes its keys itself, the card hears their moves from the run.
    if (const auto keyboard = KeyboardInputController::instance(); keyboard && !keyboard->inputIsEnabled) {
        if (const std::optional<std::string_view> move = KeyboardInputController::movePressed()) {
            offer(*move);
        }
    }
    const auto* surface = engine::scenes().find<DragInputCollector>();
    if (touching && surface) {
        const engine::Vec2 pointer = engine::input().pointerPosition();
        if (glm::distance(start, pointer / engine::screen::size()) > surface->checkOutMargin) {
            endTouch(pointer);
        }
    }
}

void TutorialMoveReader::endTouch(engine::Vec2 screenPoint) {
    touching = false;
    if (const auto* surface = engine::scenes().find<DragInputCollector>()) {
        offer(surface->moveBetween(start, screenPoint / engine::screen::size()));
    }
}

void TutorialMoveReader::offer(std::string_view move) {
    // The card starts to close before the move is posted. The panel observes the same
    // notification, and by then the close under way makes it refuse the move.
    if (TutorialPanel::takePlayerMove(move)) {
        PLSR::Send("TapEnter");
        NotificationServer::postNotification(move);
    }
}
