/*
 * Builds the calls to the backend's server functions, sends them and applies their replies to the
 * wallet, the inventory and the shop catalogue. After checking its arguments, a call takes one of
 * three main ways: runFunction sends it at once, queueFunction schedules it in memory, and
 * queueDurably records it in the outbox before scheduling it. All three end in runFunction, which
 * hands replies to applyFunctionReply. Calls left in the outbox come back through resendOutbox,
 * and callForEntry rebuilds them with the same builders as the first sending, so that a reply is
 * treated alike both times.
 */
#include "backend/PlayFabController.h"

#include "backend/PlayFabLevelCompletedData.h"
#include "backend/PlayFabQueue.h"
#include "core/notifications/NotificationServer.h"
#include "platform/Platform.h"
#include "progression/wallet/WealthController.h"
#include "run/roster/CharacterSaveController.h"

#include <set>

/// A server function that charges a price, which the wallet has taken already, for something.
struct PricedFunction {
    // Also the key under which the outbox keeps the call: callForEntry finds the row again by it,
    // so it must stay unique within pricedFunctions and survive from one start to the next.
    std::string_view operation;
    std::string_view function;
    /// The argument that names what is bought, and the prefix of its item id; empty when nothing is named.
    std::string_view idKey;
    std::string_view prefix;
    /// Begins the line logged on failure.
    std::string_view doing;
    // The least amount callPricedFunction accepts. With 1 a free purchase is refused; unlockLevel
    // lowers it to 0.
    int lowestAmount = 1;
    ChangeSource source = ChangeSource::Unknown;
    /// What of the inventory in the reply to take; none without.
    const SyncDownOptions* inventory = nullptr;
    // Has an effect only for a positive amount of the "WS" currency, see pricedCall.
    bool postsStarsSpent = false;
    /// Bought out of reach it still goes, at no price, since the offline log charges the price: what it gives
    /// must reach the backend in its turn. A revive gives nothing that lasts.
    bool sentOutOfReach = false;
};

namespace {

constexpr PricedFunction unlockLevel{.operation = "CallUnlockLevelFunction",
                                     .function = "UnlockLevel",
                                     .idKey = "levelId",
                                     .prefix = "level_",
                                     .doing = "Unlocking level",
                                     .lowestAmount = 0,
                                     .source = ChangeSource::LevelUnlock,
                                     .inventory = &SyncDownOptions::LevelsOnly,
                                     .postsStarsSpent = true,
                                     .sentOutOfReach = true};
// Names nothing that is bought, so idKey and prefix stay empty, and the caller brings its own
// failure text in place of `doing`. Without sentOutOfReach it takes the in-memory queue when the
// backend is not ready.
constexpr PricedFunction progressiveContinue{.operation = "CallProgressiveContinueFunction",
                                             .function = "PayForProgressiveContinue",
                                             .source = ChangeSource::ProgressiveContinue};
constexpr PricedFunction unlockCharacter{.operation = "CallUnlockCharacterFunction",
                                         .function = "UnlockCharacter",
                                         .idKey = "characterId",
                                         .prefix = "character_",
                                         .doing = "Unlocking character",
                                         .source = ChangeSource::CharacterUnlock,
                                         .inventory = &SyncDownOptions::CharactersOnly,
                                         .postsStarsSpent = true,
                                         .sentOutOfReach = true};
constexpr PricedFunction restoreCharacter{.operation = "CallRestoreCharacterFunction",
                                          .function = "RestoreCharacter",
                                          .idKey = "characterId",
                                          .prefix = "character_",
                                          .doing = "Restoring character",
                                          .source = ChangeSource::CharacterRestore,
                                          .inventory = &SyncDownOptions::CharactersOnly,
                                          .postsStarsSpent = true,
                                          .sentOutOfReach = true};
// Unlike unlocking and restoring, adding a life does not set postsStarsSpent, so no "StarsSpent"
// notification follows it.
constexpr PricedFunction addLifeCharacter{.operation = "CallAddLifeCharacterFunction",
                                          .function = "AddLifeCharacter",
                                          .idKey = "characterId",
                                          .prefix = "character_",
                                          .doing = "Adding a life to character",
                                          .source = ChangeSource::CharacterLife,
                                          .inventory = &SyncDownOptions::CharactersOnly,
                                          .sentOutOfReach = true};
constexpr PricedFunction levelUpCharacter{.operation = "CallLevelUpCharacterFunction",
                                          .function = "LevelUpCharacter",
                                          .idKey = "characterId",
                                          .prefix = "character_",
                                          .doing = "Leveling up character",
                                          .source = ChangeSource::CharacterLevelUp,
                                          .inventory = &SyncDownOptions::CharactersOnly,
                                          .sentOutOfReach = true};
constexpr PricedFunction unlockNarrative{.operation = "CallUnlockNarrativeFunction",
                                         .function = "UnlockNarrative",
                                         .idKey = "narrativeId",
                                         .prefix = "narrative_",
                                         .doing = "Unlocking narrative",
                                         .source = ChangeSource::NarrativeUnlock,
                                         .inventory = &SyncDownOptions::NarrativesOnly,
                                         .sentOutOfReach = true};

using platform::Json;

// A completion is optional. Calling an empty std::function would throw, so the calls in this code
// are answered through here.
void answer(const PlayFabController::Completion& completion, bool success) {
    if (completion) {
        completion(success);
    }
}

// True means refused, with the error logged and the completion already answered false. The caller
// just returns; answering again would call the completion twice. Chained with ||, the checks stop
// at the first refusal, so there is one answer however many arguments are bad.
bool refuseEmpty(std::string_view operation, std::string_view argument, std::string_view value,
                 const PlayFabController::Completion& completion) {
    if (!value.empty()) {
        return false;
    }
    ZDebug::LogError("[PlayFabController] {} was passed a null or empty value for '{}'", operation, argument);
    answer(completion, false);
    return true;
}

bool refuseBelow(std::string_view operation, std::string_view argument, int value, int lowest,
                 const PlayFabController::Completion& completion) {
    // The limit itself is accepted: with lowest 0 a value of 0 passes and -1 is refused.
    if (value >= lowest) {
        return false;
    }
    ZDebug::LogError("[PlayFabController] {} was passed an invalid value of '{}' for '{}'", operation, value,
                     argument);
    answer(completion, false);
    return true;
}

// For calls that are sent at once and have no queue to wait in. Same contract as refuseEmpty: true
// means the completion has been answered already.
bool refuseUnready(std::string_view message, const PlayFabController::Completion& completion) {
    if (PlayFabController::PlayfabIsVeryReady()) {
        return false;
    }
    ZDebug::LogError("[PlayFabController] {}", message);
    answer(completion, false);
    return true;
}

} // namespace

