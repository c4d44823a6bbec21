/*
 * Gathers what happens in the game into analytics events and hands them to the base controller. A
 * log method typically calls beginEvent(), which empties the one shared map of fields or answers
 * null, then fills fields() and sends them, so one event must be sent before the next is begun.
 * Running totals live in the game state under the ALYT_ keys, and the number of starts in the
 * preferences. bootstrap() attaches the observers, while pausing, resuming and quitting log their
 * own events and then flush.
 */
#include "services/analytics/MirelayAnalyticsController.h"

#include "core/config/BuildTimeConfigs.h"
#include "core/notifications/NotificationServer.h"
#include "core/text/MathfExtensions.h"
#include "core/text/Numbers.h"
#include "platform/Platform.h"
#include "presentation/localization/SimplifiedLocControl.h"
#include "services/analytics/TimesOpened.h"
#include "state/store/GameStateController.h"
#include "state/time/TimeController.h"

#include <cmath>

using analytics::important;
using analytics::Text;
using analytics::sources::Achievement;

namespace {

// Keys in the game state. All but the first two are followed by an id.
constexpr Text DAILY_LEVEL_COUNT = "ALYT_DLC";
constexpr Text HUB_INTERACTIONS_KEY = "ALYT_HIC";
constexpr Text HUB_CHARACTER_INTERACTION_KEY = "ALYT_HCPC_";
constexpr Text ACHIEVEMENT_TIME_KEY = "ALYT_ATC_";
constexpr Text CHARACTER_LIVES_KEY = "ALYT_CLAC_";
constexpr Text CHARACTER_TOTAL_LIVES_KEY = "ALYT_CTLC_";
// Ends without an underscore, so the id "fox" gives "ALYT_CLCSfox". These keys name numbers in
// existing saves; a changed key would lose touch with the totals counted so far.
constexpr Text CHARACTER_LIVES_CRYSTALS_KEY = "ALYT_CLCS";

constexpr float longestLoadSeconds = 20;
constexpr int longestLevelSeconds = 600;
// Counts different ids, not happenings.
constexpr std::size_t nonCriticalsPerEvent = 10;

// Adds to a saved number and answers the new total. Each call changes the save, so call it once
// per event and only when the event will be sent.
int count(Text key, Text id = {}, int amount = 1) {
    return GameStateController::incrementPlayerIntForKey(fmt::format("{}{}", key, id), amount);
}

/// To the nearest half second.
float loadTime() {
    // Doubling, rounding and halving gives half-second steps: 3.3 becomes 6.6, then 7, then 3.5.
    // Slower starts than the limit are all reported as 20.
    return std::min(static_cast<float>(std::nearbyint(engine::time::realNow() * 2) / 2), longestLoadSeconds);
}

// World, level and daily flag are exactly the three parts that GameAnalyticsProvider keeps; a
// fourth would be cut off there.
std::vector<std::string> levelParts(Text worldId, Text levelId, bool dailyLevel) {
    return {std::string(worldId), std::string(levelId), std::string(text::flag(dailyLevel))};
}

// Looks only at the start of the reward: "crystals:50" gives 50, and "skin:3" gives 0.
int leadingCrystals(Text reward) {
    const std::vector<std::string> pieces = text::split(reward, ":");
    return pieces.size() > 1 && pieces[0] == "crystals" ? MathfExtensions::parseInt(pieces[1], 0) : 0;
}

// `crystals` must be the number as it stands in the reward, since the text to remove is built from
// it. Taking 50 out of "crystals:50,skin:3" leaves ",skin:3", and the comma at the edge is then
// dropped. With 0 for a reward without crystals, nothing matches and the text stays whole.
std::string withoutCrystals(Text reward, int crystals) {
    std::string rest = text::replace(reward, fmt::format("crystals:{}", crystals), "");
    if (rest.starts_with(',')) {
        rest.erase(0, 1);
    }
    if (rest.ends_with(',')) {
        rest.pop_back();
    }
    return rest;
}

// The handler holds `happening` as a view, so its characters must outlive the observer, as string
// literals do. Payloads without an achievement are ignored, and standard exceptions are logged
// here so that they do not reach the sender of the notification.
Notification::TypedAction achievementObserver(void (*log)(const Achievement&), Text happening) {
    return [log, happening](const engine::Value& payload) {
        try {
            if (const auto achievement = analytics::sources::achievementIn(payload)) {
                log(*achievement);
            }
        } catch (const std::exception& exception) {
            ZDebug::LogError("[MirelayAnalyticsController] Failed to log achievement {}: {}", happening,
                             exception.what());
        }
    };
}

} // namespace

