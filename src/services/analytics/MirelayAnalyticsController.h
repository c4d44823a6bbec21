#pragma once

#include "core/objects/SingletonBehaviour.h"
#include "progression/wallet/ChangeSource.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsSources.h"
#include "services/analytics/EventCatalogue.h"

/// Reports what happens in the game. Most events are rows of the `EventCatalogue`; the others are here.
///
/// Every log operation is static, and does nothing at all while there is no controller or it is not ready.
class MirelayAnalyticsController : public SingletonBehaviour<MirelayAnalyticsController, AnalyticsController>,
                                   public analytics::EventCatalogue {
public:
    using Text = analytics::Text;
    using AnalyticsResourceCurrency = analytics::ResourceCurrency;

    using AnalyticsResourceItemType = ChangeSource;

    /// The preference that counts the starts of the game.
    static constexpr Text OPEN_COUNT_KEY = "ALYT_OC";

    /// Null, with an error, when the scenes have none.
    static engine::Ref<MirelayAnalyticsController> instance();

    void bootstrap(engine::Action completion) override;

    // The app

    static void logEventGameInstalled();
    /// Also counts this start.
    static void logEventAppOpened();
    static void logTimePlayed(int totalSeconds, int uniqueDays);
    /// "1.4" for the version "1.4.2".
    static std::string getAppVersionToSend();

    // Runs

    /// The time in a level counts from here.
    static void logEventLevelStart(Text worldId, Text levelId, bool dailyLevel);
    static void logEventLevelConclude(Text worldId, Text levelId, bool dailyLevel, int score, int hops,
                                      int collectedCrystals, int collectedStars, bool completedLevel,
                                      bool endThroughGameplay);

    // Progress

    static void logCharacterLevel(int level, Text characterID);
    static void logCharacterLivesAdd(Text characterID, int lives, int crystals);
    /// `interactionType` is the name of the enumeration value.
    static void logHubInteraction(Text interactionType, Text characterId);
    static void logEventAchievementCompleted(const analytics::sources::Achievement& achievement);
    static void logEventAchievementClaimed(const analytics::sources::Achievement& achievement);
    static void logEventBadgeUpgraded(Text badgeId, Text achievementId, int segments);
    static void logCurrencyAmountChange(ResourceFlowType flowType, AnalyticsResourceCurrency currency,
                                        int amount, AnalyticsResourceItemType itemType, Text itemId,
                                        Fields customFields = {}, Text fallbackEventName = {});

    // Free names

    static void LogCustomEvent(Text name) { analytics::Custom<>{name}(); }
    /// Only counts; the counts go out together when there are ten ids or the game goes to the background.
    static void logNonCriticalEvent(Text eventID);
    static void logNonCriticalEvent(Text eventID, Text context);
    static void sendNonCriticalEvents();

    /// The controller, with its fields emptied for a new event; null when that is not to be sent.
    static MirelayAnalyticsController* beginEvent();
    Fields& fields() { return analyticsDictCache; }
    /// Adds the wallet's balances to the fields.
    void addBasicStats();

private:
    void onPause() override;
    void onResume() override;
    void onQuitRequest() override;

    void observeGame();
    void logDailyLevelPlayed(Text worldId, Text levelId);

    CaseBlindMap<int> nonCriticals;
    /// The time controller adds up all runs; this is its sum when the present one began.
    int levelSecondsAtRunStart = 0;
};
