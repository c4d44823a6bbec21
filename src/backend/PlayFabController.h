#pragma once

#include "backend/PlayFabDailyLevelData.h"
#include "backend/PlayFabJsonItem.h"
#include "backend/PlayFabOutbox.h"
#include "core/boot/BootableBehaviour.h"
#include "core/objects/SingletonBehaviour.h"
#include "engine/tween/Tween.h"
#include "platform/backend/BackendProtocol.h"
#include "presentation/localization/SystemLanguage.h"
#include "progression/wallet/ChangeSource.h"

#include <cstddef>
#include <deque>
#include <map>
#include <span>

class PlayFabLevelCompletedData;
struct PricedFunction;

/// The game's one client of its backend. Most backend work waits in one queue until a player is logged in
/// and the backend is in reach; every server function goes through `CallFunctionWithRetry`, and its reply's
/// balances, items and catalogue time reach the wallet, the saves and the shop. See docs/backend.md.
///
/// Completions take a success flag, run on the main thread and run at most once.
class PlayFabController : public SingletonBehaviour<PlayFabController> {
public:
    using Json = platform::Json;
    using Completion = std::function<void(bool)>;
    using StringMap = std::map<std::string, std::string, std::less<>>;

    using CatalogItemType = ::CatalogItemType;
    using SyncDownOptions = ::SyncDownOptions;

    enum class LogInType { Anonymous, Apple, Google, Facebook, Email, Huawei };
    enum class GenericRewardSource { Unknown, Achievement, DailyMission, HubInteraction, LevelFirstComplete };

    /// One entry of the action queue. `kind` names the operation that queued it.
    struct ScheduledAction {
        engine::Action action;
        std::string kind;
        /// Runs in place of `action` when the queue drops it after a lost connection.
        engine::Action onDropped;
        /// Purchases wait until the balances have settled after a connection.
        bool isPurchase = false;
        /// Sends a call kept in the outbox, which a lost connection never drops.
        bool durable = false;
    };

    /// What a server function answered.
    struct FunctionResult {
        std::string functionName;
        std::int64_t executionMilliseconds = 0;
        /// An object, unless the reply is malformed.
        Json functionResult;
    };
    using ResultCallback = std::function<void(const FunctionResult&)>;
    /// Null when the call was not made.
    using ErrorCallback = std::function<void(const platform::BackendError*)>;

    struct AccountInfo {
        std::string playerId;
        std::string email;
        std::string username;
        std::string displayName;
    };
    using AccountInfoCallback = std::function<void(const std::optional<AccountInfo>&)>;

    static constexpr int processingLimit = 5;
    static constexpr int defaultTries = 3;
    static constexpr float defaultRetrySeconds = 5;
    /// A login that the backend does not answer is tried again after this, then after twice as long each
    /// time.
    static constexpr float firstLoginRetrySeconds = 2;
    static constexpr float longestLoginRetrySeconds = 60;

    static void describe(engine::Type<PlayFabController>& type);

    // The frame

    /// A player is logged in and the backend is in reach.
    static bool PlayfabIsVeryReady();
    bool IsLoggedIn() const;
    static void AddToPlayfabSchedule(ScheduledAction action);
    void CallFunctionWithRetry(std::string_view functionName, Json functionParameter,
                               ResultCallback resultCallback, ErrorCallback errorCallback);
    void CallFunctionWithRetry(std::string_view functionName, Json functionParameter, int retryCount,
                               float retryCooldown, ResultCallback resultCallback,
                               ErrorCallback errorCallback);
    /// True when the function refused; `errorText` then says why.
    static bool CheckForCloudFunctionError(const FunctionResult* result,
                                           std::optional<std::string>& errorText);
    /// The function refused because an earlier call did what this one asks, as a reward paid once that an
    /// older save claims again: an expected answer after a lost save, not a fault.
    static bool WasDoneAlready(const FunctionResult& result);
    /// A new request id, for a call whose id its caller keeps before making it.
    static std::string NewRequestId();
    /// Starts the client and logs in; `completion` runs at each successful login.
    void Bootstrap(engine::Action completion);
    static void SetConnectionDelay(int seconds);
    static int connectionDelay();
    /// A run report or reward is queued, on its way or waiting to be retried: until it is answered the
    /// backend's balances lack what it pays.
    static bool HasPendingEarnings();
    /// What purchases still in the queue will charge of a currency, which the wallet has taken already.
    static std::int64_t QueuedCharges(std::string_view currencyCode);
    /// What purchases sent and not yet answered charge of a currency; the backend may have charged it or not.
    static std::int64_t ChargesOnTheirWay(std::string_view currencyCode);
    /// An exchange is queued or on its way: the backend's balances may have traded what the wallet's have
    /// not.
    static bool HasExchangeOnItsWay();
    /// Actions waiting in the queue.
    static std::size_t queuedActionCount();
    /// The calls kept on the disk until the backend answers them.
    static PlayFabOutbox& outbox();

