/*
 * Turns replies from the backend into local state: shop items, remote configuration commands, the
 * daily level cache, leaderboard rows and currency balances. Requests are asynchronous, so results
 * arrive through completion callbacks; a refused precondition is answered at once or, for the
 * daily level, put on a schedule. The remote config and leaderboard calls share a pattern: check
 * the arguments and login, call the cloud function, test the reply for an error, read its fields,
 * then pass the whole reply to CheckIfShouldUpdateShopCatalogue before completing. That last step
 * lets an ordinary reply trigger a catalogue download when its economy timestamp is newer than
 * lastEconomyUpdateTime.
 */
#include "backend/PlayFabController.h"

#include "core/config/BuildTimeConfigs.h"
#include "core/config/CommandDispatch.h"
#include "platform/Platform.h"
#include "progression/economy/EconomyController.h"
#include "state/time/CloudTime.h"

namespace {

using platform::BackendCall;
using platform::BackendReply;
using platform::Json;

/// Whether a leaderboard function may be called: it needs the board's id and a player who is logged in.
/// `caller` names the caller in the log.
bool canCallLeaderboard(std::string_view leaderboardId, std::string_view caller) {
    if (leaderboardId.empty()) {
        ZDebug::LogError("[PlayFabController] {} was passed a null or empty value for 'leaderboardId'",
                         caller);
        return false;
    }
    // Tested after the id, so a call with both problems logs only the empty id. Callers must still
    // run their own completion when false comes back, since nothing here does.
    if (!PlayFabController::PlayfabIsVeryReady()) {
        ZDebug::LogError(
            "[PlayFabController] {} was called when no user was logged in, so we can't post a new high score",
            caller);
        return false;
    }
    return true;
}

/// The reply of `function`, which `caller` called; null, and logged, when the function refused or its reply
/// is not an object.
const Json* objectReply(const PlayFabController::FunctionResult& result, std::string_view function,
                        std::string_view caller) {
    ZDebug::Log("[PlayFabController] The '{}' function took {}ms to complete", result.functionName,
                result.executionMilliseconds);
    std::optional<std::string> errorText;
    // A call can reach the cloud and still carry an error raised by the function itself, so a
    // delivered reply has to be tested before its result is read.
    if (PlayFabController::CheckForCloudFunctionError(&result, errorText)) {
        ZDebug::LogError("[PlayFabController] Calling the '{}' function failed. Got error: {}", function,
                         errorText.value_or(""));
        return nullptr;
    }
    if (!result.functionResult.asObject()) {
        ZDebug::LogError("[PlayFabController] {} failed to get a value for the function result", caller);
        return nullptr;
    }
    // The pointer refers into `result` and is valid only as long as that object lives. The callers
    // use it inside the callback that received the result and keep no copy of it.
    return &result.functionResult;
}

// Handles calls that failed as a whole, where there is no function result to inspect. A null error
// is accepted and logged with empty text.
void logFunctionFailure(std::string_view function, const platform::BackendError* error) {
    ZDebug::LogError("[PlayFabController] Calling the '{}' function failed. Got error:\n{}", function,
                     error ? error->report() : "");
}

} // namespace

// Catalogue

void PlayFabController::CheckIfShouldUpdateShopCatalogue(const Json* resultObject) {
    if (!resultObject) {
        ZDebug::LogError(
            "[PlayFabController] ProcessStandardCloudFunctionResultObjects was passed a null value for "
            "resultObject");
        return;
    }
    // A missing or non-integer timestamp becomes 0, which the next check rejects together with
    // negative values, so a reply without the field never starts a download.
    const std::int64_t time = (*resultObject)["LastEconomyUpdateTime"].integerOr(0);
    if (time <= 0) {
        ZDebug::LogError(
            "[PlayFabController] ProcessStandardCloudFunctionResultObjects failed to get a value for "
            "'LastEconomyUpdateTime' from the function result");
        return;
    }
    // Only a strictly newer time goes on. With 100 stored, a reply carrying 100 or 99 stops here,
    // while 101 starts a download.
    if (lastEconomyUpdateTime >= time) {
        return;
    }
    ZDebug::Log(
        "[PlayFabController] ProcessStandardCloudFunctionResultObjects found that the cloud has a more "
        "recent copy of the economy data than what we have locally, so going to update our local copy");
    // Stored before the request is sent, not when the catalogue arrives. Several function replies
    // may carry the same time while the download is still running, and this makes the later ones
    // stop at the comparison above instead of each requesting the catalogue again.
    lastEconomyUpdateTime = time;
    platform::backend().send({BackendCall::GetCatalog}, whileAlive([this](const BackendReply& reply) {
                                 if (!reply.succeeded()) {
                                     ZDebug::LogError(
                                         "[PlayFabController] Failed to get latest economy data. Got "
                                         "error:\n{}",
                                         reply.error->report());
                                     return;
                                 }
                                 UpdateShopBundleConfigFromPlayFabData(reply.result["catalog"]);
                             }));
}

