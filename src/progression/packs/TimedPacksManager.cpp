/*
 * Loads the pack assets, keeps two parallel lists for the packs now running, one of assets and one
 * of times, and saves each change so that a restart can rebuild them. A start passes the gates in
 * StartPack(), is written to the save by DebugForceShowTimedPack() and only then enters the lists,
 * because the times are read back from that record. StopPack() undoes this, marks the pack claimed
 * or expired, and queues its follow-up until the map's entry actions exist. load() must have run
 * on the booted save before the running lists and the claimed set mean anything.
 */
#include "progression/packs/TimedPacksManager.h"

#include "core/notifications/NotificationServer.h"
#include "core/text/Dates.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Templates.h"
#include "platform/Platform.h"
#include "progression/economy/EconomyController.h"
#include "progression/packs/TimedPackMenu.h"
#include "state/store/GameStateController.h"
#include "state/values/GameStateHash.h"
#include "ui_framework/PLSR.h"

#include <fmt/core.h>

namespace {

constexpr std::string_view mapEntryActions = "WorldMapEntryActions";
constexpr std::string_view updateDisplays = "UpdateTimedPacksDisplay";

platform::DateTime now() {
    return platform::clock().localNow();
}

std::string activeKey(std::string_view id) {
    return std::string(id) + "Active";
}

// The claimed and expired keys name both a record and the one flag inside it, so removing the
// record under that key is enough to clear the flag. The active flag differs: it sits in the
// record named by the plain id, beside the two times.
std::string claimedKey(std::string_view id) {
    return std::string(id) + "claimed";
}

std::string expiredKey(std::string_view id) {
    return std::string(id) + "expired";
}

/// The pack's flag, in the record of that name.
bool savedFlag(const std::string& key) {
    return GameStateHash(key).boolForKey(key);
}

// Writes the record into the game state first and then saves the game state.
void saveFlag(const std::string& key) {
    GameStateHash record(key);
    record.setValueForKey(key, true);
    record.save();
    GameStateController::save();
}

platform::TimeSpan remaining(platform::DateTime endTime) {
    return endTime - now();
}

} // namespace

// Time data

bool TimedPacksManager::TimedPackTimeData::Expired() const {
    // The end moment itself already counts as expired, so a remainder of exactly 0 seconds gives
    // true.
    return remaining(endTime).totalSeconds() <= 0;
}

std::string TimedPacksManager::TimedPackTimeData::RemainingTimeAsMinutesAndSeconds() const {
    if (Expired()) {
        return "0:00";
    }
    const platform::TimeSpan left = remaining(endTime);
    // The minutes are the total and do not wrap at the hour: 1 hour, 15 minutes and 5 seconds left
    // reads "75:05". The cast drops the fraction, which the seconds then show.
    return fmt::format("{}:{:02}", static_cast<std::int64_t>(left.totalMinutes()), left.seconds());
}

std::string TimedPacksManager::TimedPackTimeData::RemainingTimeAsHoursAndMinutes() const {
    if (Expired()) {
        return "0:00";
    }
    const platform::TimeSpan left = remaining(endTime);
    // Hours are the total too, so 1 day, 1 hour and 3 minutes reads "25:03". Seconds are dropped,
    // so a pack with 30 seconds left already reads "0:00" though Expired() is still false.
    return fmt::format("{}:{:02}", static_cast<std::int64_t>(left.totalHours()), left.minutes());
}

// An expired pack gives the two-part "0:00", while a running one always has three parts, so a
// caller must not count on three.
std::string TimedPacksManager::TimedPackTimeData::RemainingTimeAsDaysAndHoursAndMinutes() const {
    if (Expired()) {
        return "0:00";
    }
    const platform::TimeSpan left = remaining(endTime);
    return fmt::format("{}:{:02}:{:02}", left.days(), left.hours(), left.minutes());
}

// Life

void TimedPacksManager::describe(engine::Type<TimedPacksManager>& /*type*/) {}

// Only the assets and the gate time are read here. The running packs wait for "GameStateBooted",
// since load() needs the saved records.
void TimedPacksManager::onCreate() {
    registerSelf();
    for (const std::string& path : engine::resources::list(resourceFolder, ".xml")) {
        if (auto pack = engine::loadAsset<TimedPackAsset>(path)) {
            resourcesTimedPacks.push_back(std::move(pack));
        }
    }
    if (const std::string stored = platform::preferences().getString(timeWhenPacksCanShowKey);
        !stored.empty()) {
        // Without a stored time that can be parsed, the gate keeps its default of DateTime::max(),
        // and StartPack() turns every pack away until SetTimeWhenPacksCanShow() is called.
        if (const std::optional<platform::DateTime> when = text::parseDate(stored)) {
            timeWhenPacksCanShow = *when;
        }
    }
    responder = PLSR::Responder(
        "TimedPacksManager", [this] { return engine::Value(engine::Ref<TimedPacksManager>(this)); }, *this);
    bootListener = PLSR::Listener(*this, "GameStateBooted", &TimedPacksManager::load);
    NotificationServer::addObserver(*this, "TutorialWasCompleted", [this] { tutorialInProgress = false; });
    NotificationServer::addObserver(*this, "TutorialNextClicked", [this] { tutorialInProgress = false; });
    NotificationServer::addObserver(*this, "TutorialOpened", [this] { tutorialInProgress = true; });
}

