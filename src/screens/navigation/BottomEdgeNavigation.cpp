/*
 * Runs the bar of tabs: a press lights the tab's highlight and clears the screen to that tab's
 * panels. Presses go through useTab, which ignores further ones for a short time after a change.
 * The highlight also follows notifications from screens that were opened in other ways, and on the
 * first frame it is set from whatever is open by then. selectItem leaves at most one highlight
 * lit, and selectedItem reads the choice back from the objects, so it is not stored a second time.
 */
#include "screens/navigation/BottomEdgeNavigation.h"

#include "backend/PlayFabController.h"
#include "core/config/EnvironmentController.h"
#include "core/notifications/NotificationServer.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "presentation/ContentKey.h"
#include "run/control/GameplayControl.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/map/YorvWorldPanel.h"
#include "screens/navigation/ScreenGroups.h"
#include "screens/panels/PanelHelper.h"
#include "screens/shop/ShopPanel.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "ui_framework/PLSR.h"

void BottomEdgeNavigation::describe(engine::Type<BottomEdgeNavigation>& type) {
    type.field("eventsSelected", &BottomEdgeNavigation::eventsSelected);
    type.field("worldsSelected", &BottomEdgeNavigation::worldsSelected);
    type.field("homeSelected", &BottomEdgeNavigation::homeSelected);
    type.field("shopSelected", &BottomEdgeNavigation::shopSelected);
    type.field("characterSelected", &BottomEdgeNavigation::characterSelected);
    type.field("awardsSelected", &BottomEdgeNavigation::awardsSelected);
    type.field("characterAlert", &BottomEdgeNavigation::characterAlert);
    type.field("newLevelAlert", &BottomEdgeNavigation::newLevelAlert);
    type.field("dailyEventAlert", &BottomEdgeNavigation::dailyEventAlert);
    type.method("eventsButtonWasPressed", &BottomEdgeNavigation::eventsButtonWasPressed);
    type.method("worldSelectButtonWasPressed", &BottomEdgeNavigation::worldSelectButtonWasPressed);
    type.method("homeButtonWasPressed", &BottomEdgeNavigation::homeButtonWasPressed);
    type.method("charactersButtonWasPressed", &BottomEdgeNavigation::charactersButtonWasPressed);
    type.method("achievementsButtonWasPressed", &BottomEdgeNavigation::achievementsButtonWasPressed);
    type.method("collectionsButtonWasPressed", &BottomEdgeNavigation::collectionsButtonWasPressed);
    type.method("dailyMissionWasPressed", &BottomEdgeNavigation::dailyMissionWasPressed);
    type.method("shopButtonWasPressed", &BottomEdgeNavigation::shopButtonWasPressed);
}

void BottomEdgeNavigation::show() {
    PanelHelper::show(resourcePath);
}

void BottomEdgeNavigation::hide() {
    PanelHelper::hide(resourcePath);
}

void BottomEdgeNavigation::onCreate() {
    focusSlotListener =
        PLSR::Listener(*this, "FocusSlotWithId", &BottomEdgeNavigation::OpenAndSelectSlotWithId);
    directButtons.push_back(
        PLSR::Listener(*this, "OpenShopPanel", &BottomEdgeNavigation::shopButtonWasPressed));
    // The value is empty; what counts is that it exists, as a sign that the bar is there. If
    // something already answers to the name, no second responder is made.
    if (!PLSR::ValueExists("bottomedgeready")) {
        readyResponder = PLSR::Responder("bottomedgeready", [] { return engine::Value(); });
    }
}

void BottomEdgeNavigation::onFirstFrame() {
    using Bus = NotificationServer;
    // These move the highlight and open nothing. The map, for one, posts WorldSelected while it is
    // already moving in.
    Bus::addObserver(*this, "ReturnToHub", [this] { selectItem(homeSelected); });
    Bus::addObserver(*this, "QuickAccessShop", [this] { selectItem(shopSelected); });
    Bus::addObserver(*this, "QuickAccessEvents", [this] { selectItem(eventsSelected); });
    Bus::addObserver(*this, "QuickAccessChar", [this] { selectItem(characterSelected); });
    Bus::addObserver(*this, "WorldSelected", [this] { selectItem(worldsSelected); });
    // The screen that came with the bar has told of itself already, before the bar listened.
    selectItem(highlightOfScreenShown());
}

// Looks for the first panel of each group, and the first match in this order wins if several are
// open. The map is not in the list: it is what remains when none of these is open, so any other
// screen lights the worlds tab too.
engine::Object* BottomEdgeNavigation::highlightOfScreenShown() const {
    const std::pair<std::string_view, engine::Object*> screens[] = {
        {screenGroups::characterSelect.front(), characterSelected.get()},
        {screenGroups::hub.front(), homeSelected.get()},
        {screenGroups::events.front(), eventsSelected.get()},
        {screenGroups::collections.front(), awardsSelected.get()},
        {ShopPanel::resourcePath, shopSelected.get()},
    };
    const auto panels = PanelHelper::instance();
    for (const auto& [path, highlight] : screens) {
        const PanelMover* screen = panels ? panels->panelWithResourcePath(path) : nullptr;
        if (screen && screen->isOpen()) {
            return highlight;
        }
    }
    return worldsSelected.get();
}

void BottomEdgeNavigation::onDestroy() {
    for (const PulsiraRadioSystem::Listener& listener : directButtons) {
        listener.Dispose();
    }
    focusSlotListener.Dispose();
}