    // Login

    void PerformLogin(Completion completion);
    void AutomaticLogin(Completion onLogInCompletion);
    void LogInAnonymous(Completion completion);
    void LogInWithGoogle(Completion completion);
    void LogInWithGoogleAuthenticated(Completion completion);
    void LogInWithEmailCustomId(std::string_view email, std::string_view emailCustomId,
                                Completion completion);
    void LogInWithAppleQuick(Completion completion);
    void LogInWithApple(Completion completion);
    void LogInWithFacebook(Completion completion);
    void LogInWithHuaweiQuick(Completion completion);
    void LogInWithHuawei(Completion completion);
    /// `loginData` is the result of a login call, or null when the account was already the right one.
    void OnLogInSuccess(const Json* loginData, Completion completion);
    static LogInType LastUsedLogInType();
    static void SetLastUsedLogInType(LogInType type);
    bool isLoginInProgress() const { return loginInProgress; }

    // Account and profile

    void LogInWithEmail(std::string_view email, std::string_view password, Completion completion);
    void RegisterWithEmail(std::string_view email, std::string_view password, Completion completion);
    void OnEmailLogInSuccess(const Json* result, std::string_view email, std::string_view emailCustomId,
                             Completion completion);
    void GetCurrentUsersAccountInfo(AccountInfoCallback completion);
    void SetUserDisplayName(std::string_view displayName, Completion completion);
    /// Sends the language's two-letter code; Brazilian Portuguese goes as "pt".
    void SetUserLanguage(SystemLanguage language, Completion completion);
    void SetTutorialRailroadComplete(bool tutorialRailroadComplete, Completion completion);
    void CheckIsChildUserData(const Json* record);
    void UnlinkLogin(Completion completion);
    void CallDeleteAccountFunction(Completion completion);
    void CallClearSaveFunction(Completion completion);
    std::string GetPlayerId() const;
    std::string GetDeviceID() const;
    /// The device id with all but its last four characters hidden, for showing or logging.
    std::string GetMaskedDeviceID() const;
    void LogIDs() const;
    static bool FTUECompletedLocally();
    bool FTUECompletedInCloud() const;
    static bool TryPromptAccountLink(bool /*shopPrompt*/) { return false; }

    // Connection watchers

    void InitializeBindings();
    void InitializeResolveConnectionStability();
    /// Each throws `std::logic_error` when it cannot.
    static void DisconnectPlayfab();
    static void ConnectPlayfab();

    // Push messages

    void RegisterForAndroidPushNotifications();
    /// The form for a device that hands its token over as text; its hyphens are dropped and it is sent in
    /// lower case. Nothing on this platform calls either form.
    void RegisterForIosPushNotification(std::string_view deviceToken);
    /// The form for a token in bytes, which only such a device can register.
    void RegisterForIosPushNotification(std::span<const std::byte> deviceToken);

    // Remote configuration

    void CheckRemoteConfigUpdateTimes(std::string_view remoteConfigUpdateTimesData);
    void CallGetRemoteConfigFunction(
        std::string_view gameVersion,
        std::function<void(bool, const std::optional<std::vector<std::string>>&)> completion);

    // Server functions