// Walks the catalogue and hands shop bundle entries to the economy controller. A malformed entry
// is logged and skipped, so one bad entry doesn't keep the following ones from being applied.
// Items already applied stay applied; there is no rollback.
void PlayFabController::UpdateShopBundleConfigFromPlayFabData(const Json& catalog) {
    if (!catalog.asArray()) {
        ZDebug::LogError("[PlayFabController] UpdateShopBundleConfigFromPlayFabData was passed no catalogue");
        return;
    }
    const auto economy = EconomyController::instance();
    for (const Json& entry : catalog.elements()) {
        if (!entry.asObject() || !entry["itemClass"].asString()) {
            ZDebug::LogError(
                "[PlayFabController] UpdateShopBundleConfigFromPlayFabData skipped an entry without a "
                "class: {}",
                entry.toText());
            continue;
        }
        // Entries of other classes are expected in the catalogue, so they are passed over without
        // a log line, unlike the malformed ones.
        if (entry["itemClass"].stringOr() != platform::shopBundleItemClass) {
            continue;
        }
        // The item definition is itself JSON text held in a string field of the entry, which is
        // why it needs a second parse below rather than direct field access.
        const std::string data = entry["customData"].stringOr();
        if (data.empty()) {
            ZDebug::LogError(
                "[PlayFabController] UpdateShopBundleConfigFromPlayFabData found no custom data: {}",
                entry.toText());
            continue;
        }
        const std::optional<EconomyItem> item = EconomyItem::fromJson(data);
        if (!item || item->itemID.empty()) {
            ZDebug::LogError(
                "[PlayFabController] UpdateShopBundleConfigFromPlayFabData cannot read a shop item "
                "from {}",
                data);
            continue;
        }
        // The null test comes after parsing, so bad entries are still logged when there is no
        // economy controller to receive the good ones.
        if (!economy) {
            continue;
        }
        // Only the exact text "consumable" selects the consumable path. Any other purchase type,
        // including an empty one, is handled as durable.
        if (item->purchaseType == "consumable") {
            economy->updateConsumableItem(*item, false);
        } else {
            economy->updateDurableItem(*item, false);
        }
    }
}

// Builds the catalogue id by putting the prefix for the item type in front of `itemID`, so callers
// pass the id without that prefix. An empty id is refused before anything is queued, and the
// completion, which may be empty, then gets false immediately.
void PlayFabController::UnlockCatalogItem(std::string_view itemID, CatalogItemType itemType,
                                          Completion completion) {
    if (itemID.empty()) {
        ZDebug::LogError(
            "[PlayFabController] CallForceUnlockCatalogItem was passed a null or empty value for "
            "'itemID'");
        if (completion) {
            completion(false);
        }
        return;
    }
    queueFunction(forcedUnlock(std::string(prefixOf(itemType)) + std::string(itemID), std::move(completion)),
                  false, {});
}

// Describes the unlock call as data and sends nothing; UnlockCatalogItem queues it. `itemId` must
// already carry its type prefix.
PlayFabController::FunctionCall PlayFabController::forcedUnlock(std::string itemId, Completion completion) {
    // Formatted first because `itemId` is moved into the arguments below and can't be relied on
    // for the message afterwards.
    std::string failure = fmt::format("[PlayFabController] Force Unlocking item '{}' failed.", itemId);
    return {.operation = "CallForceUnlockCatalogItem",
            .function = "UnlockCatalogItem_Forced",
            .arguments = Json::object({{"itemId", std::move(itemId)}}),
            .failure = std::move(failure),
            .inventory = SyncDownOptions::Default,
            .completion = std::move(completion)};
}