// Raises pendingEarnings at once, not when the call is sent, and returns a wrapper that lowers it
// again on the first answer. The count stays raised until the wrapper is called, so every path of
// a counted call has to answer its completion, dropping it included.
PlayFabController::Completion PlayFabController::countedAsEarning(Completion completion) {
    ++engine::service<PlayFabQueue>().pendingEarnings;
    // The flag is shared, not held by value: copying the completion copies the lambda, and each
    // copy would otherwise lower the count once for itself.
    return [answered = std::make_shared<bool>(false), completion = std::move(completion)](bool success) {
        if (!std::exchange(*answered, true)) {
            --engine::service<PlayFabQueue>().pendingEarnings;
        }
        // Only the count is protected against a second answer; the completion inside is passed on
        // each time.
        answer(completion, success);
    };
}

namespace {

/// An answer from the backend, which has carried the call out or refused it: either way it is over. Without
/// an answer, or with a login that the backend no longer knows, the call waits to be sent again.
bool wasAnswered(const platform::BackendError* error) {
    // No error object means nothing is known about the outcome, so the call counts as unanswered
    // and is kept.
    if (!error) {
        return false;
    }
    switch (error->code) {
    case platform::BackendErrorCode::ConnectionFailed:
    // A reply that cannot be read does not tell whether the function ran. Sending again is
    // possible because the request id stays the same and applyFunctionReply accepts a call that
    // was done already.
    case platform::BackendErrorCode::MalformedReply:
    case platform::BackendErrorCode::ServiceUnavailable:
    case platform::BackendErrorCode::NotAuthenticated:
        return false;
    // Any other code is a final refusal. An error that should be tried again later has to be
    // listed above, or runFunction closes its outbox entry.
    default:
        return true;
    }
}

} // namespace

// Sends one call and settles its outbox entry, if it has one. The call moves into shared ownership
// because the success and the failure handler both need it after this method has returned.
void PlayFabController::runFunction(FunctionCall call) {
    auto shared = std::make_shared<FunctionCall>(std::move(call));
    // A durable call goes out under its outbox id each time, also after a restart, so the backend
    // sees one request however often it is sent. Other calls get a fresh id per run.
    const std::string requestId =
        shared->outboxId.empty() ? platform::BackendClient::newRequestId() : shared->outboxId;
    // Marked before sending, so that the outbox already knows of the attempt if the answer never
    // comes.
    if (!shared->outboxId.empty()) {
        outbox().markSent(requestId);
    }
    sendFunction(
        shared->function, shared->arguments, defaultTries, defaultRetrySeconds,
        whileAlive([this, shared](const FunctionResult& result) {
            // The reply's balances hold what the call paid or charged.
            outbox().answered(shared->outboxId, WasDoneAlready(result));
            // The entry is settled by now, whatever the reply holds. An error reported by the
            // function itself is therefore final: the completion hears false and the call is not
            // sent again.
            applyFunctionReply(*shared, result);
        }),
        [shared](const platform::BackendError* error) {
            // This handler uses nothing of the controller, so unlike the one above it is not
            // wrapped in whileAlive. A call without an outbox id has nothing to settle and is just
            // logged and answered.
            if (!shared->outboxId.empty()) {
                if (wasAnswered(error)) {
                    outbox().answered(shared->outboxId);
                } else {
                    // Sent again at the next start, or once the backend is in reach again.
                    outbox().markUnqueued(shared->outboxId);
                }
            }
            ZDebug::LogError("{} Got error:\n{}", shared->failure, error ? error->report() : "");
            // False means only that this attempt brought no success. A durable call that got no
            // answer stays in the outbox and may still succeed later, but without this completion:
            // callForEntry rebuilds the call without one.
            answer(shared->completion, false);
        },
        requestId);
}

