/*
 * Lays the catalogue's levels out as buttons along a spline, scrolls to the one played last and
 * hands a tapped level to its information screen. Moving in has two steps: panelWillMoveIn fills
 * the buttons, works out whether a free spin is due and runs the queued entry actions;
 * panelDidMoveIn then uses that result to open the prize wheel by itself or to start an offer
 * pack. The order matters, as freeSpinAvaliable carries the answer from one step to the other. The
 * last spin's date is read from wheelState, with the preferences as an older source.
 */
#include "screens/map/YorvWorldPanel.h"

#include "backend/PlayFabController.h"
#include "core/boot/BootController.h"
#include "core/notifications/NotificationServer.h"
#include "core/text/Dates.h"
#include "core/text/MathfExtensions.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollView.h"
#include "platform/Platform.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "progression/packs/TimedPacksManager.h"
#include "run/control/GameplayControl.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/map/Bezier.h"
#include "screens/map/WorldItemDisplay.h"
#include "screens/navigation/ScreenGroups.h"
#include "screens/panels/PanelHelper.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "tutorial/TutorialController.h"
#include "ui_framework/PLSR.h"

#include <glm/geometric.hpp>

namespace {

// The one map that instance() hands out. onCreate puts the first map here and destroys any other
// that comes while it is held.
struct MapInstance {
    engine::Ref<YorvWorldPanel> first;
};

// Needs the level controller to exist already, since the pointer is followed without a test.
LevelSaveController& levels() {
    return *LevelSaveController::instance();
}

/// So long as the tutorial's first levels are not all behind the player, the map stays where it is. A
/// catalogue without them has none to wait for.
bool tutorialLevelsAreDone() {
    const std::string_view last = YorvWorldPanel::lastTutorialLevel;
    return !levels().GetLevelItem(last) || levels().IsLevelCompleted(last);
}

} // namespace

void YorvWorldPanel::describe(engine::Type<YorvWorldPanel>& type) {
    type.field("levelTemplate", &YorvWorldPanel::levelTemplate);
    type.field("spline", &YorvWorldPanel::spline);
    type.field("scroller", &YorvWorldPanel::scroller);
    type.field("content", &YorvWorldPanel::content);
    type.field("scrollBuffer", &YorvWorldPanel::scrollBuffer);
    type.field("purchaseVFX", &YorvWorldPanel::purchaseVFX);
    type.field("purchaseButtonVFX", &YorvWorldPanel::purchaseButtonVFX);
    type.field("playerMarker", &YorvWorldPanel::playerMarker);
    type.field("worldCards", &YorvWorldPanel::worldCards);
    type.field("spinTimer", &YorvWorldPanel::spinTimer);
    type.field("freeSpinTimerText", &YorvWorldPanel::freeSpinTimerText);
    type.method("tryStartLevel", &YorvWorldPanel::tryStartLevel);
    type.method("backButtonWasPressed", &YorvWorldPanel::backButtonWasPressed);
    type.method("DailyMissionsButtonsWasPressed", &YorvWorldPanel::DailyMissionsButtonsWasPressed);
    type.method("playButtonWasPressed", &YorvWorldPanel::playButtonWasPressed);
    type.method("reselectTeam", &YorvWorldPanel::reselectTeam);
    type.method("showWheelPanel", &YorvWorldPanel::showWheelPanel);
    type.method("tempDisableSelection", &YorvWorldPanel::tempDisableSelection);
    // clearToHub is static, so it is wrapped in a function that takes the panel and leaves it
    // unused.
    type.method("clearToHub", [](YorvWorldPanel&) { clearToHub(); });
}

// The ways here

void YorvWorldPanel::showWorldSelect() {
    if (PlayFabController::FTUECompletedLocally()) {
        PanelHelper::clearToPanels(panelGroup);
        return;
    }
    BootController::WipeSaveFile();
    NotificationServer::postNotification("GameStart");
}

void YorvWorldPanel::HardClearToMap() {
    if (const auto run = GameplayControl::instance()) {
        run->SilentKillGame(true);
    }
    PanelHelper::clearToPanels(panelGroup);
}