// Downloads the catalogue on each call and looks the item up in the reply, without using a local
// copy. The id and version are copied into the callback because the views passed in may no longer
// be valid when the reply arrives.
void PlayFabController::GetItemPrice(std::string_view itemId, std::string_view catalogVersion,
                                     std::function<void(unsigned, std::string_view)> onPriceRetrieved) {
    platform::backend().send({BackendCall::GetCatalog}, [id = std::string(itemId),
                                                         version = std::string(catalogVersion),
                                                         onPriceRetrieved](const BackendReply& reply) {
        if (!reply.succeeded()) {
            ZDebug::LogError("Failed to get catalog items: {}", reply.error->message);
            return;
        }
        for (const Json& item : reply.result["catalog"].elements()) {
            if (item["itemId"].stringOr() != id) {
                continue;
            }
            const Json& prices = item["prices"];
            // An item with no prices at all is reported as price 0 with an empty currency code.
            if (prices.members().empty()) {
                onPriceRetrieved(0, {});
                return;
            }
            // The order of this list decides which currency wins when an item has several prices,
            // whatever order the catalogue uses. With TK at 5 and WS at 300, the callback gets 300
            // and "WS", because WS is tried before TK.
            for (const std::string_view code : {"CR", "WS", "TI", "TK"}) {
                if (const Json* price = prices.find(code)) {
                    onPriceRetrieved(static_cast<unsigned>(price->integerOr(0)), code);
                    return;
                }
            }
            return;
        }
        ZDebug::LogError("Item {} not found in catalog {}.", id, version);
    });
}

// Remote configuration

void PlayFabController::CheckRemoteConfigUpdateTimes(std::string_view remoteConfigUpdateTimesData) {
    if (remoteConfigUpdateTimesData.empty()) {
        ZDebug::LogError(
            "[PlayFabController] CheckRemoteConfigUpdateTimes was passed a null or empty value for "
            "'remoteConfigUpdateTimesData'");
        return;
    }
    const std::optional<Json> times = Json::parse(remoteConfigUpdateTimesData);
    // Checks every value up front because the comparison further down dereferences asInteger()
    // without a null test. One non-integer value rejects the whole map, even if it belongs to
    // another version. An empty object passes and then simply has no entry for this version.
    const bool isMapOfTimes =
        times && times->asObject() && std::ranges::all_of(times->members(), [](const auto& member) {
            return member.second.asInteger() != nullptr;
        });
    if (!isMapOfTimes) {
        ZDebug::LogError(
            "[PlayFabController] CheckRemoteConfigUpdateTimes failed to convert JSON data '{}' to a "
            "valid Dictionary<string, long>",
            remoteConfigUpdateTimesData);
        return;
    }
    const std::string version = Gen::Vantry::BuildTimeConfigs::configForKey("bundleVersion");
    const Json* time = times->find(version);
    // Configuration is fetched only if this build's version is listed with a positive time later
    // than bundledConfigUpdateTime. With a bundled time of 500, an entry of 500 does nothing and
    // 501 triggers the fetch.
    if (!time || *time->asInteger() < 1 || bundledConfigUpdateTime >= *time->asInteger()) {
        return;
    }
    CallGetRemoteConfigFunction(version, [](bool success,
                                            const std::optional<std::vector<std::string>>& rows) {
        // Both tests are needed: the call reports success with no rows when the reply lacks
        // 'RemoteConfig'.
        if (!success || !rows) {
            return;
        }
        // Taken by value because the row is edited before it is run, while the list is const. Rows
        // run in the order in which the reply lists them.
        for (std::string row : *rows) {
            // Replaces the two characters backslash and t with one real tab. For a, backslash, t,
            // b, the match is at index 1, the row shrinks from four characters to three, and the
            // search resumes at index 2, just past the new tab.
            for (std::size_t at = row.find("\\t"); at != std::string::npos; at = row.find("\\t", at + 1)) {
                row.replace(at, 2, "\t");
            }
            ZDebug::Log("PlayFabController] Got remote config entry: {}", row);
            CommandDispatch::dispatcher().runCommand(row);
        }
    });
}

