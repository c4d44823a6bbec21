#include "backend/PlayFabController.h"

#include "backend/PlayFabLevelCompletedData.h"
#include "backend/PlayFabQueue.h"
#include "core/notifications/NotificationServer.h"
#include "platform/Platform.h"
#include "progression/wallet/WealthController.h"
#include "run/roster/CharacterSaveController.h"

/// A server function that charges a price, which the wallet has taken already, for something.
struct PricedFunction {
    std::string_view operation;
    std::string_view function;
    /// The argument that names what is bought, and the prefix of its item id; empty when nothing is named.
    std::string_view idKey;
    std::string_view prefix;
    /// Begins the line logged on failure.
    std::string_view doing;
    int lowestAmount = 1;
    ChangeSource source = ChangeSource::Unknown;
    /// What of the inventory in the reply to take; none without.
    const SyncDownOptions* inventory = nullptr;
    bool postsStarsSpent = false;
    /// What the backend is told in place of a dropped call, so that it still knows what the player has.
    enum class InPlaceOfDrop { nothing, theItem, theCharacter } inPlaceOfDrop = InPlaceOfDrop::nothing;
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
                                     .inPlaceOfDrop = PricedFunction::InPlaceOfDrop::theItem};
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
                                         .inPlaceOfDrop = PricedFunction::InPlaceOfDrop::theItem};
constexpr PricedFunction restoreCharacter{.operation = "CallRestoreCharacterFunction",
                                          .function = "RestoreCharacter",
                                          .idKey = "characterId",
                                          .prefix = "character_",
                                          .doing = "Restoring character",
                                          .source = ChangeSource::CharacterRestore,
                                          .inventory = &SyncDownOptions::CharactersOnly,
                                          .postsStarsSpent = true,
                                          .inPlaceOfDrop = PricedFunction::InPlaceOfDrop::theCharacter};
constexpr PricedFunction addLifeCharacter{.operation = "CallAddLifeCharacterFunction",
                                          .function = "AddLifeCharacter",
                                          .idKey = "characterId",
                                          .prefix = "character_",
                                          .doing = "Adding a life to character",
                                          .source = ChangeSource::CharacterLife,
                                          .inventory = &SyncDownOptions::CharactersOnly,
                                          .inPlaceOfDrop = PricedFunction::InPlaceOfDrop::theCharacter};
constexpr PricedFunction levelUpCharacter{.operation = "CallLevelUpCharacterFunction",
                                          .function = "LevelUpCharacter",
                                          .idKey = "characterId",
                                          .prefix = "character_",
                                          .doing = "Leveling up character",
                                          .source = ChangeSource::CharacterLevelUp,
                                          .inventory = &SyncDownOptions::CharactersOnly,
                                          .inPlaceOfDrop = PricedFunction::InPlaceOfDrop::theCharacter};
constexpr PricedFunction unlockNarrative{.operation = "CallUnlockNarrativeFunction",
                                         .function = "UnlockNarrative",
                                         .idKey = "narrativeId",
                                         .prefix = "narrative_",
                                         .doing = "Unlocking narrative",
                                         .source = ChangeSource::NarrativeUnlock,
                                         .inventory = &SyncDownOptions::NarrativesOnly,
                                         .inPlaceOfDrop = PricedFunction::InPlaceOfDrop::theItem};

using platform::Json;

void answer(const PlayFabController::Completion& completion, bool success) {
    if (completion) {
        completion(success);
    }
}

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
    if (value >= lowest) {
        return false;
    }
    ZDebug::LogError("[PlayFabController] {} was passed an invalid value of '{}' for '{}'", operation, value,
                     argument);
    answer(completion, false);
    return true;
}

bool refuseUnready(std::string_view message, const PlayFabController::Completion& completion) {
    if (PlayFabController::PlayfabIsVeryReady()) {
        return false;
    }
    ZDebug::LogError("[PlayFabController] {}", message);
    answer(completion, false);
    return true;
}

} // namespace

PlayFabController::Completion PlayFabController::countedAsEarning(Completion completion) {
    ++engine::service<PlayFabQueue>().pendingEarnings;
    return [answered = std::make_shared<bool>(false), completion = std::move(completion)](bool success) {
        if (!std::exchange(*answered, true)) {
            --engine::service<PlayFabQueue>().pendingEarnings;
        }
        answer(completion, success);
    };
}