// Goes by the game type, not by the screen shown. After tryStartLevel the type is REGULAR_GAME, so
// the level information is put up without clearing the other panels; with any other type, or no
// GameplayControl, the screen is cleared to the hub.
void YorvWorldPanel::clearToHub() {
    const auto run = GameplayControl::instance();
    if (run && run->GetCurrGameType() == GameType::REGULAR_GAME) {
        PanelHelper::show(levelInformationPath);
    } else {
        PanelHelper::clearToPanels(screenGroups::hub);
    }
}

YorvWorldPanel* YorvWorldPanel::instance() {
    return engine::service<MapInstance>().first.get();
}

void YorvWorldPanel::onCreate() {
    MapInstance& shared = engine::service<MapInstance>();
    // A second map leaves before it registers anything, so the first one keeps the responder and
    // stays the shared instance.
    if (shared.first && shared.first.get() != this) {
        object().destroy();
        return;
    }
    shared.first = *this;
    // Gives out the address of the list itself, not a copy, so that whoever asks for the value can
    // append an action to it. panelWillMoveIn runs what has gathered there.
    worldMapEntryActionsResponder = PLSR::Responder(
        "WorldMapEntryActions", [this] { return engine::Value(&worldMapEntryActions); }, *this);
    // The spelling "UpdatSpinTimer" is part of the contract: the sender and the removal in
    // onDestroy must use the same text.
    NotificationServer::addObserver(*this, "UpdatSpinTimer", &YorvWorldPanel::updateSpinTimer);
    NotificationServer::addObserver(*this, "ResetFreeSpin", &YorvWorldPanel::UpdateTimerVisibility);
    // The mark for today does not outlive the map object. A newly created map may offer the wheel
    // again on the same day, provided that a spin is still free.
    ResetWheelShownFlag();
}

void YorvWorldPanel::onDestroy() {
    // A duplicate map has no responder, as onCreate returned before making one, and so it leaves
    // the shared value alone.
    if (worldMapEntryActionsResponder && engine::service<MapInstance>().first.get() == this) {
        worldMapEntryActionsResponder->Dispose();
    }
    NotificationServer::removeObserver(*this, "UpdatSpinTimer");
    NotificationServer::removeObserver(*this, "ResetFreeSpin");
}

// Moving in

void YorvWorldPanel::panelWillMoveIn() {
    // Renewed on each move-in, and before UpdateTimerVisibility below, which reads the last spin
    // through it.
    wheelState.emplace(std::string(WHEEL_STATE_KEY));
    PanelHelper::clearToPanels(panelGroup);
    // The bottom bar answers this by lighting its worlds tab, however the map was opened.
    NotificationServer::postNotification("WorldSelected");
    readyToSelect = false;
    updateLevelList();
    UpdateTimerVisibility();
    if (purchaseVFX) {
        purchaseVFX->setActive(false);
    }
    // The list is emptied before the actions run, so each one runs once. An action that queues
    // another adds to the emptied member, not to the vector being walked, and the new one waits
    // for the next move-in.
    const std::vector<engine::Action> due = std::exchange(worldMapEntryActions, {});
    for (const engine::Action& action : due) {
        if (action) {
            action();
        }
    }
}

bool YorvWorldPanel::aPanelToCheckIsOpen() {
    return std::ranges::any_of(PanelMover::GetOpenPanels(), [](const std::string& open) {
        return std::ranges::find(panelsToCheck, open) != panelsToCheck.end();
    });
}