// `completion` is called without a null test, so it must be set. It can run before this method
// returns, when the version is empty or no user is logged in; otherwise it runs from one of the
// two callbacks.
void PlayFabController::CallGetRemoteConfigFunction(
    std::string_view gameVersion,
    std::function<void(bool, const std::optional<std::vector<std::string>>&)> completion) {
    if (gameVersion.empty()) {
        ZDebug::LogError(
            "[PlayFabController] CallGetRemoteConfigFunction was passed a null or empty value for "
            "'gameVersion'");
        completion(false, std::nullopt);
        return;
    }
    if (!IsLoggedIn()) {
        ZDebug::LogError(
            "[PlayFabController] CallGetRemoteConfigFunction was called when no user was logged in, "
            "so we can't get remote config");
        completion(false, std::nullopt);
        return;
    }
    // An owned copy, since the callbacks outlive this method and `gameVersion` is only a view.
    const std::string version(gameVersion);
    CallFunctionWithRetry(
        "GetRemoteConfig", Json::object({{"gameVersion", version}}),
        whileAlive([this, version, completion](const FunctionResult& result) {
            ZDebug::Log("[PlayFabController] The '{}' function took {}ms to complete", result.functionName,
                        result.executionMilliseconds);
            std::optional<std::string> errorText;
            if (CheckForCloudFunctionError(&result, errorText)) {
                ZDebug::LogError(
                    "[PlayFabController] Getting remote config for game version '{}' failed. Got "
                    "error: {}",
                    version, errorText.value_or(""));
                completion(false, std::nullopt);
                return;
            }
            if (!result.functionResult.asObject()) {
                ZDebug::LogError(
                    "[PlayFabController] CallGetRemoteConfigFunction failed to get a value for the "
                    "function result");
                completion(false, std::nullopt);
                return;
            }
            // Stays without a value when the key is missing, which callers can tell apart from a
            // configuration that is present but has no rows. Both cases complete with success.
            std::optional<std::vector<std::string>> rows;
            if (const Json* config = result.functionResult.find("RemoteConfig")) {
                rows.emplace();
                for (const Json& row : config->elements()) {
                    rows->push_back(row.stringOr());
                }
            } else {
                ZDebug::LogError("[PlayFabController] CallGetRemoteConfigFunction failed to get a value for "
                                 "'RemoteConfig' from the function result");
            }
            CheckIfShouldUpdateShopCatalogue(&result.functionResult);
            completion(true, rows);
        }),
        [version, completion](const platform::BackendError* error) {
            ZDebug::LogError(
                "[PlayFabController] Getting remote config for game version '{}' failed. Got error:\n{}",
                version, error ? error->report() : "");
            completion(false, std::nullopt);
        });
}

// Daily level and leaderboards

void PlayFabController::SetDailyLevelDataCache(std::string_view dataString) {
    if (dataString.empty()) {
        ZDebug::Log(
            "[PlayFabController] SetDailyLevelDataCache was passed a null or empty value for dataString");
        return;
    }
    // Text that can't be read leaves the previous cache and its update time untouched.
    const std::optional<PlayFabDailyLevelData> data = PlayFabDailyLevelData::read(dataString);
    if (!data) {
        ZDebug::LogError("[PlayFabController] SetDailyLevelDataCache failed to deserialize '{}' to a valid "
                         "PlayFabDailyLevelData. Got a null result",
                         dataString);
        return;
    }
    SetDailyLevelDataCache(*data);
}

// The data and its time of storage are set together because NeedsToRefreshDailyLevelDataCache
// judges the one by the other.
void PlayFabController::SetDailyLevelDataCache(const PlayFabDailyLevelData& data) {
    dailyLevelDataCache = data;
    dailyLevelDataCacheUpdateTime = platform::clock().utcNow();
}

bool PlayFabController::NeedsToRefreshDailyLevelDataCache() const {
    // The null test must come first, as the second operand dereferences the cache. The level
    // counts as over only once its remaining time is negative; exactly 0 seconds left doesn't
    // force a refresh here.
    if (!dailyLevelDataCache ||
        dailyLevelDataCache->GetTimeRemainingForCurrentDailyLevel().totalSeconds() < 0) {
        return true;
    }
    const platform::DateTime now = platform::clock().utcNow();
    if (now.day() == dailyLevelDataCacheUpdateTime.day()) {
        return false;
    }
    return now.hour() != dailyLevelDataCacheUpdateTime.hour();
}