void BottomEdgeNavigation::panelWillMoveIn() {
    if (characterAlert) {
        const auto roster = CharacterSaveController::instance();
        characterAlert->setActive(roster && roster->hasCharacterToLevelUp());
    }
    if (newLevelAlert) {
        // Switched off first, so a blank setting leaves no alert from an earlier visit.
        newLevelAlert->setActive(false);
        const std::string announced = EnvironmentController::stringForKey("newLevelContent");
        if (!text::isBlank(announced)) {
            const auto levels = LevelSaveController::instance();
            // The setting holds a world's name, from which the id of its first level is built:
            // "Desert" gives "desertlevel01". The alert stays until that level has been completed.
            newLevelAlert->setActive(levels &&
                                     !levels->IsLevelCompleted(text::toLower(announced) + "level01"));
        }
    }
    if (!PlayFabController::PlayfabIsVeryReady()) {
        PLSR::Send("BottomEdgeNavigationInit");
    }
}

// Tabs

bool BottomEdgeNavigation::useTab(engine::Object* highlight, std::span<const std::string_view> group) {
    // The answer is false when the press was dropped because another change is still fresh.
    // Neither the highlight nor the panels have been touched then.
    if (_tabChanging) {
        return false;
    }
    // Without a highlight the tab lit so far stays lit. Passing the null on to selectItem would
    // put them all out.
    if (highlight) {
        selectItem(highlight);
    }
    PanelHelper::clearToPanels(group);
    changingTab();
    return true;
}

void BottomEdgeNavigation::changingTab() {
    _tabChanging = true;
    // The timer of an earlier change must not lift the guard that has just been set.
    tabGuard.kill();
    // A tween, not a routine: a routine ends with the bar's object, and the guard would never lift.
    tabGuard =
        engine::tween::after(tabGuardSeconds, [this] { _tabChanging = false; }).realTime().ownedBy(*this);
}

void BottomEdgeNavigation::eventsButtonWasPressed() {
    useTab(eventsSelected, screenGroups::events);
}

void BottomEdgeNavigation::worldSelectButtonWasPressed() {
    useTab(worldsSelected, YorvWorldPanel::panelGroup);
}

void BottomEdgeNavigation::homeButtonWasPressed() {
    useTab(homeSelected, screenGroups::hub);
}

void BottomEdgeNavigation::charactersButtonWasPressed() {
    // useTab makes the same test, but too late for this method: a dropped press would already have
    // changed the game type under the screen that stays open.
    if (_tabChanging) {
        return;
    }
    // Leaves regular play, so YorvWorldPanel::clearToHub leads to the hub from here on and not to
    // the level information.
    GameplayControl::instance()->SetGameType(GameType::NONE);
    useTab(characterSelected, screenGroups::characterSelect);
}

void BottomEdgeNavigation::achievementsButtonWasPressed() {
    // There is no highlight for achievements among the six, so the worlds tab is lit for them.
    useTab(worldsSelected, screenGroups::achievements);
}

void BottomEdgeNavigation::collectionsButtonWasPressed() {
    useTab(awardsSelected, screenGroups::collections);
}

void BottomEdgeNavigation::dailyMissionWasPressed() {
    // Tested here for the same reason as in charactersButtonWasPressed: the game type must not
    // change on a press that useTab would drop.
    if (_tabChanging) {
        return;
    }
    GameplayControl::instance()->SetGameType(GameType::NONE);
    // Opens the level information without a tab of its own, so the highlight does not move.
    useTab(nullptr, screenGroups::levelInformation);
}

void BottomEdgeNavigation::shopButtonWasPressed() {
    // The shop needs the backend. Until that is ready, a press brings up an error prompt and
    // changes neither the tab nor the guard, so the next press is free to try again. The
    // OpenShopPanel message comes through here as well.
    if (!PlayFabController::PlayfabIsVeryReady()) {
        PLSR::Send("OpenErrorPrompt", {std::string(TextKey("generic_error_heading")),
                                       std::string(TextKey("boot_error_no_internet"))});
        return;
    }
    useTab(shopSelected, ShopPanel::panelGroup);
}

// Compares by address and sets each of the six on or off, so the earlier choice need not be known.
// A null item puts them all out.
void BottomEdgeNavigation::selectItem(engine::Object* item) {
    for (engine::Object* highlight : {eventsSelected.get(), worldsSelected.get(), homeSelected.get(),
                                      shopSelected.get(), characterSelected.get(), awardsSelected.get()}) {
        if (highlight) {
            highlight->setActive(highlight == item);
        }
    }
}

engine::Object* BottomEdgeNavigation::selectedItem() const {
    for (engine::Object* highlight : {eventsSelected.get(), worldsSelected.get(), homeSelected.get(),
                                      shopSelected.get(), characterSelected.get(), awardsSelected.get()}) {
        // Asks for the object's own switch, so the choice can still be read while a parent of the
        // bar is inactive.
        if (highlight && highlight->isActiveSelf()) {
            return highlight;
        }
    }
    return nullptr;
}

void BottomEdgeNavigation::OpenAndSelectSlotWithId() {
    // The listener calls this without parameters, so the id is fetched from the arguments it has
    // kept. No arguments or an empty id ends the call before the shop is opened.
    const PLSR::Arguments arguments = focusSlotListener.assignedArguments();
    const std::string id = arguments.empty() ? "" : arguments[0].toString();
    if (id.empty()) {
        return;
    }
    // Acts as a press, with the same limits: during a tab change, or without the backend, the shop
    // is not opened.
    shopButtonWasPressed();
    // The shop is looked up after the wait, since it may not exist right after the press; if there
    // is none by then, nothing happens. The id is captured by value because this call has long
    // returned, and the bar itself is not needed any more.
    PLSR::DoIn(0.2f, [id] {
        if (ShopPanel* shop = engine::scenes().find<ShopPanel>()) {
            shop->focusCard(id);
        }
    });
}