// Brings the local state in line with a reply. Balances, inventory and catalogue come first and
// the completion after them, so that the caller finds the new state when it is told of success.
// Each return on the way answers the completion exactly once.
void PlayFabController::applyFunctionReply(const FunctionCall& call, const FunctionResult& result) {
    ZDebug::Log("[PlayFabController] The '{}' function took {}ms to complete", result.functionName,
                result.executionMilliseconds);
    std::optional<std::string> errorText;
    if (CheckForCloudFunctionError(&result, errorText)) {
        if (!WasDoneAlready(result)) {
            ZDebug::LogError("{} Got error: {}", call.failure, errorText.value_or(""));
            answer(call.completion, false);
            return;
        }
        // An earlier call paid it, which a save lost to the disk or a kill forgot: it is the player's once,
        // and what the wallet credited for this call ahead of its answer is given back.
        ZDebug::LogWarning("[PlayFabController] '{}' had been done already: {}", call.function,
                           errorText.value_or(""));
        if (const auto wallet = WealthController::instance()) {
            wallet->settleCreditsAhead();
        }
        // Success despite the error text, as the player owns the result. This reply is not read
        // for balances or inventory, so the credits made ahead are settled just above instead.
        answer(call.completion, true);
        return;
    }
    const Json& reply = result.functionResult;
    // The lookups below need an object. Anything else means failure, even though the backend
    // reported no error.
    if (!reply.asObject()) {
        ZDebug::LogError("[PlayFabController] {} failed to get a value for the function result",
                         call.operation);
        answer(call.completion, false);
        return;
    }
    // Without a currencySource the balances in the reply are ignored. reportMissingCurrency merely
    // decides whether their absence is logged; rewardCall turns it off. In neither case does the
    // call fail.
    if (call.currencySource) {
        if (const Json* balances = reply.find("VirtualCurrency")) {
            UpdateLocalCurrencyFromPlayFabData(*balances, *call.currencySource, call.currencySubId);
        } else if (call.reportMissingCurrency) {
            ZDebug::LogError(
                "[PlayFabController] {} failed to get a value for 'VirtualCurrency' from the function "
                "result",
                call.operation);
        }
    }
    // With `inventory` set the reply's items are synced with those options. With
    // checkInventoryPresence alone they are just looked for, and their absence is logged. A
    // missing inventory does not turn the call into a failure.
    if (call.inventory || call.checkInventoryPresence) {
        if (const Json* inventory = reply.find("Inventory")) {
            if (call.inventory) {
                SyncDownward(*inventory, *call.inventory);
            }
        } else {
            ZDebug::LogError(
                "[PlayFabController] {} failed to get a value for 'Inventory' from the function result",
                call.operation);
        }
    }
    CheckIfShouldUpdateShopCatalogue(&reply);
    answer(call.completion, true);
    // Negative means that there is nothing to announce. The notification comes after the
    // completion, so listeners run when the caller has already handled the purchase.
    if (call.starsSpent >= 0) {
        NotificationServer::postNotification("StarsSpent", call.starsSpent);
    }
}

// Schedules a call that lives in memory only and has no outbox entry, so resendOutbox cannot bring
// it back. Of `dropped` just onDropped and isPurchase are used; action and kind are set here.
void PlayFabController::queueFunction(FunctionCall call, bool isEarning, ScheduledAction dropped) {
    // Wrapped before the call is shared, so that the sent and the dropped path both answer the
    // counted completion and lower pendingEarnings.
    if (isEarning) {
        call.completion = countedAsEarning(std::move(call.completion));
    }
    auto shared = std::make_shared<FunctionCall>(std::move(call));
    const engine::Action onDropped = dropped.onDropped;
    // The action passes runFunction a copy of the call. The shared one keeps its completion, which
    // onDropped below needs in order to answer false when the call is never sent.
    AddToPlayfabSchedule({.action = whileAlive([this, shared] { runFunction(*shared); }),
                          .kind = shared->operation,
                          .onDropped =
                              [shared, onDropped] {
                                  // The caller's own handler runs before the completion hears of
                                  // the failure.
                                  if (onDropped) {
                                      onDropped();
                                  }
                                  answer(shared->completion, false);
                              },
                          .isPurchase = dropped.isPurchase});
}

// Records the call in the outbox and then schedules it. Returns whether the outbox took it; if
// not, nothing is scheduled. An empty requestId gets a new one, while a caller that brings its own
// decides under which id the entry is kept and sent.
bool PlayFabController::queueDurably(FunctionCall call, bool isPurchase, std::string requestId) {
    if (requestId.empty()) {
        requestId = platform::BackendClient::newRequestId();
    }
    // The entry starts as queued, so resendOutbox leaves it alone while the action below is
    // waiting or under way. The player stays empty when nobody is logged in, and resendOutbox then
    // lets whoever is logged in later send it.
    const PlayFabOutbox::Added added =
        outbox().add({.id = requestId,
                      .operation = call.operation,
                      .function = call.function,
                      .arguments = call.arguments,
                      .player = platform::backend().isLoggedIn() ? GetPlayerId() : std::string(),
                      .queued = true});
    if (added != PlayFabOutbox::Added::added) {
        return false;
    }
    // This id ties the call to its entry: runFunction reuses it as the request id and settles the
    // entry by it. Without it the call would be sent as an ordinary one and its entry never
    // closed.
    call.outboxId = std::move(requestId);
    auto shared = std::make_shared<FunctionCall>(std::move(call));
    // No onDropped is given, unlike in queueFunction, since the outbox entry outlives the
    // scheduled action.
    AddToPlayfabSchedule({.action = whileAlive([this, shared] { runFunction(*shared); }),
                          .kind = shared->operation,
                          .isPurchase = isPurchase,
                          .durable = true});
    return true;
}