// Answers from the cache when it is fresh enough, so `completion` may run before this method
// returns. Otherwise it runs after the title data has arrived.
void PlayFabController::GetCurrentDailyLevelData(
    std::function<void(const std::optional<PlayFabDailyLevelData>&)> completion) {
    if (!PlayfabIsVeryReady()) {
        // Schedules this same method again instead of failing, so the request starts from the top
        // later and looks at the cache afresh at that time.
        AddToPlayfabSchedule(
            {.action = whileAlive([this, completion] { GetCurrentDailyLevelData(completion); }),
             .kind = "GetCurrentDailyLevelData"});
        return;
    }
    if (!NeedsToRefreshDailyLevelDataCache()) {
        completion(dailyLevelDataCache);
        return;
    }
    platform::backend().send(
        {BackendCall::GetTitleData}, whileAlive([this, completion](const BackendReply& reply) {
            if (!reply.succeeded()) {
                ZDebug::LogError("[PlayFabController] Getting daily level data failed. Got "
                                 "error:\n{}",
                                 reply.error->report());
                // A failed request yields no value, even if an older cached level exists; the
                // cache itself isn't cleared.
                completion(std::nullopt);
                return;
            }
            if (!reply.result["data"].asObject()) {
                ZDebug::Log("[PlayFabController] GetCurrentDailyLevelData got null title data");
            } else if (const Json* daily = reply.result["data"].find("DailyLevel")) {
                SetDailyLevelDataCache(daily->stringOr());
            } else {
                ZDebug::Log("[PlayFabController] GetCurrentDailyLevelData failed to find an "
                            "entry for key 'DailyLevel' within title data");
            }
            // Reads the cache rather than the reply, so this point is shared by all outcomes of a
            // delivered reply. If the entry was missing or unreadable, the caller gets whatever
            // was cached before, which may be no value.
            completion(dailyLevelDataCache);
        }));
}

// Converts the raw rows of the "DailyLevel" board into display entries with positions. The
// completion gets no value when the scores couldn't be fetched, and an empty list when the call
// succeeded without rows.
void PlayFabController::GetDailyHighScores(
    std::function<void(const std::optional<std::vector<PlayFabLeaderboardEntry>>&)> completion) {
    if (!PlayfabIsVeryReady()) {
        ZDebug::LogWarning(
            "[PlayFabController] GetDailyHighScores was called when no user was logged in, so we "
            "can't get the daily high scores");
        completion(std::nullopt);
        return;
    }
    CallGetLeaderboardFunction(
        "DailyLevel",
        [completion](bool success, const std::optional<std::vector<LeaderboardScoreFromCloud>>& rows) {
            if (!success) {
                completion(std::nullopt);
                return;
            }
            std::vector<PlayFabLeaderboardEntry> entries;
            // Starts at -1 so that the first row moves it to 0; positions are zero-based.
            int position = -1;
            int previous = std::numeric_limits<int>::min();
            for (const LeaderboardScoreFromCloud& row :
                 rows.value_or(std::vector<LeaderboardScoreFromCloud>{})) {
                // Equal neighbouring scores share a position and the next score takes the
                // following number, with no gap: 50, 50, 40 gives 0, 0, 1. Only the previous row
                // is compared, so equal scores must be adjacent in the reply; 50, 40, 50 would
                // give 0, 1, 2. The empty test covers a first score equal to the minimum int,
                // which would otherwise match `previous` and leave the position at -1.
                if (row.Score != previous || entries.empty()) {
                    ++position;
                }
                previous = row.Score;
                entries.push_back(
                    {.LeaderboardPosition = position,
                     .Score = row.Score,
                     .PlayerDisplayName = row.PlayerDisplayName,
                     .IsCurrentPlayer = row.PlayerPlayFabMasterId == platform::backend().playerId()});
            }
            completion(entries);
        });
}

