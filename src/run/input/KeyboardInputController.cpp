/*
 * Polls the bound keys once a frame and posts the first match as a move, under the same names that
 * gestures use. It stays silent while switched off, during a cutscene, and in the frame in which
 * `enableInput` switched it on. `movePressed` reads the keys without any of these checks.
 */
#include "run/input/KeyboardInputController.h"

#include "core/notifications/NotificationServer.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "run/control/GameplayControl.h"
#include "run/input/MoveNotifications.h"
#include "ui_framework/PLSR.h"

namespace {

using engine::Key;

struct Binding {
    Key key;
    std::string_view move;
};

/// Of keys pressed in the same frame, the first here wins.
constexpr Binding bindings[] = {
    {Key::Space, moves::tap}, {Key::W, moves::up},      {Key::Up, moves::up},
    {Key::Down, moves::down}, {Key::S, moves::down},    {Key::Right, moves::right},
    {Key::D, moves::right},   {Key::Left, moves::left}, {Key::A, moves::left},
};

} // namespace

std::optional<std::string_view> KeyboardInputController::movePressed() {
    for (const Binding& binding : bindings) {
        if (engine::input().wasPressed(binding.key)) {
            return binding.move;
        }
    }
    return std::nullopt;
}

void KeyboardInputController::enableInput(bool enabled) {
    // Only a change from off to on stamps the frame. Without the second test, a repeated call
    // while on would swallow that frame's key.
    if (enabled && !inputIsEnabled) {
        enabledInFrame = engine::time::frame();
    }
    inputIsEnabled = enabled;
}

void KeyboardInputController::onFrame() {
    if (!inputIsEnabled || enabledInFrame == engine::time::frame() ||
        GameplayControl::instance()->InCutscene) {
        return;
    }
    if (const std::optional<std::string_view> move = movePressed()) {
        PLSR::Send("TapEnter");
        NotificationServer::postNotification(*move);
    }
}
