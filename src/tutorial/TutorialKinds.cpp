/*
 * Gives the kinds of tutorial step their reactions to a notification. A kind registers for its
 * trigger, and its heard method decides whether the payload counts before passing an amount to
 * TutorialHandler, which does the completing and saving. Row kinds first mark a button with a
 * TutorialElement and count after a short wait. The heard methods read `info` unchecked, relying
 * on load, which starts the listening only after finding a definition.
 */
#include "tutorial/TutorialKinds.h"

#include "core/notifications/NotificationServer.h"
#include "core/text/Text.h"
#include "platform/Platform.h"
#include "progression/packs/TimedPacksManager.h"
#include "progression/wallet/WealthController.h"
#include "run/control/GameplayControl.h"
#include "run/player/PlayerCharacterControl.h"
#include "screens/map/YorvWorldPanel.h"
#include "screens/panels/PanelHelper.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialElement.h"
#include "ui_framework/PLSR.h"

#include <charconv>

namespace tutorial_kinds {

// The object and the trigger name together identify the registration, so trigger() must return the
// same name here and when the observer is removed.
void Listening::startCheckingForProgress() {
    NotificationServer::addObserver(object(), trigger(),
                                    [this](const engine::Value& payload) { heard(payload); });
}

void Listening::stopCheckingForProgress() {
    NotificationServer::removeObserver(object(), trigger());
}

// Called at the start of a trigger, so the count that completes a step leaves the listener on and
// the next trigger removes it.
bool Listening::stoppedWhenComplete() {
    if (isCompleted) {
        stopCheckingForProgress();
    }
    return isCompleted;
}

void RowHighlight::heard(const engine::Value& payload) {
    // Returns without stopping, so a row shown again after the step before completes can still be
    // marked.
    if (isCompleted || !hasPreReq()) {
        return;
    }
    const std::optional<Target> target = targetOf(payload);
    if (!target || !target->host || !target->addTarget) {
        return;
    }
    // The search is on the host but a new element goes on the button. For level and world rows
    // these are the row and its button; for character rows both are the button.
    TutorialElement* element = target->host->get<TutorialElement>();
    if (!element) {
        element = &target->addTarget->add<TutorialElement>();
    }
    element->ftueIDList.push_back(info->tutorialID);
    // A newly added element had no ids when it was first enabled, so it has to register again once
    // the id is in the list.
    element->ForceOnEnable();
    start(delayIncrement());
    // Stops at once rather than after the wait, so that another matching row shown meanwhile does
    // not start a second count.
    stopCheckingForProgress();
}

engine::Routine RowHighlight::delayIncrement() {
    co_await engine::seconds(1);
    incrementCounter(1);
}

} // namespace tutorial_kinds

namespace {

std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12" gives 12, while "12a", " 12", an empty text and a
    // value too large for an int give nothing.
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? std::optional(value)
                                                                                     : std::nullopt;
}

std::string_view worldName(WorldType world) {
    // Indexed by the enum's value, so the order must follow WorldType and the value must lie from
    // 0 to 7; 2 gives "DESERT".
    constexpr std::string_view names[] = {"NONE", "FUTURE", "DESERT",   "SEA",
                                          "CAVE", "SNOW",   "MOUNTAIN", "JUNGLE"};
    return names[static_cast<std::size_t>(world)];
}

} // namespace

// Runs after the count, and only when the step names a character. A step with no characterID
// counts an unlock without logging this event.
void TutorialCharacterUnlocked::countedNamedCharacter() {
    MirelayAnalyticsController::LogCustomEvent("FTUE_EVENT_TUTORIAL_GOING_TO_MAP_AFTER_BRISA_BUY");
}

engine::Routine TutorialCharLevelUpItem::delayIncrement() {
    // The blocker is lifted only after the count, which may open the overlay, so no tap gets in
    // between. Keep the two calls paired.
    PLSR::UIViewControl("Menus - Blocker", true);
    co_await engine::seconds(1);
    incrementCounter(1);
    PLSR::UIViewControl("Menus - Blocker", false);
}

auto TutorialWorldSelectItem::targetOf(const engine::Value& payload) const -> std::optional<Target> {
    const std::optional<TutorialWorldRow> row = payload.get<TutorialWorldRow>();
    // For this kind levelID holds a world's name, and case is ignored, so "desert" matches DESERT.
    if (!row || !text::equalsIgnoringCase(worldName(row->worldType), info->levelID)) {
        return std::nullopt;
    }
    return Target{row->row, row->selectButton};
}

engine::Routine TutorialWorldSelectItem::delayIncrement() {
    co_await engine::nextFrame();
    incrementCounter(1);
}