// Puts each outbox entry that is not queued back into the schedule, ahead of what waits there and
// in the outbox's own order. Entries already queued are skipped, so calling it again does not send
// a call twice.
void PlayFabController::resendOutbox() {
    PlayFabOutbox& box = outbox();
    const std::string player = platform::backend().isLoggedIn() ? GetPlayerId() : std::string();
    std::vector<ScheduledAction> resent;
    std::vector<std::string> othersCalls;
    // Walks over a copy, so the loop does not depend on the outbox keeping its entries in place,
    // and looks each one up again by id. `queued` has to be set on the entry found there; on the
    // copy it would be lost.
    for (PlayFabOutbox::Entry& entry : std::deque(box.entries())) {
        PlayFabOutbox::Entry* kept = box.find(entry.id);
        if (!kept || kept->queued) {
            continue;
        }
        // Another player's earnings are not this one's to collect.
        if (!player.empty() && !kept->player.empty() && kept->player != player) {
            // Both players must be known and differ. An entry without a player, or a resend with
            // nobody logged in, goes on as usual. The ids are collected and removed after the
            // loop.
            othersCalls.push_back(kept->id);
            continue;
        }
        kept->queued = true;
        FunctionCall call = callForEntry(*kept);
        // The outbox keeps no purchase flag, so it is derived from the operation: whatever is not
        // an earning counts as a purchase.
        const bool isPurchase = !PlayFabOutbox::isEarning(call.operation);
        auto shared = std::make_shared<FunctionCall>(std::move(call));
        ZDebug::Log("[PlayFabController] Sending again: {} ({})", shared->operation, shared->outboxId);
        resent.push_back({.action = whileAlive([this, shared] { runFunction(*shared); }),
                          .kind = shared->operation,
                          .isPurchase = isPurchase,
                          .durable = true});
    }
    for (const std::string& id : othersCalls) {
        ZDebug::LogWarning("[PlayFabController] Forgetting a backend call of another player: {}", id);
        // Nothing was sent for these; answered() is used here to take the entry out for good.
        box.answered(id);
    }
    // Older than anything queued since.
    std::deque<ScheduledAction>& waiting = engine::service<PlayFabQueue>().actionsAfterConnection;
    // Pushing to the front reverses the order, so the list is walked backwards. With A and B to
    // resend and X waiting, B goes in first and then A, which leaves A, B, X.
    for (auto action = resent.rbegin(); action != resent.rend(); ++action) {
        waiting.push_front(std::move(*action));
    }
    // The flag is touched only when calls were put back while the backend is not ready. With
    // nothing to resend it keeps its value.
    if (!resent.empty() && !PlayfabIsVeryReady()) {
        engine::service<PlayFabQueue>().wasDisconnected = true;
    }
}

// Fetches the inventory and syncs it with the default options. It calls CallFunctionWithRetry
// itself instead of runFunction, because the reply must be checked against the connection, and its
// inventory kept, before applyFunctionReply sees it. It has no outbox entry, so a failed check is
// not repeated from there.
void PlayFabController::CallCheckPlayerInventoryForUpdatesFunction(Completion completion) {
    AddToPlayfabSchedule(
        {.action = whileAlive([this, completion] {
             CallFunctionWithRetry(
                 "CheckPlayerInventoryForUpdates", Json::object(),
                 whileAlive([this, completion](const FunctionResult& result) {
                     // Read after the connection was lost, its inventory would send every character back up
                     // while nothing can be sent. It grants nothing that the next login does not bring down.
                     if (!PlayfabIsVeryReady()) {
                         ZDebug::LogWarning("[PlayFabController] Checking player inventory for updates was "
                                            "answered after the connection was lost, so its reply is left "
                                            "for the next login");
                         answer(completion, false);
                         return;
                     }
                     if (const Json* inventory = result.functionResult.find("Inventory")) {
                         // The raw array is stored before applyFunctionReply syncs it. If the
                         // reply has no inventory the earlier array stays.
                         lastSavedInventoryArray = *inventory;
                     }
                     // A call made up just for the reply, since nothing was sent through
                     // runFunction. It has no currencySource, so balances in this reply are
                     // ignored.
                     applyFunctionReply({.operation = "CallCheckPlayerInventoryForUpdatesFunction",
                                         .function = "CheckPlayerInventoryForUpdates",
                                         .failure =
                                             "[PlayFabController] Checking player inventory for updates "
                                             "failed.",
                                         .inventory = SyncDownOptions::Default,
                                         .completion = completion},
                                        result);
                 }),
                 [completion](const platform::BackendError* error) {
                     ZDebug::LogError("[PlayFabController] Checking player inventory for updates failed. Got "
                                      "error:\n{}",
                                      error ? error->report() : "");
                     answer(completion, false);
                 });
         }),
         .kind = "CallCheckPlayerInventoryForUpdatesFunction"});
}

// Used for a fresh report and for one from the outbox. The report is JSON text and travels as a
// string inside "data", not as a nested object. The level name is not sent separately; it labels
// the change of currency.
PlayFabController::FunctionCall PlayFabController::levelCompletedCall(std::string levelName,
                                                                      std::string report) {
    return {.operation = "CallLevelCompletedFunction",
            .function = "LevelCompleted",
            .arguments = Json::object({{"data", std::move(report)}}),
            .failure = "[PlayFabController] Calling the 'LevelCompleted' function failed.",
            .currencySource = ChangeSource::CollectedInLevel,
            .currencySubId = std::move(levelName),
            .inventory = SyncDownOptions::CharactersAndLevels};
}

// Takes the source twice on purpose: the enum labels the change of currency here, and the name is
// what the backend gets. For an outbox entry whose name is not in rewardSources the enum becomes
// Unknown while the name is still sent unchanged.
PlayFabController::FunctionCall PlayFabController::rewardCall(ChangeSource rewardSource,
                                                              std::string_view sourceName,
                                                              std::string_view rewardId,
                                                              std::string_view rewardContents) {
    return {.operation = "CallTryRedeemGenericRewardFunction",
            .function = "TryRedeemGenericReward",
            .arguments = Json::object(
                {{"rewardSource", sourceName}, {"rewardId", rewardId}, {"rewardContents", rewardContents}}),
            .failure = "[PlayFabController] Calling the 'TryRedeemGenericReward' function failed.",
            .currencySource = rewardSource,
            .currencySubId = std::string(rewardId),
            .reportMissingCurrency = false};
}