engine::Ref<MirelayAnalyticsController> MirelayAnalyticsController::instance() {
    const engine::Ref<MirelayAnalyticsController> found = SingletonBehaviour::instance();
    if (!found) {
        ZDebug::LogError("[MirelayAnalyticsController] Could not locate an AnalyticsController object. "
                         "You have to have exactly one MirelayAnalyticsController in the scene.");
    }
    return found;
}

MirelayAnalyticsController* MirelayAnalyticsController::beginEvent() {
    // Asks the base class directly, because instance() would log an error for each event while
    // there is no controller.
    MirelayAnalyticsController* self = SingletonBehaviour::instance();
    if (!self || !self->ready()) {
        return nullptr;
    }
    // Anything put into the fields before this is lost, so callers fill them only after
    // beginEvent().
    self->initialiseAnalyticsDict();
    return self;
}

void MirelayAnalyticsController::addBasicStats() {
    // Without balances the three fields are left out, rather than sent as 0.
    if (const auto balances = analytics::sources::balances()) {
        fields().set("crystal_balance", {balances->crystals});
        fields().set("star_balance", {balances->stars});
        fields().set("ticket_balance", {balances->tickets});
    }
}

void MirelayAnalyticsController::bootstrap(engine::Action completion) {
    AnalyticsController::bootstrap(std::move(completion));
    // The count stays 0 until logEventAppOpened() first gets past beginEvent(), so this check has
    // to run before that raises it to 1.
    if (platform::preferences().getInt(OPEN_COUNT_KEY) == 0) {
        logEventGameInstalled();
    }
    if (sendAnalytics) {
        observeGame();
    }
}

void MirelayAnalyticsController::observeGame() {
    NotificationServer::addObserver(this, "AchievementDidComplete",
                                    achievementObserver(logEventAchievementCompleted, "completed"));
    NotificationServer::addObserver(this, "AchievementWasCollected",
                                    achievementObserver(logEventAchievementClaimed, "collected"));
    NotificationServer::addObserver(this, "CharacterRestored", [](const engine::Value& payload) {
        if (const auto id = analytics::sources::characterIdIn(payload)) {
            logCharacterRevived(*id);
        }
    });
    analytics::sources::watchReminders(
        whileAlive([](int id) { logEventPlayerClickedNotification(std::to_string(id)); }));
}

void MirelayAnalyticsController::onPause() {
    if (sendAnalytics) {
        logEventAppBackground();
        // Comes before the flush, so that the waiting counts are flushed along with the background
        // event.
        sendNonCriticalEvents();
        flushEvents();
    }
}

void MirelayAnalyticsController::onResume() {
    if (sendAnalytics) {
        logEventAppResume();
        flushEvents();
    }
}

void MirelayAnalyticsController::onQuitRequest() {
    if (sendAnalytics) {
        const engine::Ref<TimeController> time = TimeController::instance();
        logTimePlayed(time->elapsedRealSeconds(), time->uniqueDaysPlayed);
        logEventAppClosed();
        flushEvents();
    }
}

void MirelayAnalyticsController::logEventGameInstalled() {
    analytics::Custom<Text>{"EVENT_GAME_INSTALL", {"app_version"}}(getAppVersionToSend());
}

void MirelayAnalyticsController::logEventAppOpened() {
    auto* self = beginEvent();
    if (!self) {
        return;
    }
    const auto opened = analytics::updateAndCalculateTimesOpenedCount(TimeController::GetDaysSinceEpochInt());
    // A start is counted only when its event can be sent, as beginEvent() has already answered.
    // The stored number is the one before this start, hence the 1.
    const int openCount = platform::preferences().getInt(OPEN_COUNT_KEY) + 1;
    platform::preferences().setInt(OPEN_COUNT_KEY, openCount);
    self->fields() = {{"ios_data_is_dodgy", {false}},
                      {"language", {SimplifiedLocControl::currentLanguageCode()}},
                      {"open_count", {openCount}},
                      {"times_opened_last_7_days", {opened.totalLast7Days}},
                      {"app_version", {getAppVersionToSend()}},
                      {"load_time", {loadTime()}}};
    // Has to follow the assignment, which replaces the whole map and would wipe the balances.
    self->addBasicStats();
    self->logCustomEvent("EVENT_APP_OPEN", self->fields());
}

void MirelayAnalyticsController::logTimePlayed(int totalSeconds, int uniqueDays) {
    if (auto* self = beginEvent()) {
        // Hours and minutes are each the whole time in that unit, rounded down, not parts to be
        // added: 7325 seconds give 2 hours, 122 minutes and the value 7325.
        self->fields() = {{"uniqueDays", {uniqueDays}},
                          {"totalHours", {totalSeconds / 3600}},
                          {"totalMinutes", {totalSeconds / 60}}};
        self->logCustomEvent("TIME_PLAYED", static_cast<float>(totalSeconds), self->fields());
    }
}