    void CallCheckPlayerInventoryForUpdatesFunction(Completion completion);
    void CallLevelCompletedFunction(const PlayFabLevelCompletedData& data, Completion completion);
    void CallDoubleLevelRewardFromAdFunction(std::string_view levelId, int crystalCount, int starCount,
                                             Completion completion);
    void CallUnlockLevelFunction(std::string_view levelId, std::string_view currencyCode, int currencyAmount,
                                 Completion completion);
    void CallPayForDailyLevelFunction(std::string_view currencyCode, int currencyAmount,
                                      Completion completion);
    void CallProgressiveContinueFunction(std::string_view currencyCode, int currencyAmount,
                                         Completion completion);
    void CallAddTicketsFromAdFunction(int ticketCount, Completion completion);
    /// With a `requestId`, a repeat of the same reward (after a quit before its award was saved) is paid
    /// once. False when that id has been answered already, or is on its way: the reward is paid, or will be.
    bool CallTryRedeemGenericRewardFunction(ChangeSource rewardSource, std::string_view rewardId,
                                            std::string_view rewardContents, Completion completion,
                                            std::string requestId = {});
    void CallUnlockCharacterFunction(std::string_view characterId, std::string_view currencyCode,
                                     int currencyAmount, Completion completion);
    void CallRestoreCharacterFunction(std::string_view characterId, std::string_view currencyCode,
                                      int currencyAmount, Completion completion);
    void CallAddLifeCharacterFunction(std::string_view characterId, std::string_view currencyCode,
                                      int currencyAmount, Completion completion);
    void CallLevelUpCharacterFunction(std::string_view characterId, std::string_view currencyCode,
                                      int currencyAmount, Completion completion);
    void CallSetCharacterLivesFunction(std::string_view characterId, int lifeCountToSet,
                                       Completion completion);
    void CallSetCharacterXPFunction(std::string_view characterId, int xpToSet, Completion completion);
    void CallUnlockNarrativeFunction(std::string_view narrativeId, std::string_view currencyCode,
                                     int currencyAmount, Completion completion);
    void CallSetCustomDataFunction(std::string_view itemId, CatalogItemType type,
                                   const StringMap& passedValues, Completion completion);
    // Achievements stay on the device: these answer true at once.
    static void CallAddAchievement(std::string_view achievementId, const Completion& completion);
    static void CallAddAndUpdateAchievement(std::string_view achievementId, float lastReportedProgress,
                                            bool isCollected, bool isCompleted, bool isStarted,
                                            int basicCounter, const Completion& completion);
    static void CallUpdateAchievement(std::string_view achievementId, float lastReportedProgress,
                                      bool isCollected, bool isCompleted, bool isStarted, int basicCounter,
                                      const Completion& completion);
    /// Marks the account as holding the device's achievements, so that later boots stop sending them.
    void markAchievementsSynced();

    // Inventory

    /// An inventory as a login or a fetch gives it. Ignored before the first-time tutorial is done here.
    void SyncDownwardFromInventory(const Json& inventory, SyncDownOptions options);
    /// The "Inventory" of a reply; also unlocks on the backend what it lacks.
    void SyncDownward(const Json& inventory, SyncDownOptions options);
    void ProcessInventoryItem(const PlayFabJsonItem& item, SyncDownOptions options);
    static void SyncUpward(CatalogItemType type, std::string_view itemId, const StringMap& customData);
    void ForceSyncDownwardNow();
    void GetUserInventoryAndUpdateLocalData(ChangeSource changeSource, std::string_view changeSourceSubId,
                                            Completion completion);
    void GetUserInventoryAndUpdateLocalAchievementData(Completion completion);
    static bool CloudhasAchievementsInitialised(const Json& inventory);

    // Currencies

    /// Balances of a login or a fetch, by code. Ignored before the first-time tutorial is done here.
    void UpdateLocalCurrencyFromInventory(const Json& userVirtualCurrency, ChangeSource changeSource,
                                          std::string_view changeSourceSubId);
    /// The "VirtualCurrency" of a reply.
    void UpdateLocalCurrencyFromPlayFabData(const Json& userVirtualCurrency, ChangeSource changeSource,
                                            std::string_view changeSourceSubId);
    /// `failureAction` runs when the backend refused or did not answer.
    static void AddCurrencyInPlayFab(int amount, std::string_view currencyId,
                                     engine::Action successAction = {}, engine::Action failureAction = {});
    static void RemoveCurrencyInPlayFab(int amount, std::string_view currencyId,
                                        engine::Action successAction = {}, engine::Action failureAction = {});
    void ForceSyncMoneyDownwardNow();
    void CallExchangeCurrency(std::string_view exchangeItemId, Completion completion);