namespace {

// Read in both directions: from enum to name when a reward is redeemed, and from name to enum when
// an outbox entry is rebuilt. A source that is not listed is refused by
// CallTryRedeemGenericRewardFunction. Outbox entries hold these names, so changing one cuts older
// entries off from their source.
constexpr std::pair<ChangeSource, std::string_view> rewardSources[] = {
    {ChangeSource::AchievementReward, "Achievement"},
    {ChangeSource::DailyMissionReward, "DailyMission"},
    {ChangeSource::HubInteractionReward, "HubInteraction"},
    {ChangeSource::LevelFirstCompleteReward, "LevelFirstComplete"},
    {ChangeSource::WheelSpin, "WheelSpin"},
};

// Where callForEntry looks up priced calls. A kind left out here would still be sent from the
// outbox, but without its currency source and inventory options.
constexpr const PricedFunction* pricedFunctions[] = {
    &unlockLevel,      &progressiveContinue, &unlockCharacter, &restoreCharacter,
    &addLifeCharacter, &levelUpCharacter,    &unlockNarrative};

} // namespace

// Only the backend grants experience, so the report's reply updates the team as well as the level. Out of
// reach the team is given it here, at once, as the backend will: the reply then finds the roster where it
// stands, and the backend's own copy of each member is raised only after the report, which is sent first.
void PlayFabController::CallLevelCompletedFunction(const PlayFabLevelCompletedData& data,
                                                   Completion completion) {
    // Read before queueing, so that the decision rests on the state in which the report was handed
    // in.
    const bool outOfReach = !PlayfabIsVeryReady();
    FunctionCall call = levelCompletedCall(data.LevelName, data.toJson());
    call.completion = std::move(completion);
    // The order matters: queueing must happen in either case, and experience is granted only when
    // the outbox holds the report that will earn the same from the backend.
    if (queueDurably(std::move(call), false) && outOfReach) {
        grantExperienceLocally(data);
    }
}

// Gives each unlocked member that was used a third of the score, rounded down and capped at the
// xpCost of its current level. It does not raise the level itself.
void PlayFabController::grantExperienceLocally(const PlayFabLevelCompletedData& data) {
    const auto roster = CharacterSaveController::instance();
    if (!roster || data.Score <= 0) {
        return;
    }
    const int gain = data.Score / 3;
    std::set<std::string, std::less<>> granted;
    for (const std::string& member : data.CharactersUsed) {
        constexpr std::string_view prefix = "character_";
        // The prefix is tested first, so other ids never enter the set. insert() reports false for
        // an id seen before, so a member listed twice gains once.
        if (!member.starts_with(prefix) || !granted.insert(member).second) {
            continue;
        }
        // The report names members with the prefix, while the roster is asked without it.
        const CharacterPtr character = roster->GetCharacterID(std::string_view(member).substr(prefix.size()));
        if (!character || !roster->IsCharacterUnlocked(character)) {
            continue;
        }
        const int xp = roster->GetCharacterXP(character);
        const int cap = character->levelAt(roster->GetCharacterLevel(character)).xpCost;
        // The gain stops at the cap and never lowers what is there. A score of 100 gives 33: with
        // 80 of 100 the minimum of 113 and 100 makes it 100, while a member already at 120 stays
        // at 120. A negative cap means no gain at all.
        const int raised = std::max(xp, std::min(xp + gain, cap < 0 ? xp : cap));
        // An unchanged value is not written, for instance at the cap or when a score of 1 or 2
        // gives a gain of 0.
        if (raised != xp) {
            roster->SetCharacterInt(character, CharacterSaveKeys::currXP, raised);
        }
    }
}

PlayFabController::FunctionCall PlayFabController::exchangeCall(std::string exchangeItemId) {
    // Built first, as the id is moved away in the last field below. The braces are evaluated in
    // order, so the arguments have copied it by then.
    std::string failure = fmt::format("[PlayFabController] Exchange currency '{}' failed.", exchangeItemId);
    return {.operation = "CallExchangeCurrency",
            .function = "ExchangeCurrency",
            .arguments = Json::object({{"exchangeItemId", exchangeItemId}}),
            .failure = std::move(failure),
            .currencySource = ChangeSource::CurrencyExchange,
            .currencySubId = std::move(exchangeItemId)};
}

// Restores what an outbox entry does not store, namely how its reply is to be handled, by choosing
// the builder from the operation. The completion cannot be restored and stays empty. A new durable
// operation needs a branch here or a row in pricedFunctions.
PlayFabController::FunctionCall PlayFabController::callForEntry(const PlayFabOutbox::Entry& entry) {
    const Json& arguments = entry.arguments;
    FunctionCall call;
    if (entry.operation == "CallLevelCompletedFunction") {
        // Parsed just for the level's name, which labels the currency. If the text cannot be
        // parsed the name is empty and the report is sent all the same.
        const std::optional<Json> report = Json::parse(arguments["data"].stringOr());
        call = levelCompletedCall(report ? (*report)["LevelName"].stringOr() : std::string(),
                                  arguments["data"].stringOr());
    } else if (entry.operation == "CallExchangeCurrency") {
        call = exchangeCall(arguments["exchangeItemId"].stringOr());
    } else if (entry.operation == "CallTryRedeemGenericRewardFunction") {
        const std::string sourceName = arguments["rewardSource"].stringOr();
        const auto source =
            std::ranges::find(rewardSources, sourceName, &std::pair<ChangeSource, std::string_view>::second);
        call =
            rewardCall(source == std::end(rewardSources) ? ChangeSource::Unknown : source->first, sourceName,
                       arguments["rewardId"].stringOr(), arguments["rewardContents"].stringOr());
    } else if (const auto priced =
                   std::ranges::find(pricedFunctions, entry.operation, &PricedFunction::operation);
               priced != std::end(pricedFunctions)) {
        const PricedFunction& kind = **priced;
        // The stored argument carries the prefix and pricedCall adds it again, so it is cut off
        // here: "level_5" becomes "5". An id without the prefix is taken whole. A kind that names
        // nothing gets the fixed id that CallProgressiveContinueFunction uses.
        const std::string named = arguments[kind.idKey].stringOr();
        const std::string id = kind.idKey.empty()               ? std::string("ProgressiveContinue")
                               : named.starts_with(kind.prefix) ? named.substr(kind.prefix.size())
                                                                : named;
        // A purchase made out of reach was stored with amount 0, so rebuilt from the outbox it
        // posts no "StarsSpent". The empty failure text makes pricedCall write its own.
        call = pricedCall(kind, id, arguments["currencyCode"].stringOr(),
                          static_cast<int>(arguments["currencyAmount"].integerOr(0)), {});
    } else {
        // Of a later version: it is sent as it stands, and its reply's balances and items are fetched.
        call = {.operation = entry.operation,
                .function = entry.function,
                .failure =
                    fmt::format("[PlayFabController] Calling the '{}' function failed.", entry.function)};
    }
    // Whatever the builder made, the stored function, arguments and id win, so the backend gets
    // the request exactly as it was recorded.
    call.function = entry.function;
    call.arguments = arguments;
    call.outboxId = entry.id;
    return call;
}