void TutorialLevelSlice::heard(const engine::Value& /*payload*/) {
    if (stoppedWhenComplete()) {
        return;
    }
    // A member who lands after a fall reaches their row too, but a lesson cannot hold the run still for one
    // who is not yet in play, and its card would outlast the run.
    const auto run = GameplayControl::instance();
    // Jumps to the goal instead of adding up: with a goal of 50, a score of 49 changes nothing and
    // 53 sets the count to 50. If the step before is still open the count is dropped, and the next
    // move forward tries again.
    if (run && run->playerIsAlive && run->character && run->character->Score >= goalCount()) {
        setSpecificCount(goalCount());
    }
}

void TutorialMissionCanBeClaimed::heard(const engine::Value& payload) {
    const auto button = payload.valueOr<engine::Ref<engine::Object>>(nullptr);
    if (button && hasPreReq()) {
        TutorialElement* element = button->get<TutorialElement>();
        if (!element) {
            element = &button->add<TutorialElement>();
        }
        element->ftueIDList.push_back(info->tutorialID);
        element->ForceOnEnable();
        incrementCounter(1);
        stopCheckingForProgress();
        return;
    }
    // Reached without a button or with the step before still open. Listening goes on unless the
    // step is already complete, for instance by force.
    stoppedWhenComplete();
}

void TutorialDefault::heard(const engine::Value& payload) {
    const auto closed = payload.valueOr<TutorialDefinitionPtr>(nullptr);
    // The ids must match exactly, case included. incrementCounter then also requires the earlier
    // step's handler to be complete.
    if (!isCompleted && closed && closed->tutorialID == info->preReqTuteID) {
        incrementCounter(1);
        stopCheckingForProgress();
    }
}

void TutorialSwipeRight::heard(const engine::Value& /*payload*/) {
    if (!stoppedWhenComplete()) {
        incrementCounter(1);
    }
}

// Reached through stoppedWhenComplete on the first swipe after completion, so with a goal of 3 the
// prompt is logged at the fourth counted swipe, not the third.
void TutorialSwipeRight::stopCheckingForProgress() {
    Listening::stopCheckingForProgress();
    if (TutorialController::hasCompleted("newtute01d") && MirelayAnalyticsController::instance()) {
        MirelayAnalyticsController::logFTUEControlPrompt();
    }
}

void TutorialViewHubWithStars::heard(const engine::Value& /*payload*/) {
    // The level is looked up only when a second argument exists. An unlocked level returns before
    // the completion check, so the listener stays registered.
    if (info->args.size() >= 2 && LevelSaveController::instance()->IsLevelUnlocked(info->args[1])) {
        return;
    }
    if (stoppedWhenComplete()) {
        return;
    }
    // A missing or non-numeric first argument gives no threshold, and the step then never counts.
    // With "12", a wallet of 12 stars counts and 11 does not.
    const std::optional<int> stars = info->args.empty() ? std::nullopt : parseInt(info->args.front());
    const auto wallet = WealthController::instance();
    if (stars && wallet && wallet->starCount() >= *stars) {
        incrementCounter(1);
    }
}

void TutorialViewHubWithTickets::heard(const engine::Value& /*payload*/) {
    if (stoppedWhenComplete()) {
        return;
    }
    // Adds one per return to the hub however many tickets there are.
    if (const auto wallet = WealthController::instance(); wallet && wallet->ticketCount() > 0) {
        incrementCounter(1);
    }
}

void TutorialUnlockSpecialPacks::launchTutorial() {
    // Only the first launch sets the time, so launching again does not push the packs back another
    // hour.
    if (!allowedPacksToShow) {
        if (const auto packs = TimedPacksManager::instance()) {
            packs->SetTimeWhenPacksCanShow(platform::clock().localNow().addHours(1));
        }
        allowedPacksToShow = true;
    }
    // Ends an earlier wait first, so that two launches before the map appears do not open the
    // overlay twice.
    waitingForMap.kill();
    // The callback names the base method because a plain launchTutorial would come back here and
    // start another wait.
    waitingForMap =
        PLSR::DoWhen(
            [] {
                const auto panels = PanelHelper::instance();
                const PanelMover* map =
                    panels ? panels->panelWithResourcePath(YorvWorldPanel::resourcePath) : nullptr;
                // A map panel that does not exist yet counts as not on screen, so the wait simply
                // continues.
                return map && map->panelState() == PanelMoverState::onscreen;
            },
            whileAlive([this] { TutorialHandler::launchTutorial(); }))
            .ownedBy(*this);
}
