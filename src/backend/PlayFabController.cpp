/*
 * Carries backend work from a shared queue to the server and copes with connections that come and
 * go. Actions enter through `AddToPlayfabSchedule`; a repeating drain takes them in order, then
 * drops, holds or runs them. Server functions go out through `sendFunction`, whose failed tries
 * return to the queue. The queue, its count of calls in flight and its flags live in the
 * `PlayFabQueue` service, which the static methods reach without an instance. Nothing drains until
 * `Bootstrap` has started the loop and `onFrame` has seen the connection. The booter at the end
 * ties the login and the inventory check to the boot sequence.
 */
#include "backend/PlayFabController.h"

#include "backend/PlayFabQueue.h"
#include "backend/SocialWrapper.h"
#include "core/config/ConfigurationController.h"
#include "core/text/MathfExtensions.h"
#include "core/text/Text.h"
#include "engine/resources/Resources.h"
#include "platform/Platform.h"
#include "progression/wallet/WealthController.h"
#include "services/age_gate/AgeGateController.h"
#include "state/store/GameStateController.h"
#include "ui_framework/PLSR.h"

namespace {

using platform::Json;

constexpr float secondsBetweenDrains = 1;

/// The kinds of queued action that a drain after a lost connection drops: the backend's balances then win.
constexpr std::string_view currencyAffectingMethods[] = {
    "CallLevelCompletedFunction",   "CallUnlockCharacterFunction",  "CallTryRedeemGenericRewardFunction",
    "CallLevelUpCharacterFunction", "CallUnlockLevelFunction",      "CallProgressiveContinueFunction",
    "CallAddLifeCharacterFunction", "CallRestoreCharacterFunction", "CallExchangeCurrency",
};

// Matches the exact text of `ScheduledAction::kind`. An operation renamed where it is queued but
// not in the table would run after a lost connection instead of being dropped.
bool isCurrencyAffecting(std::string_view kind) {
    return std::ranges::find(currencyAffectingMethods, kind) != std::end(currencyAffectingMethods);
}

/// The wallet's additions and subtractions, with which it settles after a connection.
bool isSettlement(std::string_view kind) {
    // These two kinds may overtake a waiting purchase in `takeScheduledActions`. Held behind it,
    // they would wait for the purchase while the purchase waits for them.
    return kind == "AddCurrencyInPlayFab" || kind == "RemoveCurrencyInPlayFab";
}

PlayFabQueue& queue() {
    return engine::service<PlayFabQueue>();
}

// An empty action is accepted and does nothing: `runTakenActions` relies on this, since
// `onDropped` is optional.
void runGuarded(const engine::Action& action) {
    if (action) {
        engine::log::exceptionsOf("a backend action", action);
    }
}

} // namespace

void PlayFabController::describe(engine::Type<PlayFabController>& type) {
    type.method("ForceSyncDownwardNow", &PlayFabController::ForceSyncDownwardNow);
    type.method("ForceSyncMoneyDownwardNow", &PlayFabController::ForceSyncMoneyDownwardNow);
}

void PlayFabController::onCreate() {
    SingletonBehaviour::onCreate();
}

void PlayFabController::onDestroy() {
    // The drain loop that `InitializeScheduler` starts is one of these.
    for (engine::Tween& watcher : watchers) {
        watcher.kill();
    }
    SingletonBehaviour::onDestroy();
}

// A new connection may find the wallet ahead by what was earned offline. A purchase's reply would lower
// every balance to the backend's, so purchases wait until the wallet has settled.
void PlayFabController::onFrame() {
    const bool ready = PlayfabIsVeryReady();
    // Acts once per connection, on the frame where `ready` turns true. A connection seen before
    // `Bootstrap` is passed over, as `Bootstrap` calls `resendOutbox` itself.
    if (ready && !wasReady && bootstrapped) {
        resendOutbox();
        settleAfterConnecting();
    }
    // Set last, because `shouldProcessScheduledActions` reads it: once it is true, the outbox's
    // calls are already at the front of the queue. Losing the connection sets it back to false and
    // so arms the next one.
    wasReady = ready;
}

void PlayFabController::settleAfterConnecting() {
    // Raised before the request goes out, so that a drain running before the reply already holds
    // purchases back.
    fetchingBalances = true;
    fetchInventory(whileAlive([this](const platform::BackendReply& reply) {
        // Lowered on a failed reply too; otherwise purchases would go on waiting for balances that
        // are not coming.
        fetchingBalances = false;
        if (reply.succeeded()) {
            UpdateLocalCurrencyFromInventory(reply.result["virtualCurrency"], ChangeSource::Unknown,
                                             "Reconnect");
        }
    }));
}