std::string MirelayAnalyticsController::getAppVersionToSend() {
    const std::string version = Gen::Vantry::BuildTimeConfigs::configForKey("bundleVersion");
    // Cuts before the second dot. With one dot or none, the search finds nothing and the version
    // is sent whole; for none, npos + 1 wraps to 0, which is still a valid place to search from.
    return version.substr(0, version.find('.', version.find('.') + 1));
}

void MirelayAnalyticsController::logEventLevelStart(Text worldId, Text levelId, bool dailyLevel) {
    auto* self = beginEvent();
    if (!self) {
        return;
    }
    // logEventLevelConclude() subtracts this, so it is taken for daily and ordinary levels alike.
    self->levelSecondsAtRunStart = TimeController::instance()->elapsedLevelSeconds();
    if (dailyLevel) {
        self->logDailyLevelPlayed(worldId, levelId);
    }
    // The daily event has used the shared fields by now, and they must be emptied again or its
    // world, level and day would go out with the start.
    self->initialiseAnalyticsDict();
    self->addBasicStats();
    self->logProgressionEvent({ProgressionStatus::Start, levelParts(worldId, levelId, dailyLevel), 0},
                              self->fields(), "EVENT_LEVEL_START");
}

void MirelayAnalyticsController::logDailyLevelPlayed(Text worldId, Text levelId) {
    const int played = count(DAILY_LEVEL_COUNT);
    if (played == 1) {
        // Goes through beginEvent() and so empties the shared fields, which is why it has to be
        // sent before they are filled below.
        LogCustomEvent("FTUE_FIRST_DAILY_LEVEL");
    }
    // The orders 0, 1 and 2 place world, level and day in that sequence in the event's id.
    fields() = {{"world_id", important(worldId, 0)},
                {"level_id", important(levelId, 1)},
                {"day", important(engine::enumName(platform::clock().localNow().dayOfWeek()), 2)}};
    logCustomEvent("EVENT_DAILY_LEVEL_PLAYED", static_cast<float>(played), fields());
}

void MirelayAnalyticsController::logEventLevelConclude(Text worldId, Text levelId, bool dailyLevel, int score,
                                                       int hops, int collectedCrystals, int collectedStars,
                                                       bool completedLevel, bool endThroughGameplay) {
    auto* self = beginEvent();
    if (!self) {
        return;
    }
    // Needs logEventLevelStart() to have been called for this run. If the sum was 1000 at the
    // start and is 1090 now, the run took 90 seconds.
    const int runSeconds = TimeController::instance()->elapsedLevelSeconds() - self->levelSecondsAtRunStart;
    self->fields() = {{"score", {score}},
                      {"hops", {hops}},
                      {"collected_crystals", {collectedCrystals}},
                      {"collected_stars", {collectedStars}},
                      {"time_in_level", {roundTime(runSeconds, longestLevelSeconds)}},
                      {"endThroughGameplay", {endThroughGameplay}}};
    self->addBasicStats();
    const auto status = completedLevel ? ProgressionStatus::Complete : ProgressionStatus::Fail;
    self->logProgressionEvent({status, levelParts(worldId, levelId, dailyLevel), score}, self->fields(),
                              "EVENT_LEVEL_CONCLUDE");
}

void MirelayAnalyticsController::logCharacterLevel(int level, Text characterID) {
    constexpr analytics::Custom<Text, Text> event{
        "CHARACTER_LEVEL", {analytics::Key{"characterID", 0}, analytics::Key{"level", 1}}};
    // The row takes its arguments in the order of its keys, so the character comes first here
    // although the method takes the level first.
    event(characterID, std::to_string(level));
}

void MirelayAnalyticsController::logCharacterLivesAdd(Text characterID, int lives, int crystals) {
    auto* self = beginEvent();
    if (!self) {
        return;
    }
    // Counts purchases, while the two counts below add up lives and crystals. If a character gets
    // 3 lives for 50 crystals and later 5 for 80, the second event has the value 2, with totals of
    // 8 lives and 130 crystals.
    const int purchases = count(CHARACTER_LIVES_KEY, characterID);
    self->fields() = {{"characterID", important(characterID)},
                      {"livesAdded", {lives}},
                      {"totalLivesAdded", {count(CHARACTER_TOTAL_LIVES_KEY, characterID, lives)}},
                      {"crystalsSpent", {crystals}},
                      {"totalCrystalsSpent", {count(CHARACTER_LIVES_CRYSTALS_KEY, characterID, crystals)}}};
    self->addBasicStats();
    self->logCustomEvent("CHARACTER_ADD_LIVES", static_cast<float>(purchases), self->fields());
}