// Sent at once and neither queued nor kept, so it needs a ready backend. The level id is not part
// of the arguments; it appears in the label of the currency change.
void PlayFabController::CallDoubleLevelRewardFromAdFunction(std::string_view levelId, int crystalCount,
                                                            int starCount, Completion completion) {
    constexpr std::string_view operation = "CallDoubleLevelRewardFromAdFunction";
    if (refuseEmpty(operation, "levelId", levelId, completion) ||
        refuseBelow(operation, "crystalCount", crystalCount, 0, completion) ||
        refuseBelow(operation, "starCount", starCount, 0, completion)) {
        return;
    }
    // One of the two may be 0, for example 0 crystals and 5 stars, but not both. Negative values
    // are gone by now, so comparing with 0 is enough.
    if (crystalCount == 0 && starCount == 0) {
        ZDebug::LogError(
            "[PlayFabController] CallDoubleLevelRewardFromAdFunction was passed 0 values for both "
            "'crystalCount' and 'starCount'. At least one of these values needs to be a value greater "
            "than 0");
        answer(completion, false);
        return;
    }
    if (refuseUnready(
            "CallDoubleLevelRewardFromAdFunction was called when no user was logged in, so we can't "
            "double the level's reward",
            completion)) {
        return;
    }
    // The earning is counted here, after the last refusal, so a refused call never touches
    // pendingEarnings.
    runFunction({.operation = std::string(operation),
                 .function = "DoubleLevelRewardFromAd",
                 .arguments = Json::object({{"crystalCount", crystalCount}, {"starCount", starCount}}),
                 .failure = "[PlayFabController] Calling the 'DoubleLevelRewardFromAd' function failed.",
                 .currencySource = ChangeSource::Ad,
                 .currencySubId = "DoubleLevelReward_" + std::string(levelId),
                 .completion = countedAsEarning(std::move(completion))});
}

// The common way for purchases the wallet has charged already. What happens next depends on two
// things: whether the backend is ready, and whether the kind is sent even when it is not. An empty
// `failure` lets pricedCall write the text from `doing`.
void PlayFabController::callPricedFunction(const PricedFunction& kind, std::string_view id,
                                           std::string_view code, int amount, Completion completion,
                                           std::string failure) {
    const std::string_view operation = kind.operation;
    const std::string_view idKey = kind.idKey;
    if (refuseEmpty(operation, idKey, id, completion) ||
        refuseEmpty(operation, "currencyCode", code, completion) ||
        refuseBelow(operation, "currencyAmount", amount, kind.lowestAmount, completion)) {
        return;
    }
    FunctionCall call = pricedCall(kind, id, code, amount, std::move(failure));
    call.completion = std::move(completion);
    // The wallet has spent the price already, and what it paid for is the player's. Bought in reach, the call
    // is kept until the backend has answered it, and the price counts as the wallet's until then.
    if (PlayfabIsVeryReady()) {
        queueDurably(std::move(call), true);
        return;
    }
    // Bought out of reach, the wallet's offline log carries the price, which the next balances charge. What
    // was bought is kept in the outbox all the same, at no price, so that the backend learns of it in its
    // turn: after the run reports made before it and before what comes after it.
    if (!kind.sentOutOfReach) {
        // This way the call gets no outbox entry. It is still marked as a purchase, not as an
        // earning, so pendingEarnings does not change.
        queueFunction(std::move(call), false, {.isPurchase = true});
        return;
    }
    // Changes what is sent, not the call around it: starsSpent and the failure text were made by
    // pricedCall from the real amount and keep it while this call lives.
    call.arguments.set("currencyAmount", 0);
    queueDurably(std::move(call), true);
}

// Turns a kind and its values into a call without completion or outbox id, which
// callPricedFunction and callForEntry add for themselves.
PlayFabController::FunctionCall PlayFabController::pricedCall(const PricedFunction& kind, std::string_view id,
                                                              std::string_view code, int amount,
                                                              std::string failure) {
    if (failure.empty()) {
        failure = fmt::format("[PlayFabController] {} '{}' by spending '{}' of '{}' virtual currency failed.",
                              kind.doing, id, amount, code);
    }
    Json arguments = Json::object();
    // A kind without an idKey sends just the currency and the amount; its id then serves as a
    // label.
    if (!kind.idKey.empty()) {
        arguments.set(kind.idKey, std::string(kind.prefix) + std::string(id));
    }
    arguments.set("currencyCode", code);
    arguments.set("currencyAmount", amount);
    // Paying 50 "WS" for a level sets starsSpent to 50. Another currency, an amount of 0 or a kind
    // that does not post gives -1, which applyFunctionReply takes as nothing to announce. The
    // inventory options are copied, so the call does not hold on to the pointer.
    return {.operation = std::string(kind.operation),
            .function = std::string(kind.function),
            .arguments = std::move(arguments),
            .failure = std::move(failure),
            .currencySource = kind.source,
            .currencySubId = std::string(id),
            .inventory = kind.inventory ? std::optional(*kind.inventory) : std::nullopt,
            .starsSpent = kind.postsStarsSpent && code == "WS" && amount > 0 ? amount : -1};
}