    // Catalogue

    void CheckIfShouldUpdateShopCatalogue(const Json* resultObject);
    void UpdateShopBundleConfigFromPlayFabData(const Json& catalog);
    void UnlockCatalogItem(std::string_view itemID, CatalogItemType itemType, Completion completion);
    static void GetItemPrice(std::string_view itemId, std::string_view catalogVersion,
                             std::function<void(unsigned, std::string_view)> onPriceRetrieved);

    // Daily level and leaderboards

    void SetDailyLevelDataCache(std::string_view dataString);
    void SetDailyLevelDataCache(const PlayFabDailyLevelData& data);
    bool NeedsToRefreshDailyLevelDataCache() const;
    void
    GetCurrentDailyLevelData(std::function<void(const std::optional<PlayFabDailyLevelData>&)> completion);
    void GetDailyHighScores(
        std::function<void(const std::optional<std::vector<PlayFabLeaderboardEntry>>&)> completion);
    void CallGetLeaderboardFunction(
        std::string_view leaderboardId,
        std::function<void(bool, const std::optional<std::vector<LeaderboardScoreFromCloud>>&)> completion);
    void CallTryRedeemLeaderboardRewardFunction(
        std::string_view leaderboardId,
        std::function<void(bool, const std::optional<LeaderboardRewardForGame>&)> completion);
    const std::optional<PlayFabDailyLevelData>& dailyLevelData() const { return dailyLevelDataCache; }

    std::int64_t bundledConfigUpdateTime = std::numeric_limits<std::int64_t>::min();
    std::int64_t lastEconomyUpdateTime = std::numeric_limits<std::int64_t>::min();
    std::optional<std::string> cloudTutorialRailroadCompleteData;
    std::string cloudAchievementSyncEnabled = "False";
    std::optional<std::string> firebasePushToken;
    std::optional<Json> lastSavedInventoryArray;

private:
    /// One server function: what to send, what of its reply to apply, and how to tell of a failure.
    bool tutorialRestartedInCloud = false;

    struct FunctionCall {
        std::string operation;
        std::string function;
        Json arguments = Json::object();
        /// "Unlocking character 'fox' by spending '5' of 'WS' virtual currency failed."
        std::string failure;
        std::optional<ChangeSource> currencySource;
        std::string currencySubId;
        bool reportMissingCurrency = true;
        std::optional<SyncDownOptions> inventory;
        bool checkInventoryPresence = false;
        int starsSpent = -1;
        Completion completion;
        /// The request id of a call kept in the outbox until it is answered; empty for one that is not.
        std::string outboxId;
    };

    void onCreate() override;
    void onDestroy() override;
    void onFrame() override;

    // The queue
    void InitializeScheduler();
    bool shouldProcessScheduledActions() const;
    void ScheduleProcess();
    /// Takes from the front of the queue, in order, what may run now; one that a lost connection drops is
    /// taken without its `action`. Purchases that must wait stay in front. Nothing when the queue was cleared
    /// for holding too many actions.
    std::optional<std::vector<ScheduledAction>> takeScheduledActions();
    void runTakenActions(const std::vector<ScheduledAction>& taken);
    bool isHoldingPurchases() const;
    void settleAfterConnecting();
    void retryFunction(std::string functionName, Json functionParameter, int retryCount, float retryCooldown,
                       ResultCallback resultCallback, ErrorCallback errorCallback, std::string requestId);
    void sendFunction(std::string functionName, Json functionParameter, int retryCount, float retryCooldown,
                      ResultCallback resultCallback, ErrorCallback errorCallback, std::string requestId);