bool PlayFabController::isHoldingPurchases() const {
    const auto wallet = WealthController::instance();
    // Without a wallet only the fetch counts. Both conditions are needed: the wallet can still be
    // settling after the balances have arrived.
    return fetchingBalances || (wallet && wallet->isSettling());
}

bool PlayFabController::PlayfabIsVeryReady() {
    // False without an instance, so static callers such as `AddToPlayfabSchedule` can ask at any
    // time; their actions then simply wait in the queue.
    return instance() && platform::backend().isLoggedIn() && platform::backend().isReachable();
}

bool PlayFabController::IsLoggedIn() const {
    return platform::backend().isLoggedIn();
}

void PlayFabController::SetConnectionDelay(int seconds) {
    queue().connectionDelay = seconds;
}

int PlayFabController::connectionDelay() {
    return queue().connectionDelay;
}

bool PlayFabController::HasPendingEarnings() {
    return queue().pendingEarnings > 0 || outbox().holdsEarnings();
}

// A purchase made out of reach is not in the outbox: the wallet's offline log charges its price.
std::int64_t PlayFabController::QueuedCharges(std::string_view currencyCode) {
    // The flag picks the calls by state: `false` for those not sent yet, `true` in
    // `ChargesOnTheirWay` for those sent and unanswered.
    return outbox().charges(currencyCode, false);
}

std::int64_t PlayFabController::ChargesOnTheirWay(std::string_view currencyCode) {
    return outbox().charges(currencyCode, true);
}

bool PlayFabController::HasExchangeOnItsWay() {
    return outbox().holdsExchange();
}

PlayFabOutbox& PlayFabController::outbox() {
    return engine::service<PlayFabOutbox>();
}

std::size_t PlayFabController::queuedActionCount() {
    // Held purchases count, as they are put back. Actions a drain has taken do not, even in the
    // short time before `runTakenActions` runs them.
    return queue().actionsAfterConnection.size();
}

void PlayFabController::AddToPlayfabSchedule(ScheduledAction action) {
    if (!PlayfabIsVeryReady()) {
        // The mark covers the whole queue, not just this entry: the next drain also drops currency
        // actions queued earlier, while connected, unless they are durable. Queuing before the
        // first login sets it as well.
        queue().wasDisconnected = true;
    }
    queue().actionsAfterConnection.push_back(std::move(action));
}

void PlayFabController::InitializeScheduler() {
    // The last argument reports a drain still under way, from `ScheduleProcess` until
    // `runTakenActions` has finished, so that two drains need not overlap.
    watchers.push_back(PLSR::DoWhile([this] { return shouldProcessScheduledActions(); },
                                     whileAlive([this] { ScheduleProcess(); }), secondsBetweenDrains,
                                     [] { return queue().scheduledActionsProcessing; })
                           .ownedBy(*this));
}

// Not before the frame that has seen the connection: it puts what the outbox holds in front first.
bool PlayFabController::shouldProcessScheduledActions() const {
    // With five calls in flight no drain starts; replies lower the count in `sendFunction` and let
    // the next one begin.
    return PlayfabIsVeryReady() && wasReady && !queue().actionsAfterConnection.empty() &&
           queue().actionsProcessingNow < processingLimit;
}

void PlayFabController::ScheduleProcess() {
    // Stays up until `runTakenActions` lowers it, or `takeScheduledActions` does when it clears
    // the queue. Any new way out between the two must lower it, or the loop keeps seeing a drain
    // in progress.
    queue().scheduledActionsProcessing = true;
    std::optional<std::vector<ScheduledAction>> taken = takeScheduledActions();
    // No value means the queue was cleared and the flag is already down. An empty list is
    // different: it still goes on to `runTakenActions`, which lowers the flag.
    if (!taken) {
        return;
    }
    PLSR::DoIn(0, whileAlive([this, taken = std::move(*taken)] { runTakenActions(taken); })).ownedBy(*this);
}