// Completes with success once a usable reply object arrives, even if it holds no readable board;
// the rows then have no value. Callers must therefore check the rows separately from the success
// flag.
void PlayFabController::CallGetLeaderboardFunction(
    std::string_view leaderboardId,
    std::function<void(bool, const std::optional<std::vector<LeaderboardScoreFromCloud>>&)> completion) {
    if (!canCallLeaderboard(leaderboardId, "CallGetLeaderboardFunction")) {
        completion(false, std::nullopt);
        return;
    }
    CallFunctionWithRetry(
        "GetLeaderboard", Json::object({{"leaderboardId", leaderboardId}}),
        whileAlive([this, completion](const FunctionResult& result) {
            const Json* replied = objectReply(result, "GetLeaderboard", "CallGetLeaderboardFunction");
            if (!replied) {
                completion(false, std::nullopt);
                return;
            }
            const Json& reply = *replied;
            std::optional<std::vector<LeaderboardScoreFromCloud>> rows;
            if (const Json* board = reply.find("Leaderboard")) {
                // An empty array still creates the list, so it yields zero rows, whereas a value
                // of another type leaves `rows` without a value.
                if (board->asArray()) {
                    rows.emplace();
                    for (const Json& row : board->elements()) {
                        // Fields are read leniently: a row without a usable 32-bit score is kept
                        // with score 0 rather than dropped.
                        rows->push_back({.PlayerPlayFabMasterId = row["PlayerPlayFabMasterId"].stringOr(),
                                         .PlayerDisplayName = row["PlayerDisplayName"].stringOr(),
                                         .Score = row["Score"].asInt32().value_or(0)});
                    }
                }
            } else {
                ZDebug::LogError("[PlayFabController] CallGetLeaderboardFunction failed to get a value for "
                                 "'Leaderboard' from the function result");
            }
            if (!reply.find("LeaderboardGroup")) {
                ZDebug::LogError("[PlayFabController] CallGetLeaderboardFunction failed to get a value for "
                                 "'LeaderboardGroup' from the function result");
            }
            CheckIfShouldUpdateShopCatalogue(&reply);
            completion(true, rows);
        }),
        [completion](const platform::BackendError* error) {
            logFunctionFailure("GetLeaderboard", error);
            completion(false, std::nullopt);
        });
}

// Redeems the reward for one board, applies any returned balances and then reports the reward. As
// with the leaderboard call, success with no reward is possible, when the reply contains none.
void PlayFabController::CallTryRedeemLeaderboardRewardFunction(
    std::string_view leaderboardId,
    std::function<void(bool, const std::optional<LeaderboardRewardForGame>&)> completion) {
    if (!canCallLeaderboard(leaderboardId, "CallTryRedeemLeaderboardRewardFunction")) {
        completion(false, std::nullopt);
        return;
    }
    const std::string id(leaderboardId);
    // Created only after the precondition check has passed and before the call is sent, so a
    // refused call never creates it. Both callbacks hold a copy and run it as their first step.
    const Completion counted = countedAsEarning({});
    CallFunctionWithRetry(
        "TryRedeemLeaderboardReward", Json::object({{"leaderboardId", id}}),
        whileAlive([this, id, completion, counted](const FunctionResult& result) {
            // Runs before the reply is examined, so it gets true even when the function reports an
            // error. Only a failure of the call itself, in the other callback, passes false.
            counted(true);
            const Json* replied =
                objectReply(result, "TryRedeemLeaderboardReward", "CallTryRedeemLeaderboardRewardFunction");
            if (!replied) {
                completion(false, std::nullopt);
                return;
            }
            const Json& reply = *replied;
            std::optional<LeaderboardRewardForGame> reward;
            if (const Json* found = reply.find("LeaderboardReward")) {
                if (found->asObject()) {
                    reward = LeaderboardRewardForGame::read(*found);
                }
            } else {
                ZDebug::LogError(
                    "[PlayFabController] CallTryRedeemLeaderboardRewardFunction failed to get a value "
                    "for 'Leaderboard' from the function result");
            }
            // Balances are applied independently of whether a reward was read, and before the
            // completion runs, so the update has already been issued when the caller reacts. The
            // board id is passed along with the change source.
            if (const Json* balances = reply.find("VirtualCurrency"); balances && balances->asObject()) {
                UpdateLocalCurrencyFromPlayFabData(*balances, ChangeSource::LeaderboardReward, id);
            }
            CheckIfShouldUpdateShopCatalogue(&reply);
            completion(true, reward);
        }),
        [completion, counted](const platform::BackendError* error) {
            counted(false);
            logFunctionFailure("TryRedeemLeaderboardReward", error);
            completion(false, std::nullopt);
        });
}