// Also run by tempDisableSelection, so it may come more than once in a visit. An open panel from
// panelsToCheck ends it early, and then neither the wheel, the packs nor the display update below
// gets its turn.
void YorvWorldPanel::panelDidMoveIn() {
    readyToSelect = true;
    NotificationServer::postNotification("QuickPlayViewed");
    if (aPanelToCheckIsOpen()) {
        return;
    }
    if (TutorialController::FTUEComplete() && ShouldShowWheelOfTreasure()) {
        // Written when the wheel is scheduled, not when it is shown. If the player leaves within
        // the 1.5 seconds, this map does not offer it again until the date changes.
        platform::preferences().setString(WheelShownTodayKey, text::formatDate(platform::clock().localNow()));
        // Not once the player has left the map meanwhile, nor over what opened since.
        PLSR::DoIn(1.5f, [] {
            const PanelMover* map = PanelHelper::instance()->panelWithResourcePath(resourcePath);
            if (map && map->panelState() == PanelMoverState::onscreen && !aPanelToCheckIsOpen()) {
                PanelHelper::show(screenGroups::prizeWheel);
            }
        }).ownedBy(*this);
    } else if (levels().IsLevelCompleted(packsLevel)) {
        // Reached on a visit where the wheel is not due. The second pack is not tied to the moment
        // the first one ends: it is started the next time this code runs and finds the first
        // claimed or expired.
        TimedPacksManager::EasyStartPack(firstPack, false);
        if (const auto packs = PLSR::GetValue<engine::Ref<TimedPacksManager>>("TimedPacksManager");
            packs && (packs->PackIsClaimed(firstPack) || packs->PackExpired(firstPack))) {
            TimedPacksManager::EasyStartPack(secondPack, false);
        }
    }
    PLSR::Send("UpdateTimedPacksDisplay");
}

// Pairs level number i with control point number i, so the shorter of the two lists sets the
// number of buttons. With 40 levels and 36 points the last 4 levels get none; without a spline
// there are no buttons at all.
void YorvWorldPanel::updateLevelList() {
    std::vector<const LevelItem*> inOrder;
    for (const LevelItem& level : levels().levelsInOrder) {
        inOrder.push_back(&level);
    }
    // The pool is made on the first fill. Later fills reset it and hand its buttons out again from
    // the start.
    if (!poolIsMade) {
        levelItemPool = TypedObjectPool<LevelItemDisplay>(levelTemplate, 1, true);
        poolIsMade = true;
    }
    levelItemPool.reset();

    // If the level played last is unknown or lies past the last control point, current stays null:
    // the marker is hidden and the map does not scroll.
    const std::string lastPlayed = levels().GetLastLevelPlayed();
    const LevelItemDisplay* current = nullptr;
    const int count = std::min(static_cast<int>(inOrder.size()), spline ? spline->GetControlPointCount() : 0);
    for (int index = 0; index < count; ++index) {
        const engine::Vec3 point = spline->GetControlPoint(index).point;
        const engine::Ref<LevelItemDisplay> button = levelItemPool.nextItemWithPosition(point);
        button->reset(inOrder[index]->levelId, inOrder[index]->theme);
        // The point is applied as a local position. scrollTargetFor takes this y back as one in
        // the spline's space, so the buttons' parent and the spline have to share that space.
        button->object().setLocalPosition(point);
        button->object().setLocalRotation(engine::Vec3(0));
        button->object().setName(inOrder[index]->levelId);
        if (inOrder[index]->levelId == lastPlayed) {
            current = button.get();
        }
    }
    placeMarker(current);
    for (WorldItemDisplay* card : worldCards) {
        if (card) {
            card->reset();
        }
    }

    if (current && tutorialLevelsAreDone() && scroller) {
        // An earlier scroll still under way would otherwise go on setting the position against the
        // new one.
        scrolling.kill();
        const float target = scrollTargetFor(current->object().localPosition().y);
        // The tween keeps its own reference and tests it at each step, because the view may be
        // gone before the delay and the second of movement are over.
        const engine::Ref<engine::ScrollView> view = scroller;
        scrolling = engine::tween::value(view->normalizedPosition(), target, 1.0,
                                         [view](float position) {
                                             if (view) {
                                                 view->setNormalizedPosition(position);
                                             }
                                         })
                        .ease(engine::Ease::InQuad)
                        .delay(0.6)
                        .ownedBy(*this);
    }
    readyToSelect = true;
}