void MirelayAnalyticsController::logHubInteraction(Text interactionType, Text characterId) {
    if (auto* self = beginEvent()) {
        // The event's value counts this character only, and totalInteractions counts all of them:
        // after two with "fox", the first with "owl" sends the value 1 and a total of 3.
        const int withCharacter = count(HUB_CHARACTER_INTERACTION_KEY, characterId);
        self->fields() = {{"interactionType", important(interactionType, 0)},
                          {"characterID", important(characterId, 1)},
                          {"totalInteractions", {count(HUB_INTERACTIONS_KEY)}}};
        self->logCustomEvent("HUB_INTERACTION", static_cast<float>(withCharacter), self->fields());
    }
}

void MirelayAnalyticsController::logEventAchievementCompleted(const Achievement& achievement) {
    auto* self = beginEvent();
    if (!self) {
        return;
    }
    const std::string timeKey = fmt::format("{}{}", ACHIEVEMENT_TIME_KEY, achievement.behaviourKey);
    const int now = TimeController::instance()->elapsedRealSeconds();
    // Both times are in played seconds. If the last completion under this behaviour key was stored
    // at 400 and it is now 1000, timeSinceLast is 600.
    self->fields() = {{"timeTaken", {now}},
                      {"timeSinceLast", {now - GameStateController::playerIntForKey(timeKey)}}};
    // Stored only after the fields are filled, since they need the previous time.
    GameStateController::setPlayerIntForKey(timeKey, now);
    self->addBasicStats();
    // The chain number travels as the score of the progression.
    self->logProgressionEvent(
        {ProgressionStatus::Complete, {achievement.id, achievement.behaviourKey}, achievement.chainNumber},
        self->fields(), "EVENT_ACHIEVEMENT_COMPLETED");
}

void MirelayAnalyticsController::logEventAchievementClaimed(const Achievement& achievement) {
    constexpr analytics::Custom<Text, int, Text> event{
        "EVENT_ACHIEVEMENT_CLAIMED",
        {analytics::Key{"achievement_id", 0}, "reward_crystals", "reward_other"},
        analytics::With::Balances};
    const int crystals = leadingCrystals(achievement.reward);
    // The crystals have a field of their own, so they are taken out of the text to avoid reporting
    // them twice.
    event(achievement.id, crystals, withoutCrystals(achievement.reward, crystals));
}

void MirelayAnalyticsController::logEventBadgeUpgraded(Text badgeId, Text achievementId, int segments) {
    if (auto* self = beginEvent()) {
        self->fields() = {{"badge_id", important(badgeId)}, {"achievement_id", {achievementId}}};
        self->logCustomEvent("EVENT_BADGE_UPGRADED", static_cast<float>(segments), self->fields());
    }
}

void MirelayAnalyticsController::logCurrencyAmountChange(ResourceFlowType flowType,
                                                         AnalyticsResourceCurrency currency, int amount,
                                                         AnalyticsResourceItemType itemType, Text itemId,
                                                         Fields customFields, Text fallbackEventName) {
    // Serves here only to check that the event can be sent: it goes out with `customFields`, which
    // is this call's own copy, and not with the shared fields.
    if (auto* self = beginEvent()) {
        const analytics::ResourceEvent event{.flowType = flowType,
                                             .currency = std::string(engine::enumName(currency)),
                                             .amount = static_cast<float>(amount),
                                             .itemType = std::string(engine::enumName(itemType)),
                                             .itemId = std::string(itemId)};
        self->logResourceEvent(event, customFields, fallbackEventName);
    }
}

void MirelayAnalyticsController::logNonCriticalEvent(Text eventID) {
    if (auto* self = beginEvent()) {
        ++self->nonCriticals[eventID];
        // The size grows only with a new id, so one id may be counted fifty times and still wait;
        // the tenth different id sends them all.
        if (self->nonCriticals.size() >= nonCriticalsPerEvent) {
            sendNonCriticalEvents();
        }
    }
}

void MirelayAnalyticsController::logNonCriticalEvent(Text eventID, Text context) {
    // Each pair is counted as an id of its own: "tap" with the context "shop" becomes "tap|shop",
    // apart from plain "tap".
    logNonCriticalEvent(fmt::format("{}|{}", eventID, context));
}

void MirelayAnalyticsController::sendNonCriticalEvents() {
    auto* self = beginEvent();
    // When nothing can be sent, the counts are kept and go out with a later call.
    if (!self || self->nonCriticals.empty()) {
        return;
    }
    for (const auto& [id, times] : self->nonCriticals) {
        // The id itself becomes the key of a field, with the number of times as its value.
        self->fields().set(id, {times});
    }
    self->logCustomEvent("EVENT_NONCRITICAL", self->fields());
    // Cleared once they have been handed over, so that the next event starts from zero and reports
    // nothing twice.
    self->nonCriticals.clear();
}