void TimedPacksManager::onDestroy() {
    if (responder) {
        responder->Dispose();
    }
    for (const engine::Tween& watcher : storedSchedulers) {
        watcher.kill();
    }
    NotificationServer::removeObserver(*this, "TutorialWasCompleted");
    NotificationServer::removeObserver(*this, "TutorialNextClicked");
    NotificationServer::removeObserver(*this, "TutorialOpened");
    onDestroyed();
}

// Rebuilds the running lists from the save. Ended packs are stopped before the watchers are set,
// so a watcher is made only for a pack that still has time left.
void TimedPacksManager::load() {
    currentTimedPacks.clear();
    currentPacksTimes.clear();
    for (const PackPtr& pack : resourcesTimedPacks) {
        if (GameStateHash(pack->id).boolForKey(activeKey(pack->id))) {
            addToRunning(pack);
        }
    }
    // The ids are copied out first because StopPack() erases from currentPacksTimes, which would
    // break the loop over it and any reference to an id held inside it.
    std::vector<std::string> ended;
    for (const TimedPackTimeData& times : currentPacksTimes) {
        if (times.Expired()) {
            expiredPacks.insert(times.id);
            ended.push_back(times.id);
        }
    }
    for (const std::string& id : ended) {
        StopPack(id, false);
    }
    for (const PackPtr& pack : currentTimedPacks) {
        watchForExpiry(pack);
    }
    for (const PackPtr& pack : resourcesTimedPacks) {
        // StartPack() asks only the claimedPacks set, so the saved flags have to be copied into it
        // here. Expired flags need no such copy, as PackExpired() also reads the save.
        if (savedFlag(claimedKey(pack->id))) {
            claimedPacks.insert(pack->id);
        }
    }
    PLSR::DoIn(5, [] { PLSR::Send(updateDisplays); }).ownedBy(*this);
}

// The pack must be in currentTimedPacks before its times are fetched: both getters return the
// present time for a pack that is not running, and it would then count as expired at once. Its
// saved record must exist by now for the same reason.
void TimedPacksManager::addToRunning(const PackPtr& pack) {
    currentTimedPacks.push_back(pack);
    currentPacksTimes.push_back({.id = pack->id,
                                 .startTime = GetStartingTimeForPack(pack->id),
                                 .endTime = GetExpirationTimeForPack(pack->id)});
}

void TimedPacksManager::watchForExpiry(const PackPtr& pack) {
    storedSchedulers.push_back(
        PLSR::DoWhen([this, pack] { return PackExpired(*pack); }, whileAlive([this, id = pack->id] {
                         StopPack(id, false);
                         PLSR::Send(updateDisplays);
                     }))
            .ownedBy(*this));
}

// Starting and stopping

void TimedPacksManager::EasyStartPack(std::string_view id, bool ignoreExpiry) {
    if (const auto packs = PLSR::GetValue<engine::Ref<TimedPacksManager>>("TimedPacksManager")) {
        packs->StartPack(id, ignoreExpiry, false);
    }
}