// Gives 0 for the bottom of the content and 1 for the top. With content 4000 high, a view of 1000
// and a scrollBuffer of 600, the range is 3000: a button 2100 above the bottom gives (2100 - 600)
// / 3000 = 0.5, one at 400 is held at 0, and one at 3900 is held at 1. The spline must be set,
// which holds for the caller because a current button exists only with one.
float YorvWorldPanel::scrollTargetFor(float y) const {
    if (!content || !scroller) {
        return 0;
    }
    // The button's height over the content's lower edge, through the space that the path shares with it.
    const float overBottom =
        content->object().toLocal(spline->object().toWorld({0, y, 0})).y - content->box().min.y;
    // The view's lower edge goes `scrollBuffer` below the button, as far as the content lets it.
    const float range = content->size().y - scroller->viewport()->size().y;
    // Content no taller than the view cannot scroll, and a range of 0 must not become the divisor.
    return range <= 0 ? 0 : std::clamp((overBottom - scrollBuffer) / range, 0.0f, 1.0f);
}

void YorvWorldPanel::placeMarker(const LevelItemDisplay* current) {
    if (!playerMarker) {
        return;
    }
    playerMarker->setActive(current != nullptr);
    if (current) {
        // The world position is used, so the marker need not have the same parent as the buttons.
        playerMarker->setPosition(current->object().position());
    }
}

int YorvWorldPanel::splineControlPointCount() const {
    return spline ? spline->GetControlPointCount() : 0;
}

// Counts the catalogue, not the buttons, so it can be greater than splineControlPointCount().
int YorvWorldPanel::GetLevelCount() const {
    return static_cast<int>(levels().levelsInOrder.size());
}

// Buttons

void YorvWorldPanel::tryStartLevel(const std::string& levelId) {
    // Does not begin the run itself. The game type, team and level are set first, so that they are
    // in place when the information screen opens.
    if (!readyToSelect) {
        return;
    }
    GameplayControl& run = *GameplayControl::instance();
    run.SetGameType(GameType::REGULAR_GAME);
    run.SetNewPlayerCharacter(CharacterSaveController::instance()->GetTeamList());
    run.SetCurrLevel(levelId);
    PanelHelper::show(levelInformationPath);
}

void YorvWorldPanel::backButtonWasPressed() {
    if (readyToSelect) {
        PanelHelper::clearToPanels(panelGroup);
    }
}

void YorvWorldPanel::DailyMissionsButtonsWasPressed() {
    // Set before the screen opens: DailyMissionsPanel loads the time left only when the type is
    // REGULAR_GAME.
    GameplayControl::instance()->SetGameType(GameType::REGULAR_GAME);
    PanelHelper::show(screenGroups::dailyMissions);
}

void YorvWorldPanel::playButtonWasPressed() {
    PanelHelper::clearToPanels(screenGroups::characterSelect);
}

void YorvWorldPanel::reselectTeam() {
    // The character selection's own entry, which shows it alone.
    PanelHelper::clearToPanels(std::span(screenGroups::characterSelect).first(1));
}

void YorvWorldPanel::showWheelPanel() {
    PanelHelper::show(screenGroups::prizeWheel);
}

// Turns taps off for two seconds. What ends the pause is the whole of panelDidMoveIn, not just the
// flag, so the wheel and the offer packs are considered again too.
void YorvWorldPanel::tempDisableSelection() {
    readyToSelect = false;
    engine::tween::after(2, [this] { panelDidMoveIn(); }).ownedBy(*this);
}

void YorvWorldPanel::tryActivatePurchaseEffects(engine::Vec3 position) {
    ZDebug::LogLtBlue("DEBUG: tryActivatePurchaseEffects()");
    if (purchaseVFX) {
        purchaseVFX->setActive(true);
    }
    // Compares the squared length, so a position within 0.00001 of the origin counts as none given
    // and the button effect is left out. The general effect above plays either way and stays on
    // until the map next moves in.
    if (purchaseButtonVFX && glm::dot(position, position) >= 1e-10f) {
        purchaseButtonVFX->setPosition(position);
        // Switched off and on again, so that an effect still active from an earlier purchase is
        // enabled anew.
        purchaseButtonVFX->setActive(false);
        purchaseButtonVFX->setActive(true);
    }
}