    // Server functions
    void runFunction(FunctionCall call);
    void queueFunction(FunctionCall call, bool isEarning, ScheduledAction dropped);
    void applyFunctionReply(const FunctionCall& call, const FunctionResult& result);
    static Completion countedAsEarning(Completion completion);
    /// Keeps the call in the outbox and queues it. False when the outbox had it already, or the backend
    /// has answered its id: then nothing is queued, and the completion hears nothing.
    bool queueDurably(FunctionCall call, bool isPurchase, std::string requestId = {});
    /// Queues, at the front and in their order, what the outbox holds that is neither queued nor on its way.
    void resendOutbox();
    static FunctionCall levelCompletedCall(std::string levelName, std::string report);
    static FunctionCall rewardCall(ChangeSource rewardSource, std::string_view sourceName,
                                   std::string_view rewardId, std::string_view rewardContents);
    /// Trades by the exchange `exchangeItemId` on the backend, whose reply's balances the wallet takes.
    static FunctionCall exchangeCall(std::string exchangeItemId);
    /// What to apply of the reply to a call that a run before this one made.
    static FunctionCall callForEntry(const PlayFabOutbox::Entry& entry);
    /// Gives the local roster a run's experience as the backend will: a third of the score to each owned
    /// member of the team, up to what its level holds.
    static void grantExperienceLocally(const PlayFabLevelCompletedData& data);
    /// Gives the player `itemId` ("character_brisa") free of charge.
    static FunctionCall forcedUnlock(std::string itemId, Completion completion);
    /// Without a `failure`, the log line names `id` and the price.
    static FunctionCall pricedCall(const PricedFunction& kind, std::string_view id, std::string_view code,
                                   int amount, std::string failure);
    /// Without a `failure`, the log line names `id` and the price.
    void callPricedFunction(const PricedFunction& kind, std::string_view id, std::string_view code,
                            int amount, Completion completion, std::string failure = {});

    // Login
    void onLogInReport(bool success, Completion completion);
    void retryLoginLater(const Completion& handler);
    void applyLoginData(const Json& loginData);
    void checkTutorialInCloud();
    void restartTutorialInCloud();
    void setRandomDisplayName(Completion completion, int triesLeft);
    /// Links the Google account to the player who is logged in, then logs in with it.
    void linkGoogle(std::string_view code, Completion completion);
    /// A server auth code serves once, so the login after a link asks for another.
    void logInWithFreshGoogleCode(const Completion& completion);
    void sendLogin(platform::BackendCall call, Json arguments, std::string_view success,
                   std::string_view failure, LogInType type, Completion completion);
    void updateUserData(std::string_view key, std::string_view value, Completion completion = {});

    // Inventory
    void applyInventoryItems(const std::vector<PlayFabJsonItem>& items, SyncDownOptions options);
    void unlockWhatTheBackendLacks(const std::vector<PlayFabJsonItem>& items, SyncDownOptions options);
    void fetchInventory(std::function<void(const platform::BackendReply&)> done);
    /// Fetches the inventory and hands its reply to `apply`, when a player is logged in; `caller` names the
    /// operation in the error logged otherwise.
    void syncDownwardNow(std::string_view caller, std::function<void(const platform::Json& inventory)> apply);

    std::optional<PlayFabDailyLevelData> dailyLevelDataCache;
    platform::DateTime dailyLevelDataCacheUpdateTime;
    engine::Tween LoginRetryer;
    engine::Tween delayedLogin;
    std::vector<engine::Tween> watchers;
    bool loginInProgress = false;
    /// Logins tried in vain since the last one that succeeded, while the backend was out of reach.
    int loginRetries = 0;
    bool wasReady = false;
    /// From a new connection until its balances have been fetched.
    bool fetchingBalances = false;
    bool bootstrapped = false;
};

/// The backend's boot step: completes when a login succeeds and the inventory check has been answered.
class PlayFabControllerBooter : public BootableBehaviour {
public:
    void bootstrap(engine::Action completion) override;
    void bootstrapDidComplete(engine::Action completion) override;
    Role role() const override { return Role::Backend; }

private:
    bool checkPlayerInventoryForUpdatesFinished = false;
    engine::Action bootstrapDidCompleteCallback;
};