// The order of the checks matters. A running pack returns before the claimed and expired checks,
// and can at most be drawn on the menu again. ignoreExpiry lifts only the expiry check; a claimed
// pack stays refused until ResetPack().
void TimedPacksManager::StartPack(std::string_view id, bool ignoreExpiry, bool forceShowOnMenu) {
    if (tutorialInProgress) {
        ZDebug::LogWarning("Special Pack pop up {} was not shown due to a Tutorial currently in progress",
                           id);
        return;
    }
    if (now() < timeWhenPacksCanShow) {
        ZDebug::LogWarning(
            "Special Pack pop up {} was not shown due to player progress/waiting time not yet being "
            "far enough to allow special packs to be shown {}",
            id, text::formatDate(timeWhenPacksCanShow));
        return;
    }
    ZDebug::Log("Special Pack pop up {} passed the time check {}", id,
                text::formatDate(timeWhenPacksCanShow));
    if (PackIsRunning(id)) {
        if (forceShowOnMenu) {
            DisplayPackOnMenu(GetPackFromResources(id));
        }
        return;
    }
    if (claimedPacks.contains(id)) {
        ZDebug::LogWarning("Pack with id {} has been claimed already before! We won't show it!", id);
        return;
    }
    if (PackExpired(id)) {
        if (!ignoreExpiry) {
            ZDebug::Log("Pack with id {} has expired before! We won't show it!", id);
            return;
        }
        // Both the saved flag and the set entry must go, because PackExpired() is true if either
        // one remains.
        GameStateController::removePlayerKey(expiredKey(id));
        GameStateController::save();
        expiredPacks.erase(std::string(id));
    }
    const PackPtr pack = GetPackFromResources(id);
    if (!pack) {
        ZDebug::LogError("Pack with id {} not found in resources!", id);
        return;
    }
    const auto economy = EconomyController::instance();
    // Without an economy controller the list is empty, none_of is then true, and the pack is
    // refused just as if its shop item were unknown.
    const std::vector<EconomyItem> items = economy ? economy->allEconomyItems() : std::vector<EconomyItem>{};
    if (std::ranges::none_of(items,
                             [&pack](const EconomyItem& item) { return item.itemID == pack->shopItemID; })) {
        ZDebug::LogError("Pack with id {} has no shop item '{}', so it cannot start", id, pack->shopItemID);
        return;
    }
    DebugForceShowTimedPack(pack);
}

void TimedPacksManager::DebugForceShowTimedPack(const PackPtr& pack) {
    if (!pack) {
        return;
    }
    // One reading of the clock serves both times, so they lie exactly hoursBeforeExpiry apart: a
    // start at 22:30 with 3 hours ends at 01:30 the next day.
    const platform::DateTime start = now();
    GameStateHash record(pack->id);
    record.setValueForKey(activeKey(pack->id), true);
    record.setValueForKey(pack->id + "StartingTime", text::formatDate(start, timePattern));
    record.setValueForKey(pack->id + "ExpirationTime",
                          text::formatDate(start.addHours(pack->hoursBeforeExpiry), timePattern));
    // The record has to be saved before addToRunning(), which reads the active flag and both times
    // back from it.
    record.save();
    GameStateController::save();
    addToRunning(pack);
    DisplayPackOnMenu(pack);
    PLSR::Send(updateDisplays);
}

void TimedPacksManager::StopPack(std::string_view id, bool claimed) {
    // A second stop of the same pack ends here, so its flags are not written twice and its
    // follow-up is not queued twice.
    const auto running = std::ranges::find(currentTimedPacks, id, &TimedPackAsset::id);
    if (running == currentTimedPacks.end()) {
        ZDebug::LogError("Can't find this pack or it has just stopped already {}", id);
        return;
    }
    // Taken out of the list, which it leaves below.
    const PackPtr pack = std::move(*running);
    // The record under the plain id holds the active flag and both times, so removing it keeps
    // load() from bringing the pack back.
    GameStateController::removePlayerKey(id);
    GameStateController::save();
    currentTimedPacks.erase(running);
    std::erase_if(currentPacksTimes, [id](const TimedPackTimeData& times) { return times.id == id; });
    if (claimed) {
        saveFlag(claimedKey(id));
        claimedPacks.insert(std::string(id));
    } else {
        expiredPacks.insert(std::string(id));
        saveFlag(expiredKey(id));
    }
    // The follow-up is queued after a claim as well as after an expiry.
    if (!pack->interchangeablePackId.empty()) {
        queueFollowUp(pack->interchangeablePackId);
    }
    PLSR::Send(updateDisplays);
}

// A pack that expired while the game was closed stops as the save loads, long before the map exists to take
// its follow-up; the follow-up waits here until it does.
void TimedPacksManager::queueFollowUp(std::string followUp) {
    // One waiter serves the whole queue: ids added while it is pending are taken together when the
    // map's action list appears.
    followUpsWaiting.push_back(std::move(followUp));
    if (waitingForMap) {
        return;
    }
    waitingForMap =
        PLSR::DoWhen([] { return PLSR::ValueExists(mapEntryActions); }, whileAlive([this] {
                         auto* actions = PLSR::GetValue<std::vector<engine::Action>*>(mapEntryActions);
                         // The exchange empties the queue before the ids are handed over, so none
                         // is passed on twice.
                         for (std::string& followUp : std::exchange(followUpsWaiting, {})) {
                             if (actions) {
                                 // StartPack() runs only when the map carries out this action, and
                                 // its tutorial, time and claim checks apply at that moment.
                                 // Expiry is ignored, so two packs that name each other can
                                 // alternate: when A expires B starts, and when B expires A may
                                 // run again, until the one due next has been claimed.
                                 actions->push_back(
                                     whileAlive([this, followUp] { StartPack(followUp, true, false); }));
                             }
                         }
                     }))
            .ownedBy(*this);
}

