#include "tutorial/HelperArrow.h"

#include "backend/PlayFabController.h"
#include "engine/scene/Rect.h"
#include "run/control/GameplayControl.h"
#include "run/player/PlayerCharacterControl.h"
#include "screens/panels/PanelHelper.h"
#include "screens/run/YorvGameplayPanel.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialPanel.h"
#include "ui_framework/PLSR.h"

namespace {

constexpr std::string_view firstLevel = "futurelevel01";
/// The arrow helps on these rows; the tap prompt takes over above them.
constexpr int lastRow = 14;

bool runScreenIsUp() {
    const PanelMover* screen =
        PanelHelper::instance()->panelWithResourcePath(YorvGameplayPanel::resourcePath);
    return screen && screen->panelState() == PanelMoverState::onscreen;
}

} // namespace

void HelperArrow::describe(engine::Type<HelperArrow>& /*type*/) {}

void HelperArrow::onCreate() {
    killWhenDone = PLSR::DoWhen([] { return PlayFabController::FTUECompletedLocally(); },
                                whileAlive([this] { killed = true; }))
                       .ownedBy(*this);
}

bool HelperArrow::shouldShow() {
    const auto run = GameplayControl::instance();
    if (!run || !run->character || !PanelHelper::instance()) {
        return false;
    }
    return !TutorialController::hasCompleted("newTute04g") && !run->IsGamePaused() && run->playerIsAlive &&
           runScreenIsUp() && PlayerCharacterControl::IsIdlePlaying() &&
           TutorialController::hasCompleted("newTute01c") && !TutorialPanel::IsDisplayed() &&
           run->GetCurrLevel() == firstLevel && run->character->currentSliceYIndex <= lastRow;
}

void HelperArrow::onFrame() {
    if (killed) {
        return;
    }
    const bool wanted = shouldShow();
    if (wanted && !arrowVisible) {
        PanelHelper::show(resourcePath, {}, true);
        arrowVisible = true;
    } else if (!wanted && arrowVisible) {
        PanelHelper::hide(resourcePath);
        arrowVisible = false;
    }
}

void HelperArrowPanel::describe(engine::Type<HelperArrowPanel>& type) {
    type.field("arrow", &HelperArrowPanel::arrow);
}

void HelperArrowPanel::onLateFrame() {
    const auto run = GameplayControl::instance();
    engine::Rect* place = arrow ? arrow->rect() : nullptr;
    if (!run || !run->character || !place) {
        return;
    }
    const engine::Vec2 onScreen = run->characterViewportPosition();
    place->setAnchorMin(onScreen);
    place->setAnchorMax(onScreen);
}