namespace {

std::int64_t& chargeCount(bool sent, const Json& arguments) {
    PlayFabQueue& queue = engine::service<PlayFabQueue>();
    return (sent ? queue.chargesOnTheirWay : queue.queuedCharges)[arguments["currencyCode"].stringOr()];
}

} // namespace

void PlayFabController::releaseCharge(const FunctionCall& call) {
    if (call.price && *call.price != PriceState::counted) {
        chargeCount(*call.price == PriceState::sent, call.arguments) -=
            call.arguments["currencyAmount"].integerOr(0);
        *call.price = PriceState::counted;
    }
}

void PlayFabController::markChargeSent(const FunctionCall& call) {
    if (call.price && *call.price == PriceState::queued) {
        const std::int64_t amount = call.arguments["currencyAmount"].integerOr(0);
        chargeCount(false, call.arguments) -= amount;
        chargeCount(true, call.arguments) += amount;
        *call.price = PriceState::sent;
    }
}

void PlayFabController::runFunction(FunctionCall call) {
    auto shared = std::make_shared<FunctionCall>(std::move(call));
    markChargeSent(*shared);
    CallFunctionWithRetry(
        shared->function, shared->arguments, whileAlive([this, shared](const FunctionResult& result) {
            // The reply's balances have been charged the price.
            releaseCharge(*shared);
            applyFunctionReply(*shared, result);
        }),
        [shared](const platform::BackendError* error) {
            releaseCharge(*shared);
            ZDebug::LogError("{} Got error:\n{}", shared->failure, error ? error->report() : "");
            answer(shared->completion, false);
        });
}

void PlayFabController::applyFunctionReply(const FunctionCall& call, const FunctionResult& result) {
    ZDebug::Log("[PlayFabController] The '{}' function took {}ms to complete", result.functionName,
                result.executionMilliseconds);
    std::optional<std::string> errorText;
    if (CheckForCloudFunctionError(&result, errorText)) {
        ZDebug::LogError("{} Got error: {}", call.failure, errorText.value_or(""));
        answer(call.completion, false);
        return;
    }
    const Json& reply = result.functionResult;
    if (!reply.asObject()) {
        ZDebug::LogError("[PlayFabController] {} failed to get a value for the function result",
                         call.operation);
        answer(call.completion, false);
        return;
    }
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
    if (call.starsSpent >= 0) {
        NotificationServer::postNotification("StarsSpent", call.starsSpent);
    }
}

void PlayFabController::queueFunction(FunctionCall call, bool isEarning, ScheduledAction dropped) {
    if (isEarning) {
        call.completion = countedAsEarning(std::move(call.completion));
    }
    auto shared = std::make_shared<FunctionCall>(std::move(call));
    const engine::Action onDropped = dropped.onDropped;
    AddToPlayfabSchedule({.action = whileAlive([this, shared] { runFunction(*shared); }),
                          .kind = shared->operation,
                          .onDropped =
                              [shared, onDropped] {
                                  releaseCharge(*shared);
                                  if (onDropped) {
                                      onDropped();
                                  }
                                  answer(shared->completion, false);
                              },
                          .isPurchase = dropped.isPurchase});
}