// The one priced call here that accepts an amount of 0, through the lowestAmount of its kind.
void PlayFabController::CallUnlockLevelFunction(std::string_view levelId, std::string_view currencyCode,
                                                int currencyAmount, Completion completion) {
    callPricedFunction(unlockLevel, levelId, currencyCode, currencyAmount, std::move(completion));
}

// Not one of the priced kinds: it goes out at once or not at all. When the backend is not ready it
// is refused, and a failed payment leaves nothing in the outbox to send again.
void PlayFabController::CallPayForDailyLevelFunction(std::string_view currencyCode, int currencyAmount,
                                                     Completion completion) {
    constexpr std::string_view operation = "CallPayForDailyLevelFunction";
    if (refuseEmpty(operation, "currencyCode", currencyCode, completion) ||
        refuseBelow(operation, "currencyAmount", currencyAmount, 1, completion) ||
        refuseUnready(
            "CallPayForDailyLevelFunction was called when no user was logged in, so we can't pay for "
            "the daily level",
            completion)) {
        return;
    }
    // The day number labels the currency change and is not sent. Without cached daily-level data
    // the label is "Unknown", and the payment still goes ahead.
    runFunction(
        {.operation = std::string(operation),
         .function = "PayForDailyLevel",
         .arguments = Json::object({{"currencyCode", currencyCode}, {"currencyAmount", currencyAmount}}),
         .failure = fmt::format("[PlayFabController] Paying '{}' of '{}' virtual currency for the daily "
                                "level failed.",
                                currencyAmount, currencyCode),
         .currencySource = ChangeSource::DailyLevelPayment,
         .currencySubId = dailyLevelDataCache ? std::to_string(dailyLevelDataCache->DayNumber) : "Unknown",
         .completion = std::move(completion)});
}

void PlayFabController::CallProgressiveContinueFunction(std::string_view currencyCode, int currencyAmount,
                                                        Completion completion) {
    // The id is fixed because callPricedFunction refuses an empty one. It labels the currency
    // change but is not sent, as this kind has no idKey.
    callPricedFunction(
        progressiveContinue, "ProgressiveContinue", currencyCode, currencyAmount, std::move(completion),
        fmt::format("[PlayFabController] Paying '{}' of '{}' virtual currency for the progressive "
                    "continue failed.",
                    currencyAmount, currencyCode));
}

// At least one ticket must be asked for. Like the doubled level reward it is sent at once, so it
// is refused when the backend is not ready.
void PlayFabController::CallAddTicketsFromAdFunction(int ticketCount, Completion completion) {
    constexpr std::string_view operation = "CallAddTicketsFromAdFunction";
    if (refuseBelow(operation, "ticketCount", ticketCount, 1, completion) ||
        refuseUnready(
            "CallAddTicketsFromAdFunction was called when no user was logged in, so we can't get free "
            "tickets",
            completion)) {
        return;
    }
    // Counted as an earning only now, past both checks, and until runFunction answers.
    runFunction({.operation = std::string(operation),
                 .function = "AddTicketsFromAd",
                 .arguments = Json::object({{"ticketCount", ticketCount}}),
                 .failure = "[PlayFabController] Calling the 'AddTicketsFromAd' function failed.",
                 .currencySource = ChangeSource::Ad,
                 .currencySubId = "DailyLevelTickets",
                 .completion = countedAsEarning(std::move(completion))});
}

// Returns true once the reward is recorded in the outbox, not when it has been redeemed; that is
// what the completion tells. It does not need a ready backend, as the recorded call can wait.
bool PlayFabController::CallTryRedeemGenericRewardFunction(ChangeSource rewardSource,
                                                           std::string_view rewardId,
                                                           std::string_view rewardContents,
                                                           Completion completion, std::string requestId) {
    constexpr std::string_view operation = "CallTryRedeemGenericRewardFunction";
    const auto source =
        std::ranges::find(rewardSources, rewardSource, &std::pair<ChangeSource, std::string_view>::first);
    if (source == std::end(rewardSources)) {
        ZDebug::LogError("[PlayFabController] CallTryRedeemGenericRewardFunction was passed a value for "
                         "'rewardSource' of '{}' which is not supported by this cloud function",
                         static_cast<int>(rewardSource));
        answer(completion, false);
        return false;
    }
    if (refuseEmpty(operation, "rewardId", rewardId, completion) ||
        refuseEmpty(operation, "rewardContents", rewardContents, completion)) {
        return false;
    }
    FunctionCall call = rewardCall(rewardSource, source->second, rewardId, rewardContents);
    call.completion = std::move(completion);
    // Marked as an earning by passing false for isPurchase. The request id goes through to the
    // outbox, which may refuse it; the result tells the caller.
    return queueDurably(std::move(call), false, std::move(requestId));
}

void PlayFabController::CallUnlockCharacterFunction(std::string_view characterId,
                                                    std::string_view currencyCode, int currencyAmount,
                                                    Completion completion) {
    callPricedFunction(unlockCharacter, characterId, currencyCode, currencyAmount, std::move(completion));
}

// Takes the same way as an unlock, but under its own operation, so an outbox entry is rebuilt with
// the matching source and server function.
void PlayFabController::CallRestoreCharacterFunction(std::string_view characterId,
                                                     std::string_view currencyCode, int currencyAmount,
                                                     Completion completion) {
    callPricedFunction(restoreCharacter, characterId, currencyCode, currencyAmount, std::move(completion));
}