std::optional<std::vector<PlayFabController::ScheduledAction>> PlayFabController::takeScheduledActions() {
    PlayFabQueue& shared = queue();
    // In queue order: what a dropped action does in its place may be what a later one relies on.
    std::vector<ScheduledAction> taken;
    // Kept apart until the loop ends: put back at once, a held action would be met again and the
    // queue would never run empty.
    std::vector<ScheduledAction> held;
    // Read once, so that a single answer governs the whole drain.
    const bool holding = isHoldingPurchases();
    while (!shared.actionsAfterConnection.empty()) {
        if (shared.actionsProcessingNow >= processingLimit) {
            ZDebug::LogWarning("Broken actions");
            break;
        }
        if (shared.actionsProcessingNow < 0) {
            shared.actionsAfterConnection.clear();
            shared.actionsProcessingNow = 0;
            shared.scheduledActionsProcessing = false;
            ZDebug::LogWarning(
                "Killed the threading sequence due to a large number of actions processing now.");
            return std::nullopt;
        }
        ScheduledAction next = std::move(shared.actionsAfterConnection.front());
        shared.actionsAfterConnection.pop_front();
        // Entries queued without an action are discarded here, so that an empty `action` in
        // `taken` can only mean a drop.
        if (!next.action) {
            continue;
        }
        // Tested before the hold, so a purchase that is dropped neither waits nor makes later
        // actions wait behind it. Only the action is emptied: `kind` and `onDropped` are still
        // needed by `runTakenActions`.
        if (shared.wasDisconnected && isCurrencyAffecting(next.kind) && !next.durable) {
            next.action = {};
            taken.push_back(std::move(next));
        } else if ((next.isPurchase && holding) || (!held.empty() && !isSettlement(next.kind))) {
            // What follows a purchase that waits may concern what it buys, so it waits behind it; but not the
            // wallet's own settlement, which is what the purchase waits for.
            held.push_back(std::move(next));
        } else {
            ZDebug::Log("[PlayFabController] Processing scheduled action: {}", next.kind);
            taken.push_back(std::move(next));
        }
    }
    // Pushed in reverse to keep the order. With purchases held and no lost connection, a queue of
    // purchase P, another action X and "AddCurrencyInPlayFab" gives `taken` the last one and
    // `held` P, X; pushing X and then P leaves P, X at the front.
    for (auto action = held.rbegin(); action != held.rend(); ++action) {
        shared.actionsAfterConnection.push_front(std::move(*action));
    }
    return taken;
}

void PlayFabController::runTakenActions(const std::vector<ScheduledAction>& taken) {
    bool droppedAny = false;
    for (const ScheduledAction& action : taken) {
        if (action.action) {
            runGuarded(action.action);
            continue;
        }
        // A caller that waits for its answer hears of the drop; see `ScheduledAction::onDropped`.
        ZDebug::LogWarning("[PlayFabController] Dropped scheduled action after a lost connection: {}",
                           action.kind);
        runGuarded(action.onDropped);
        droppedAny = true;
    }
    // Cleared only after the whole list has run, so the next drain drops nothing unless an action
    // is queued out of reach again.
    queue().wasDisconnected = false;
    queue().scheduledActionsProcessing = false;
    // The balances asked for at the connection came while the dropped earnings still counted as on their
    // way, so the wallet held back what it had over the backend. It is pushed up now.
    if (droppedAny) {
        settleAfterConnecting();
    }
}

void PlayFabController::CallFunctionWithRetry(std::string_view functionName, Json functionParameter,
                                              ResultCallback resultCallback, ErrorCallback errorCallback) {
    CallFunctionWithRetry(functionName, std::move(functionParameter), defaultTries, defaultRetrySeconds,
                          std::move(resultCallback), std::move(errorCallback));
}

void PlayFabController::CallFunctionWithRetry(std::string_view functionName, Json functionParameter,
                                              int retryCount, float retryCooldown,
                                              ResultCallback resultCallback, ErrorCallback errorCallback) {
    // The request id is made here, once per call, and handed along through `retryFunction` to
    // later tries.
    sendFunction(std::string(functionName), std::move(functionParameter), retryCount, retryCooldown,
                 std::move(resultCallback), std::move(errorCallback),
                 platform::BackendClient::newRequestId());
}