// Clears the saved flags and the sets together. A pack that is running keeps running, since its
// record and list entries are not touched.
void TimedPacksManager::ResetPack(std::string_view id) {
    GameStateController::removePlayerKey(claimedKey(id));
    GameStateController::removePlayerKey(expiredKey(id));
    claimedPacks.erase(std::string(id));
    expiredPacks.erase(std::string(id));
    GameStateController::save();
}

void TimedPacksManager::SetTimeWhenPacksCanShow(platform::DateTime targetTime) {
    timeWhenPacksCanShow = targetTime;
    const std::string shown = text::formatDate(targetTime);
    platform::preferences().setString(timeWhenPacksCanShowKey, shown);
    ZDebug::Log("Saved Start Time for Special Packs is {}", shown);
}

void TimedPacksManager::DisplayPackOnMenu(const PackPtr& pack) const {
    if (const auto menu = PLSR::GetValue<engine::Ref<TimedPackMenu>>("TimedPackMenu")) {
        menu->DrawMenu(pack);
    }
}

// Queries

bool TimedPacksManager::PackIsRunning(std::string_view id) const {
    return std::ranges::any_of(currentTimedPacks, [id](const PackPtr& pack) { return pack->id == id; });
}

bool TimedPacksManager::PackClaimed(std::string_view id) const {
    // Looks only at the set in memory, where PackIsClaimed() also asks the save.
    return claimedPacks.contains(id);
}

bool TimedPacksManager::PackIsClaimed(std::string_view id) const {
    return savedFlag(claimedKey(id)) || claimedPacks.contains(id);
}

bool TimedPacksManager::PackExpired(std::string_view id) const {
    // The saved flag covers packs that expired in earlier sessions, which load() does not put into
    // the set. This tells whether a pack was ever marked expired; the overload taking an asset
    // looks at its running time instead.
    return savedFlag(expiredKey(id)) || expiredPacks.contains(id);
}

bool TimedPacksManager::PackExpired(const TimedPackAsset& asset) const {
    const TimedPackTimeData* times = GetTimeDataForPack(asset.id);
    return !times || times->Expired();
}

bool TimedPacksManager::PackIsActiveInSave(std::string_view id) const {
    return GameStateHash(std::string(id)).boolForKey(activeKey(id));
}

TimedPacksManager::PackPtr TimedPacksManager::GetPackFromResources(std::string_view id) const {
    const auto found = std::ranges::find(resourcesTimedPacks, id, &TimedPackAsset::id);
    return found == resourcesTimedPacks.end() ? nullptr : *found;
}

const TimedPacksManager::TimedPackTimeData* TimedPacksManager::GetTimeDataForPack(std::string_view id) const {
    const auto found = std::ranges::find(currentPacksTimes, id, &TimedPackTimeData::id);
    // The pointer leads into currentPacksTimes, so it must not be kept past the next start, stop
    // or load, which can move or remove the entry.
    return found == currentPacksTimes.end() ? nullptr : &*found;
}

namespace {

/// The saved time, or now when it is missing or unreadable, which makes a pack of broken record end at once.
platform::DateTime savedTime(std::string_view id, std::string_view suffix) {
    const std::string text =
        GameStateHash(std::string(id)).stringForKey(std::string(id) + std::string(suffix));
    return text::parseDateExact(text, TimedPacksManager::timePattern).value_or(now());
}

} // namespace

platform::DateTime TimedPacksManager::GetStartingTimeForPack(std::string_view id) const {
    // A pack must be both active in the save and in the running list; otherwise the present time
    // comes back, which callers cannot tell from a real start.
    return PackIsActiveInSave(id) && PackIsRunning(id) ? savedTime(id, "StartingTime") : now();
}

platform::DateTime TimedPacksManager::GetExpirationTimeForPack(std::string_view id) const {
    return PackIsActiveInSave(id) && PackIsRunning(id) ? savedTime(id, "ExpirationTime") : now();
}

bool TimedPacksManager::TimeExpired(platform::DateTime endTime) {
    return (endTime - now()).totalSeconds() <= 0;
}

bool TimedPacksManager::PreventShowing(std::string_view itemID) const {
    // An item that belongs to no pack is never held back. If several packs share an item, the
    // first one loaded decides.
    const auto found = std::ranges::find(resourcesTimedPacks, itemID, &TimedPackAsset::shopItemID);
    if (found == resourcesTimedPacks.end()) {
        return false;
    }
    return (*found)->linkedWithShop && !PackIsRunning((*found)->id);
}