// The prize wheel's clock

void YorvWorldPanel::updateSpinTimer(const engine::Value& text) {
    // Serves both the notification and UpdateTimerVisibility. A value that is not a string counts
    // as an empty countdown, which hides the timer.
    const std::string* shown = text.peek<std::string>();
    const std::string countdown = shown ? *shown : "";
    if (freeSpinTimerText) {
        freeSpinTimerText->showText(countdown);
    }
    ZDebug::Log("Updating timer text: {}", countdown);
    if (spinTimer) {
        spinTimer->setActive(!countdown.empty());
    }
}

platform::DateTime YorvWorldPanel::LoadLastSpinDate() {
    // The ResetFreeSpin notification can lead here before the map has first moved in, when
    // panelWillMoveIn has not yet made the state.
    if (!wheelState) {
        wheelState.emplace(std::string(WHEEL_STATE_KEY));
    }
    const auto fromTicks = [](std::string_view ticks) {
        return platform::DateTime::fromTicks(MathfExtensions::parseLong(ticks, 0));
    };
    if (const std::string stored = wheelState->stringForKey(LastSpinKey); !stored.empty()) {
        return fromTicks(stored);
    }
    platform::Preferences& preferences = platform::preferences();
    // A date found only in the preferences is copied into the state and saved, so later calls find
    // it there and no longer come this far.
    if (preferences.has(LastSpinKey)) {
        const std::string older = preferences.getString(LastSpinKey);
        wheelState->setValueForKey(LastSpinKey, older);
        wheelState->save();
        return fromTicks(older);
    }
    // With no spin on record, yesterday's midnight makes one due at once. At 15:00 today the next
    // spin was due at 00:00, which is 15 hours ago.
    return platform::clock().localNow().date() - platform::TimeSpan::fromDays(1);
}

void YorvWorldPanel::UpdateTimerVisibility() {
    ZDebug::Log("UpdateTimerVisibility called.");
    const platform::DateTime lastSpin = LoadLastSpinDate();
    const platform::DateTime now = platform::clock().localNow();
    // A spin comes back 24 hours after the last one, not at midnight. After a spin at 18:30
    // yesterday, 15:00 today leaves "0d 3h 30m"; at 18:30 the rest is 0 and the spin is free. The
    // countdown then stays empty, and updateSpinTimer hides the timer.
    const platform::TimeSpan untilNext = lastSpin + platform::TimeSpan::fromDays(1) - now;
    ZDebug::Log("Current Date: {}, Last Spin Date: {}, Time Until Next Spin: {}", text::formatDate(now),
                text::formatDate(lastSpin), untilNext.totalSeconds());
    std::string countdown;
    freeSpinAvaliable = untilNext.totalSeconds() <= 0;
    if (!freeSpinAvaliable) {
        countdown = fmt::format("{}d {}h {}m", untilNext.days(), untilNext.hours(), untilNext.minutes());
    }
    updateSpinTimer(countdown);
}

// Relies on the last UpdateTimerVisibility for freeSpinAvaliable and does not work it out again.
bool YorvWorldPanel::ShouldShowWheelOfTreasure() const {
    if (!freeSpinAvaliable) {
        ZDebug::Log("Wheel of Treasure not shown: No free spin available");
        return false;
    }
    const std::string shown = platform::preferences().getString(WheelShownTodayKey);
    if (shown.empty()) {
        return true;
    }
    const std::optional<platform::DateTime> when = text::parseDate(shown);
    // Compares calendar days, unlike the 24 hours of the spin itself: shown at 23:50, the wheel
    // may be offered again at 00:10. A mark that cannot be read as a date counts as not shown.
    if (!when || when->date() != platform::clock().localNow().date()) {
        return true;
    }
    ZDebug::Log("Wheel of Treasure not shown: Already shown today");
    return false;
}

void YorvWorldPanel::ResetWheelShownFlag() {
    platform::preferences().remove(WheelShownTodayKey);
}