// Every try of one call sends the same request id, so a try whose reply was lost is not carried out twice.
void PlayFabController::sendFunction(std::string functionName, Json functionParameter, int retryCount,
                                     float retryCooldown, ResultCallback resultCallback,
                                     ErrorCallback errorCallback, std::string requestId) {
    if (functionName.empty()) {
        ZDebug::LogError("[PlayFabController] CallFunctionWithRetry was passed a null or empty value for "
                         "'functionName'");
        if (errorCallback) {
            // Null tells the caller that nothing was sent. This failure and the next are final:
            // neither is counted in flight nor retried.
            errorCallback(nullptr);
        }
        return;
    }
    if (!PlayfabIsVeryReady()) {
        ZDebug::LogError(
            "[PlayFabController] CallFunctionWithRetry was called when no user was logged in, so we "
            "can't give currency");
        if (errorCallback) {
            errorCallback(nullptr);
        }
        return;
    }
    // Each reply must lower this exactly once, whether it succeeded or failed. A path that forgot
    // to would use up one of the five places for good.
    ++queue().actionsProcessingNow;
    platform::backend().send(
        platform::BackendRequest::function(functionName, functionParameter, requestId),
        whileAlive([this, functionName, functionParameter, retryCount, retryCooldown, resultCallback,
                    errorCallback, requestId](const platform::BackendReply& reply) {
            if (reply.succeeded()) {
                const FunctionResult result{
                    .functionName = reply.result["functionName"].stringOr(functionName),
                    .executionMilliseconds = reply.result["executionMilliseconds"].integerOr(0),
                    .functionResult = reply.result["functionResult"]};
                if (resultCallback) {
                    resultCallback(result);
                }
                --queue().actionsProcessingNow;
                return;
            }
            // Lowered before the retry is arranged, so a call waiting out its cooldown takes up no
            // place.
            --queue().actionsProcessingNow;
            retryFunction(functionName, functionParameter, retryCount - 1, retryCooldown, resultCallback,
                          errorCallback, requestId);
            // `retryCount` includes the try just made. With the default 3, the first failure
            // queues a retry with 2, the second one with 1, and the third leaves 0:
            // `retryFunction` returns at once and the caller hears the error here, after three
            // sends.
            if (retryCount - 1 <= 0) {
                if (errorCallback) {
                    // Points into the reply, so a callback that needs the error later must copy
                    // it.
                    errorCallback(&*reply.error);
                } else {
                    ZDebug::LogError(
                        "[PlayFabController] Calling PlayFab function '{}' failed. Got error:\n{}",
                        functionName, reply.error->report());
                }
            } else if (retryCooldown > 0) {
                ZDebug::LogWarning(
                    "[PlayFabController] Calling PlayFab function '{}' failed. Will retry in '{}' "
                    "seconds. Got error:\n{}",
                    functionName, retryCooldown, reply.error->report());
            } else {
                ZDebug::LogWarning("[PlayFabController] Calling PlayFab function '{}' failed. Will retry "
                                   "now. Got error:\n{}",
                                   functionName, reply.error->report());
            }
        }));
}

void PlayFabController::retryFunction(std::string functionName, Json functionParameter, int retryCount,
                                      float retryCooldown, ResultCallback resultCallback,
                                      ErrorCallback errorCallback, std::string requestId) {
    if (retryCount <= 0) {
        return;
    }
    const engine::Action queueRetry = whileAlive([=, this] {
        // The retry goes back through the queue and so waits for a connection. Its kind is not in
        // the currency table, so a lost connection does not drop it, whatever function it calls;
        // it may still wait behind a held purchase.
        AddToPlayfabSchedule({.action = whileAlive([=, this] {
                                  sendFunction(functionName, functionParameter, retryCount, retryCooldown,
                                               resultCallback, errorCallback, requestId);
                              }),
                              .kind = "CallFunctionWithRetry"});
    });
    if (retryCooldown > 0) {
        PLSR::DoIn(retryCooldown, queueRetry).ownedBy(*this);
    } else {
        // Even without a cooldown the retry is only queued; a later drain sends it.
        queueRetry();
    }
}

bool PlayFabController::CheckForCloudFunctionError(const FunctionResult* result,
                                                   std::optional<std::string>& errorText) {
    errorText.reset();
    // A null or malformed result counts as no refusal here, so callers cannot take false as proof
    // that the reply holds usable data.
    if (!result || !result->functionResult.asObject()) {
        return false;
    }
    const Json* occurred = result->functionResult.find("ErrorOccurred");
    if (!occurred) {
        return false;
    }
    if (const bool* flag = occurred->asBool()) {
        if (!*flag) {
            return false;
        }
        const Json& trace = result->functionResult["ErrorStackTrace"];
        std::string textOfError = result->functionResult["ErrorText"].stringOr();
        // An "ErrorText" of "No funds" with a trace of "at Buy" gives "No funds", a line break,
        // then "at Buy". Without a trace the text stands alone, and it may be empty, so go by the
        // return value and not by the text.
        if (trace.asString() && !trace.asString()->empty()) {
            textOfError += "\n" + *trace.asString();
        }
        errorText = std::move(textOfError);
        return true;
    }
    errorText = "Result has a 'ErrorOccurred' key but it isn't a bool so something has gone very wrong. Full "
                "result object is: " +
                result->functionResult.toText();
    return true;
}