void PlayFabController::CallAddLifeCharacterFunction(std::string_view characterId,
                                                     std::string_view currencyCode, int currencyAmount,
                                                     Completion completion) {
    callPricedFunction(addLifeCharacter, characterId, currencyCode, currencyAmount, std::move(completion));
}

void PlayFabController::CallLevelUpCharacterFunction(std::string_view characterId,
                                                     std::string_view currencyCode, int currencyAmount,
                                                     Completion completion) {
    callPricedFunction(levelUpCharacter, characterId, currencyCode, currencyAmount, std::move(completion));
}

void PlayFabController::CallUnlockNarrativeFunction(std::string_view narrativeId,
                                                    std::string_view currencyCode, int currencyAmount,
                                                    Completion completion) {
    callPricedFunction(unlockNarrative, narrativeId, currencyCode, currencyAmount, std::move(completion));
}

// Sends the number of lives to set, not a difference, so 0 is valid. No ready backend is required,
// as the call is queued, though without an outbox entry.
void PlayFabController::CallSetCharacterLivesFunction(std::string_view characterId, int lifeCountToSet,
                                                      Completion completion) {
    constexpr std::string_view operation = "CallSetCharacterLivesFunction";
    if (refuseEmpty(operation, "characterId", characterId, completion) ||
        refuseBelow(operation, "lifeCountToSet", lifeCountToSet, 0, completion)) {
        return;
    }
    // The reply's characters are synced back, so the roster follows what the backend has stored.
    queueFunction({.operation = std::string(operation),
                   .function = "SetCharacterLives",
                   .arguments = Json::object({{"characterId", "character_" + std::string(characterId)},
                                              {"lifeCount", lifeCountToSet}}),
                   .failure = fmt::format("[PlayFabController] Setting character '{}' lives to '{}' failed.",
                                          characterId, lifeCountToSet),
                   .inventory = SyncDownOptions::CharactersOnly,
                   .completion = std::move(completion)},
                  false, {});
}

// Sends the total experience, not a gain, and works like CallSetCharacterLivesFunction in all
// else: 0 is allowed and the call waits in the in-memory queue.
void PlayFabController::CallSetCharacterXPFunction(std::string_view characterId, int xpToSet,
                                                   Completion completion) {
    constexpr std::string_view operation = "CallSetCharacterXPFunction";
    if (refuseEmpty(operation, "characterId", characterId, completion) ||
        refuseBelow(operation, "xpToSet", xpToSet, 0, completion)) {
        return;
    }
    queueFunction({.operation = std::string(operation),
                   .function = "SetCharacterXP",
                   .arguments = Json::object(
                       {{"characterId", "character_" + std::string(characterId)}, {"xp", xpToSet}}),
                   .failure = fmt::format("[PlayFabController] Setting character '{}' XP to '{}' failed.",
                                          characterId, xpToSet),
                   .inventory = SyncDownOptions::CharactersOnly,
                   .completion = std::move(completion)},
                  false, {});
}

// Although the call is queued in the end, it is refused outright when the backend is not ready.
// The item id comes without a prefix; the one for its type is added below.
void PlayFabController::CallSetCustomDataFunction(std::string_view itemId, CatalogItemType type,
                                                  const StringMap& passedValues, Completion completion) {
    constexpr std::string_view operation = "CallSetCustomDataFunction";
    if (refuseEmpty(operation, "itemId", itemId, completion) ||
        refuseUnready(
            "CallSetCustomDataFunction was called when no user was logged in, so we can't set custom "
            "data on the server",
            completion)) {
        return;
    }
    // Checked before anything is built, so no other type reaches the queue. Supporting one more
    // means widening this condition.
    if (type != CatalogItemType::Character && type != CatalogItemType::Level) {
        ZDebug::LogError(
            "[PlayFabController] CallSetCustomDataFunction was passed an item type of '{}', You "
            "cannot update the custom data of that item type becuase either it has no custom data or "
            "it's custom data is not saved in PlayFab as a standart catalog item",
            nameOf(type));
        answer(completion, false);
        return;
    }
    Json values = Json::object();
    for (const auto& [key, value] : passedValues) {
        values.set(key, value);
    }
    // The inventory is just looked for in the reply and not synced, so the local items stay as
    // they are. No currencySource is set either, which leaves the balances alone.
    queueFunction(
        {.operation = std::string(operation),
         .function = "SetCustomData",
         .arguments = Json::object({{"itemId", std::string(prefixOf(type)) + std::string(itemId)},
                                    {"type", nameOf(type)},
                                    {"passedValues", std::move(values)}}),
         .failure = fmt::format("[PlayFabController] Updating Item Custom Data '{}' failed.", itemId),
         .checkInventoryPresence = true,
         .completion = std::move(completion)},
        false, {});
}

// Sends nothing and reports success at once, before it returns, so callers that wait for the
// completion go on. The id is ignored.
void PlayFabController::CallAddAchievement(std::string_view /*achievementId*/, const Completion& completion) {
    answer(completion, true);
}

// As with CallAddAchievement, none of the values leaves the game; the completion hears true during
// the call itself.
void PlayFabController::CallAddAndUpdateAchievement(std::string_view /*achievementId*/,
                                                    float /*lastReportedProgress*/, bool /*isCollected*/,
                                                    bool /*isCompleted*/, bool /*isStarted*/,
                                                    int /*basicCounter*/, const Completion& completion) {
    answer(completion, true);
}

// Answers true without looking at the progress or the flags, so success here does not mean that
// the backend has stored them.
void PlayFabController::CallUpdateAchievement(std::string_view /*achievementId*/,
                                              float /*lastReportedProgress*/, bool /*isCollected*/,
                                              bool /*isCompleted*/, bool /*isStarted*/, int /*basicCounter*/,
                                              const Completion& completion) {
    answer(completion, true);
}