void PlayFabController::CallCheckPlayerInventoryForUpdatesFunction(Completion completion) {
    AddToPlayfabSchedule(
        {.action = whileAlive([this, completion] {
             CallFunctionWithRetry(
                 "CheckPlayerInventoryForUpdates", Json::object(),
                 whileAlive([this, completion](const FunctionResult& result) {
                     if (const Json* inventory = result.functionResult.find("Inventory")) {
                         lastSavedInventoryArray = *inventory;
                     }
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

// Only the backend grants experience, so the report's reply updates the team as well as the level.
void PlayFabController::CallLevelCompletedFunction(const PlayFabLevelCompletedData& data,
                                                   Completion completion) {
    queueFunction({.operation = "CallLevelCompletedFunction",
                   .function = "LevelCompleted",
                   .arguments = Json::object({{"data", data.toJson()}}),
                   .failure = "[PlayFabController] Calling the 'LevelCompleted' function failed.",
                   .currencySource = ChangeSource::CollectedInLevel,
                   .currencySubId = data.LevelName,
                   .inventory = SyncDownOptions::CharactersAndLevels,
                   .completion = std::move(completion)},
                  true, {});
}

void PlayFabController::CallDoubleLevelRewardFromAdFunction(std::string_view levelId, int crystalCount,
                                                            int starCount, Completion completion) {
    constexpr std::string_view operation = "CallDoubleLevelRewardFromAdFunction";
    if (refuseEmpty(operation, "levelId", levelId, completion) ||
        refuseBelow(operation, "crystalCount", crystalCount, 0, completion) ||
        refuseBelow(operation, "starCount", starCount, 0, completion)) {
        return;
    }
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
    runFunction({.operation = std::string(operation),
                 .function = "DoubleLevelRewardFromAd",
                 .arguments = Json::object({{"crystalCount", crystalCount}, {"starCount", starCount}}),
                 .failure = "[PlayFabController] Calling the 'DoubleLevelRewardFromAd' function failed.",
                 .currencySource = ChangeSource::Ad,
                 .currencySubId = "DoubleLevelReward_" + std::string(levelId),
                 .completion = countedAsEarning(std::move(completion))});
}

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
    if (failure.empty()) {
        failure = fmt::format("[PlayFabController] {} '{}' by spending '{}' of '{}' virtual currency failed.",
                              kind.doing, id, amount, code);
    }
    // The wallet has spent the price already, and what it paid for is the player's. Should the queue drop the
    // call, the wallet's offline log charges the price instead, and the backend is given the item.
    const bool spentOffline = !PlayfabIsVeryReady();
    const std::string itemId = idKey.empty() ? std::string() : std::string(kind.prefix) + std::string(id);
    const auto chargeLater = whileAlive([this, code = std::string(code), amount, spentOffline, itemId,
                                         characterId = std::string(id), inPlace = kind.inPlaceOfDrop] {
        const auto currency = WealthController::currencyWithCode(code);
        if (const auto wallet = WealthController::instance(); wallet && currency && !spentOffline) {
            wallet->logOfflineSpend(*currency, amount);
        }
        switch (inPlace) {
        case PricedFunction::InPlaceOfDrop::nothing:
            break;
        case PricedFunction::InPlaceOfDrop::theItem:
            // Sent at once, ahead of what the drain runs next, which may well concern the item.
            runFunction(forcedUnlock(itemId, {}));
            break;
        case PricedFunction::InPlaceOfDrop::theCharacter:
            // As the player has it; queued, so it lands after what this drain sends.
            sendCharacterRecord(characterId);
            break;
        }
    });
    Json arguments = Json::object();
    if (!itemId.empty()) {
        arguments.set(idKey, itemId);
    }
    arguments.set("currencyCode", code);
    arguments.set("currencyAmount", amount);
    // A call queued out of reach is always dropped, and the offline log carries its price already.
    if (!spentOffline) {
        engine::service<PlayFabQueue>().queuedCharges[std::string(code)] += amount;
    }
    queueFunction(
        {.operation = std::string(operation),
         .function = std::string(kind.function),
         .arguments = std::move(arguments),
         .failure = std::move(failure),
         .currencySource = kind.source,
         .currencySubId = std::string(id),
         .inventory = kind.inventory ? std::optional(*kind.inventory) : std::nullopt,
         .starsSpent = kind.postsStarsSpent && code == "WS" ? amount : -1,
         .completion = std::move(completion),
         .price = std::make_shared<PriceState>(spentOffline ? PriceState::counted : PriceState::queued)},
        false, {.onDropped = chargeLater, .isPurchase = true});
}

void PlayFabController::sendCharacterRecord(std::string_view characterId) {
    const auto roster = CharacterSaveController::instance();
    const CharacterPtr character = roster ? roster->GetCharacterID(characterId) : nullptr;
    if (!character) {
        return;
    }
    SyncUpward(CatalogItemType::Character, characterId,
               {{"level", std::to_string(roster->GetCharacterLevel(character))},
                {"lives", std::to_string(roster->GetCharacterLives(character))}});
    // Custom data only ever raises experience, which a level-up spends.
    instance()->CallSetCharacterXPFunction(characterId, roster->GetCharacterXP(character), {});
}

void PlayFabController::CallUnlockLevelFunction(std::string_view levelId, std::string_view currencyCode,
                                                int currencyAmount, Completion completion) {
    callPricedFunction(unlockLevel, levelId, currencyCode, currencyAmount, std::move(completion));
}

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
    callPricedFunction(
        progressiveContinue, "ProgressiveContinue", currencyCode, currencyAmount, std::move(completion),
        fmt::format("[PlayFabController] Paying '{}' of '{}' virtual currency for the progressive "
                    "continue failed.",
                    currencyAmount, currencyCode));
}

void PlayFabController::CallAddTicketsFromAdFunction(int ticketCount, Completion completion) {
    constexpr std::string_view operation = "CallAddTicketsFromAdFunction";
    if (refuseBelow(operation, "ticketCount", ticketCount, 1, completion) ||
        refuseUnready(
            "CallAddTicketsFromAdFunction was called when no user was logged in, so we can't get free "
            "tickets",
            completion)) {
        return;
    }
    runFunction({.operation = std::string(operation),
                 .function = "AddTicketsFromAd",
                 .arguments = Json::object({{"ticketCount", ticketCount}}),
                 .failure = "[PlayFabController] Calling the 'AddTicketsFromAd' function failed.",
                 .currencySource = ChangeSource::Ad,
                 .currencySubId = "DailyLevelTickets",
                 .completion = countedAsEarning(std::move(completion))});
}

void PlayFabController::CallTryRedeemGenericRewardFunction(ChangeSource rewardSource,
                                                           std::string_view rewardId,
                                                           std::string_view rewardContents,
                                                           Completion completion) {
    constexpr std::string_view operation = "CallTryRedeemGenericRewardFunction";
    const std::string_view sourceName = [rewardSource] {
        switch (rewardSource) {
        case ChangeSource::AchievementReward:
            return "Achievement";
        case ChangeSource::DailyMissionReward:
            return "DailyMission";
        case ChangeSource::HubInteractionReward:
            return "HubInteraction";
        case ChangeSource::LevelFirstCompleteReward:
            return "LevelFirstComplete";
        case ChangeSource::WheelSpin:
            return "WheelSpin";
        default:
            return "";
        }
    }();
    if (sourceName.empty()) {
        ZDebug::LogError("[PlayFabController] CallTryRedeemGenericRewardFunction was passed a value for "
                         "'rewardSource' of '{}' which is not supported by this cloud function",
                         static_cast<int>(rewardSource));
        answer(completion, false);
        return;
    }
    if (refuseEmpty(operation, "rewardId", rewardId, completion) ||
        refuseEmpty(operation, "rewardContents", rewardContents, completion)) {
        return;
    }
    queueFunction(
        {.operation = std::string(operation),
         .function = "TryRedeemGenericReward",
         .arguments = Json::object(
             {{"rewardSource", sourceName}, {"rewardId", rewardId}, {"rewardContents", rewardContents}}),
         .failure = "[PlayFabController] Calling the 'TryRedeemGenericReward' function failed.",
         .currencySource = rewardSource,
         .currencySubId = std::string(rewardId),
         .reportMissingCurrency = false,
         .completion = std::move(completion)},
        true, {});
}

void PlayFabController::CallUnlockCharacterFunction(std::string_view characterId,
                                                    std::string_view currencyCode, int currencyAmount,
                                                    Completion completion) {
    callPricedFunction(unlockCharacter, characterId, currencyCode, currencyAmount, std::move(completion));
}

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

void PlayFabController::CallSetCharacterLivesFunction(std::string_view characterId, int lifeCountToSet,
                                                      Completion completion) {
    constexpr std::string_view operation = "CallSetCharacterLivesFunction";
    if (refuseEmpty(operation, "characterId", characterId, completion) ||
        refuseBelow(operation, "lifeCountToSet", lifeCountToSet, 0, completion)) {
        return;
    }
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

void PlayFabController::CallAddAchievement(std::string_view /*achievementId*/, const Completion& completion) {
    answer(completion, true);
}

void PlayFabController::CallAddAndUpdateAchievement(std::string_view /*achievementId*/,
                                                    float /*lastReportedProgress*/, bool /*isCollected*/,
                                                    bool /*isCompleted*/, bool /*isStarted*/,
                                                    int /*basicCounter*/, const Completion& completion) {
    answer(completion, true);
}

void PlayFabController::CallUpdateAchievement(std::string_view /*achievementId*/,
                                              float /*lastReportedProgress*/, bool /*isCollected*/,
                                              bool /*isCompleted*/, bool /*isStarted*/, int /*basicCounter*/,
                                              const Completion& completion) {
    answer(completion, true);
}