bool PlayFabController::WasDoneAlready(const FunctionResult& result) {
    // Both flags must be true: "ErrorDoneAlready" without "ErrorOccurred" is not a refusal.
    return result.functionResult["ErrorOccurred"].boolOr(false) &&
           result.functionResult["ErrorDoneAlready"].boolOr(false);
}

std::string PlayFabController::NewRequestId() {
    return platform::BackendClient::newRequestId();
}

void PlayFabController::Bootstrap(engine::Action completion) {
    loginInProgress = false;
    bootstrapped = true;
    PLSR::Send("PlayfabStartLoading");
    // The loop may start before the login, because `shouldProcessScheduledActions` keeps it idle
    // until a player is logged in.
    InitializeScheduler();
    resendOutbox();
    InitializeBindings();
    InitializeResolveConnectionStability();

    const std::string_view path = ConfigurationController::configDownloadTimeResourceLocation();
    if (const std::optional<std::string> stamp = engine::resources::read(path)) {
        bundledConfigUpdateTime =
            MathfExtensions::parseLong(text::trim(*stamp), std::numeric_limits<std::int64_t>::min());
        lastEconomyUpdateTime = bundledConfigUpdateTime;
    }
    if (bundledConfigUpdateTime <= 0) {
        ZDebug::LogError("[PlayFabController] Bootstrap failed to load the config download time from the "
                         "resources file: {}",
                         path);
    }
    SocialWrapper::localUser::ActivateGPGS();
    // Players of 13 and over are subscribed. The work is queued rather than done here because the
    // login has yet to happen.
    if (platform::pushMessaging().isAvailable() && AgeGateController::PlayerAge() > 12) {
        AddToPlayfabSchedule(
            {.action = whileAlive([this] {
                 platform::pushMessaging().subscribe(whileAlive([this](const std::string& token) {
                     ZDebug::Log("[PlayFabController] Received a push registration token");
                     firebasePushToken = token;
                     RegisterForAndroidPushNotifications();
                 }));
                 ZDebug::Log("Firebase connected");
             }),
             .kind = "Bootstrap"});
    }
    ZDebug::Log("[PlayfabController] this is where we need to check the playfab id: {}",
                GameStateController::playerStringForKey(GameStateController::PlayfabMasterIdKey));
    PerformLogin([completion = std::move(completion)](bool success) {
        // A failed login does not run `completion`, so the boot step goes on waiting until one
        // succeeds.
        if (success && completion) {
            completion();
        }
    });
}

void PlayFabControllerBooter::bootstrap(engine::Action completion) {
    ZDebug::LogBlue("[PlayFabControllerBooter] Running PlayFabController bootstrap now...");
    needsCompletion = true;
    PlayFabController::instance()->Bootstrap(whileAlive([this, completion = std::move(completion)] {
        // Reset at each successful login, and before the call, so that an answer arriving at once
        // is not overwritten.
        checkPlayerInventoryForUpdatesFinished = false;
        PlayFabController::instance()->CallCheckPlayerInventoryForUpdatesFunction(whileAlive([this](bool) {
            // The success flag is ignored: a failed check also counts as finished, so it cannot
            // hold up the boot.
            checkPlayerInventoryForUpdatesFinished = true;
            if (bootstrapDidCompleteCallback) {
                bootstrapDidCompleteCallback();
            }
        }));
        // Runs without waiting for the inventory check; `bootstrapDidComplete` does that waiting.
        completion();
    }));
}

void PlayFabControllerBooter::bootstrapDidComplete(engine::Action completion) {
    ZDebug::Log("[PlayFabControllerBooter] Running PlayFabController bootstrapDidComplete now...");
    // Handles either order: if the check has finished, the step completes now; if not, the
    // callback is stored and the check's answer runs it.
    if (checkPlayerInventoryForUpdatesFinished) {
        completion();
        return;
    }
    ZDebug::Log(
        "[PlayFabControllerBooter] PlayFabController CallCheckPlayerInventoryForUpdatesFunction has not "
        "yet finished so need to wait on it...");
    bootstrapDidCompleteCallback = std::move(completion);
}
