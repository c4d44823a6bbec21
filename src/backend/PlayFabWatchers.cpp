/*
 * Ties parts of the interface to `PlayfabIsVeryReady()`: while it is false, the named elements are
 * half faded or locked, and an open online screen or a running daily run gives way to the map and
 * an error panel. `InitializeBindings` waits for each name to be published before it binds the
 * element, so screens may appear after the controller. Both initializers keep what they register
 * in `watchers`, owned by the controller. `ConnectPlayfab` and `DisconnectPlayfab` start a login
 * or log out, each refusing to run in the wrong state.
 */
#include "backend/PlayFabController.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/Platform.h"
#include "run/control/GameplayControl.h"
#include "screens/dialogs/GenericErrorPanel.h"
#include "screens/map/YorvWorldPanel.h"
#include "screens/panels/PanelHelper.h"
#include "tutorial/TutorialPanel.h"
#include "ui_framework/PLSR.h"
#include "ui_framework/bindings/PulsiraBindables.h"

#include <stdexcept>

namespace {

constexpr float secondsAfterFiring = 1.5f;

/// The elements that screens publish and that only work with the backend.
constexpr std::string_view fadeGroups[] = {
    "starmoneyaddfade",      "crymoneyaddfade",         "worldselectwatchadfade", "worldselectmissionsfade",
    "bottomedgenavshopfade", "bottomedgenaveventsfade", "deleteAccButtonFade",    "WatchAd2XBtnFade",
    "WatchAdToReviveFade",   "WheelOfTreasureBtnFade",
};
// Walked apart from `fadeGroups`, so the two lists need not agree in order or length. An element
// that should both dim and lock needs a name in each.
constexpr std::string_view buttons[] = {
    "starmoneyaddbtn",      "crymoneyaddbtn",         "worldselectwatchadbtn", "worldselectmissionsbtn",
    "bottomedgenavshopbtn", "bottomedgenaveventsbtn", "deleteAccButtonBtn",    "WatchAd2XBtnBtn",
    "WatchAdToReviveBtn",   "WheelOfTreasureSVGBtn",
};

/// The screens that need the backend, by their resource paths.
constexpr std::string_view onlineScreens[] = {"UI/ShopPanel", "UI/EventsPanel", "UI/DailyLeaderboardPanel"};

// A panel that is still moving off counts as open, so a condition built on `!isOpen` holds only
// after it has left. Any other state counts as closed, as does a missing helper or a path without
// a panel.
bool isOpen(std::string_view path) {
    const auto panels = PanelHelper::instance();
    const PanelMover* panel = panels ? panels->panelWithResourcePath(path) : nullptr;
    return panel && (panel->panelState() == PanelMoverState::onscreen ||
                     panel->panelState() == PanelMoverState::movingOffscreen);
}

bool isDailyRunActive() {
    const auto run = GameplayControl::instance();
    return run && run->gameIsActive && run->isActiveDailyMission();
}

// A tutorial step may point at the screen that is leaving; its overlay would stay over the map.
void backToTheMap() {
    PanelHelper::clearToPanels(YorvWorldPanel::panelGroup);
    GenericErrorPanel::showPanel("generic_server_error");
    TutorialPanel::HideTutorial();
}

} // namespace

void PlayFabController::InitializeBindings() {
    for (const std::string_view name : fadeGroups) {
        // The lambdas keep `name` by value. It views a string literal, so it stays valid long
        // after this loop has ended.
        watchers.push_back(
            PLSR::DoWhen([name] { return PLSR::ValueExists(name); },
                         [name] {
                             if (const auto group = PLSR::GetValue<engine::Ref<engine::CanvasGroup>>(name)) {
                                 // Bound as a function, not set once, so the alpha can follow
                                 // later changes of the connection. It only dims; locking is left
                                 // to the button bindings below.
                                 PulsiraBindables::Bind(*group, &engine::CanvasGroup::setAlpha,
                                                        [] { return PlayfabIsVeryReady() ? 1.0f : 0.5f; });
                             }
                         })
                .ownedBy(*this));
    }
    for (const std::string_view name : buttons) {
        watchers.push_back(
            PLSR::DoWhen([name] { return PLSR::ValueExists(name); },
                         [name] {
                             if (const auto button = PLSR::GetValue<engine::Ref<engine::Button>>(name)) {
                                 PulsiraBindables::Bind(*button, &engine::Button::setInteractable,
                                                        [] { return PlayfabIsVeryReady(); });
                             }
                         })
                .ownedBy(*this));
    }
}

void PlayFabController::InitializeResolveConnectionStability() {
    for (const std::string_view screen : onlineScreens) {
        // One watcher for each screen, so that its closing condition looks at the same screen that
        // set it off.
        watchers.push_back(PLSR::DoWhile([screen] { return !PlayfabIsVeryReady() && isOpen(screen); },
                                         backToTheMap, secondsAfterFiring,
                                         [screen] { return !isOpen(screen); })
                               .ownedBy(*this));
    }
    // A daily run is left through `HardClearToMap`, not `backToTheMap`. The closing condition
    // holds once the run is inactive or is no daily mission.
    watchers.push_back(PLSR::DoWhile([] { return !PlayfabIsVeryReady() && isDailyRunActive(); },
                                     [] {
                                         YorvWorldPanel::HardClearToMap();
                                         GenericErrorPanel::showPanel("generic_server_error");
                                     },
                                     secondsAfterFiring, [] { return !isDailyRunActive(); })
                           .ownedBy(*this));
}

// Throws `std::logic_error` during a login or when the backend is not ready, so callers must check
// the state first. Without a controller the login test is passed over, and the logout still
// happens.
void PlayFabController::DisconnectPlayfab() {
    const auto controller = instance();
    if (controller && controller->loginInProgress) {
        throw std::logic_error("Login is in progress, so we can't disconnect");
    }
    if (!PlayfabIsVeryReady()) {
        throw std::logic_error("Playfab is not ready, so we can't disconnect");
    }
    platform::backend().logOut();
    PLSR::Send("PlayfabStartLoading");
}

// The mirror of `DisconnectPlayfab`: it throws during a login or when the backend is ready
// already. Without a controller it returns and no login starts.
void PlayFabController::ConnectPlayfab() {
    const auto controller = instance();
    if (controller && controller->loginInProgress) {
        throw std::logic_error("Login is in progress, so we can't disconnect");
    }
    if (PlayfabIsVeryReady()) {
        throw std::logic_error("Playfab is already ready, so we can't connect");
    }
    if (controller) {
        controller->PerformLogin({});
    }
}
