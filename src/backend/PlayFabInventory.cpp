/*
 * Brings the player's inventory and balances from the backend into the local save controllers and
 * wallet, and sends currency changes, exchanges and local unlocks the other way. A sync checks
 * PlayfabIsVeryReady, fetches one reply, then hands its "virtualCurrency" object to the wallet and
 * its "inventory" array to the item merge, where SyncDownOptions picks the item classes. Item
 * merges wait until the FTUE is complete locally. Plain currency changes go through the PlayFab
 * schedule, while exchanges go through the durable outbox, which also makes the item merge pass
 * over items that a pending call will change.
 */
#include "backend/PlayFabController.h"

#include "core/notifications/NotificationServer.h"
#include "core/text/MathfExtensions.h"
#include "platform/Platform.h"
#include "progression/wallet/WealthController.h"
#include "run/roster/CharacterSaveController.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "ui_framework/PLSR.h"

namespace {

using platform::BackendCall;
using platform::BackendReply;
using platform::Json;

// Passed to the log as an argument by each merge here that refuses to run before the local FTUE is
// complete.
constexpr std::string_view prematureSync = "While downward syncing, the FTUE was not completed locally. This "
                                           "is a premature FTUE and we will not sync "
                                           "downward.";

// An item passes only if it belongs to one of these three classes and that class is switched on,
// so an item of some other class is dropped whatever the options say. The filter in SyncDownward
// differs: it keeps such items.
bool selected(const PlayFabJsonItem& item, SyncDownOptions options) {
    return (options.ShouldSyncCharacters && item.IsCharacterClass()) ||
           (options.ShouldSyncLevels && item.IsLevelClass()) ||
           (options.ShouldSyncNarratives && item.IsNarrativeClass());
}

/// A change that the backend makes to one balance.
struct CurrencyChange {
    // The request carries `amount` as given for both directions, so the direction lies in the
    // choice of call, and `sign` has to agree with it.
    BackendCall call;
    /// +1 or -1: the sign of the change that the game hears of.
    int sign;
    /// Of the queue's entry.
    std::string_view kind;
    // Used in the failure log, as in "Failed to remove 50 ...", while `pastVerb` serves the
    // success log.
    std::string_view verb;
    std::string_view pastVerb;
};

// The string views point at literals, so copies of these constants captured by a queued action
// stay valid however late it runs.
constexpr CurrencyChange adding{BackendCall::AddCurrency, 1, "AddCurrencyInPlayFab", "add", "added"};
constexpr CurrencyChange removing{BackendCall::SubtractCurrency, -1, "RemoveCurrencyInPlayFab", "remove",
                                  "removed"};

/// Queues the change of `amount`. The game hears "CurrencyChanged" only once the backend has made it.
void scheduleCurrencyChange(const CurrencyChange& change, int amount, std::string_view currencyId,
                            engine::Action successAction, engine::Action failureAction) {
    // The action may run long after this function has returned, so it captures copies:
    // `currencyId` is only a view of the caller's text and becomes the owned string `code`.
    PlayFabController::AddToPlayfabSchedule(
        {.action =
             [change, amount, code = std::string(currencyId), successAction, failureAction] {
                 platform::backend().send(
                     {change.call, Json::object({{"currency", code}, {"amount", amount}})},
                     [change, amount, code, successAction, failureAction](const BackendReply& reply) {
                         // A failed change ends here: the failure action runs if there is one, and
                         // neither the success action nor "CurrencyChanged" follows.
                         if (!reply.succeeded()) {
                             ZDebug::Log("Failed to {} {} {}, faced an error: {}", change.verb, amount, code,
                                         reply.error->message);
                             if (failureAction) {
                                 failureAction();
                             }
                             return;
                         }
                         ZDebug::Log("Successfully {} {} {}", change.pastVerb, amount, code);
                         if (successAction) {
                             successAction();
                         }
                         // Sent after the success action has run. The amount is signed here:
                         // removing 50 sends -1 * 50 = -50, adding 50 sends 50.
                         PLSR::Send("CurrencyChanged", {code, change.sign * amount});
                     });
             },
         .kind = std::string(change.kind)});
}

} // namespace

// `done` receives failed replies as well, so a callback has to test succeeded() before it reads
// the result.
void PlayFabController::fetchInventory(std::function<void(const BackendReply&)> done) {
    platform::backend().send({BackendCall::GetInventory}, std::move(done));
}

// Works in two passes: it first parses the whole array into valid items, then applies the selected
// ones one by one. Unlike SyncDownward it contains a failure to the item that caused it, posts a
// notification at the end, and does not send local unlocks up to the backend. The early returns
// post nothing, so a listener can't count on hearing from each call.
void PlayFabController::SyncDownwardFromInventory(const Json& inventory, SyncDownOptions options) {
    if (!inventory.asArray()) {
        ZDebug::LogWarning(
            "[PlayFabController] While downward syncing, the passed in user inventory was null");
        return;
    }
    if (!FTUECompletedLocally()) {
        ZDebug::LogWarning("[PlayFabController] {}", prematureSync);
        return;
    }
    std::vector<PlayFabJsonItem> items;
    for (const Json& entry : inventory.elements()) {
        if (entry.isNull()) {
            ZDebug::LogWarning("[PlayFabController] Null item found in user inventory");
            continue;
        }
        // The item lives only for this test and is moved into the list when valid; an invalid one
        // is dropped without a log line.
        if (PlayFabJsonItem item(entry); !item.Invalid()) {
            items.push_back(std::move(item));
        }
    }
    // Counts the items that parsed, not those the options select. A list of valid items of which
    // none is selected still goes on to the notification below.
    if (items.empty()) {
        ZDebug::LogWarning("[PlayFabController] No valid items to sync after filtering");
        return;
    }
    for (const PlayFabJsonItem& item : items) {
        if (!selected(item, options)) {
            continue;
        }
        // An exception from one item is logged and the loop goes on, so a single malformed entry
        // doesn't keep the rest of the inventory from being applied.
        try {
            ProcessInventoryItem(item, options);
        } catch (const std::exception& failure) {
            ZDebug::LogError("[PlayFabController] Error processing inventory item {}: {}",
                             item.ItemId.value_or(""), failure.what());
        }
    }
    // Means that the pass is over, not that each item was applied: it is posted even when some
    // items failed or were skipped.
    NotificationServer::postNotification("InventorySyncComplete");
}

// Applies one item to the save controller of its class. The checks run in order: usable id, no
// pending outbox call, then class and option. An item that matches neither branch changes nothing.
void PlayFabController::ProcessInventoryItem(const PlayFabJsonItem& item, SyncDownOptions options) {
    // Two ids are in play: the save controllers know the item by this shortened one, while the
    // outbox is asked about the full ItemId.
    const std::string localId = item.SubstringedItemId();
    if (localId.empty()) {
        ZDebug::LogWarning("[PlayFabController] Invalid itemId after substring");
        return;
    }
    // A call in the outbox will change it: the backend's copy is older than the player's, and the call's
    // reply brings the newer one.
    if (item.ItemId && outbox().touches(*item.ItemId)) {
        return;
    }
    if (options.ShouldSyncCharacters && item.IsCharacterClass()) {
        const PlayFabCharacterInstanceCustomData data = *item.PlayFabCharacterCustomData();
        if (const auto roster = CharacterSaveController::instance()) {
            // The backend's values are handed over without a comparison with the local ones. That
            // is why the outbox check has to come first: it keeps an older copy from replacing
            // progress still waiting to be sent.
            roster->UpdateData(localId, true, data.XP, data.Level, data.Lives);
        }
        return;
    }
    if (options.ShouldSyncLevels && item.IsLevelClass()) {
        const auto levels = LevelSaveController::instance();
        if (!levels) {
            return;
        }
        // Presence in the inventory counts as ownership, so a level still locked here is unlocked
        // before its score is written. The test keeps an already unlocked level from being
        // unlocked again on each sync.
        if (!levels->IsLevelUnlocked(localId)) {
            levels->UnlockLockNewLevel(localId);
        }
        const PlayFabLevelInstanceCustomData data = *item.PlayFabLevelCustomData();
        // The count is reduced to a completed flag: 0 gives false, 3 gives true.
        levels->UpdateLevelData(localId, data.HighScore, data.CompletedCount > 0);
    }
}

// Syncs both ways: backend items are applied locally, then local unlocks that the array doesn't
// name are requested from the backend. No exception is caught here, so one thrown by an item
// leaves the function before the unlock step, and no "InventorySyncComplete" is posted.
void PlayFabController::SyncDownward(const Json& inventory, SyncDownOptions options) {
    if (!inventory.asArray()) {
        ZDebug::LogWarning("While downward syncing, the passed in JSON array was null");
        return;
    }
    if (!FTUECompletedLocally()) {
        ZDebug::LogWarning("{}", prematureSync);
        return;
    }
    std::vector<PlayFabJsonItem> items;
    for (const Json& element : inventory.elements()) {
        PlayFabJsonItem item(element);
        // Drops an item only when it is invalid or its class is switched off. An item outside the
        // three classes stays in the list, so the list can be non-empty even with each option
        // false.
        if (item.Invalid() || (!options.ShouldSyncCharacters && item.IsCharacterClass()) ||
            (!options.ShouldSyncLevels && item.IsLevelClass()) ||
            (!options.ShouldSyncNarratives && item.IsNarrativeClass())) {
            continue;
        }
        items.push_back(std::move(item));
    }
    // Stopping on an empty list also guards the unlock step: with nothing to compare against, it
    // would take each locally unlocked character and level for one the backend lacks.
    if (items.empty()) {
        ZDebug::LogWarning(
            "While downward syncing, the passed in JSON array had no valid items to sync. Options "
            "were all false.");
        return;
    }
    applyInventoryItems(items, options);
    unlockWhatTheBackendLacks(items, options);
}

// The list may still hold narrative items and items of other classes, so it is narrowed here to
// characters and levels before ProcessInventoryItem sees them.
void PlayFabController::applyInventoryItems(const std::vector<PlayFabJsonItem>& items,
                                            SyncDownOptions options) {
    for (const PlayFabJsonItem& item : items) {
        if ((options.ShouldSyncCharacters && item.IsCharacterClass()) ||
            (options.ShouldSyncLevels && item.IsLevelClass())) {
            ProcessInventoryItem(item, options);
        }
    }
}

// Compares against the inventory as received, not against what was applied. An item passed over
// because of a pending outbox call is therefore still present here and isn't unlocked a second
// time.
void PlayFabController::unlockWhatTheBackendLacks(const std::vector<PlayFabJsonItem>& items,
                                                  SyncDownOptions options) {
    // Class and id must both match, so a level that shares its shortened id with a character
    // doesn't hide that the character is missing. Each lookup scans the whole list.
    const auto names = [&items](bool (PlayFabJsonItem::*isOfClass)() const, std::string_view id) {
        return std::ranges::any_of(items, [&](const PlayFabJsonItem& item) {
            return (item.*isOfClass)() && item.SubstringedItemId() == id;
        });
    };
    if (options.ShouldSyncCharacters) {
        // One message covers the whole batch, and it is sent only if the inventory held at least
        // one character item.
        if (std::ranges::any_of(items, &PlayFabJsonItem::IsCharacterClass)) {
            PLSR::Send("UpdateCharacterList");
        }
        if (const auto roster = CharacterSaveController::instance()) {
            for (const CharacterPtr& character : roster->charactersInOrder()) {
                // Both conditions are needed: a character that is locked locally is no evidence of
                // ownership, and one the backend already names needs no request.
                if (!names(&PlayFabJsonItem::IsCharacterClass, character->id) &&
                    roster->IsCharacterUnlocked(character)) {
                    UnlockCatalogItem(character->id, CatalogItemType::Character, {});
                }
            }
        }
    }
    if (options.ShouldSyncLevels) {
        if (const auto levels = LevelSaveController::instance()) {
            for (const LevelItem& level : levels->levelsInOrder) {
                // The same rule as for characters: unlocked here and not named by a level item
                // there.
                if (!names(&PlayFabJsonItem::IsLevelClass, level.levelId) &&
                    levels->IsLevelUnlocked(level.levelId)) {
                    UnlockCatalogItem(level.levelId, CatalogItemType::Level, {});
                }
            }
        }
    }
}

// Sends an item's custom data to the backend. The outcome is only logged, so the caller learns
// nothing of a failure.
void PlayFabController::SyncUpward(CatalogItemType type, std::string_view itemId,
                                   const StringMap& customData) {
    const auto controller = instance();
    // Without a ready backend the data is not queued by this method; the call is logged and ends.
    if (!controller || !PlayfabIsVeryReady()) {
        ZDebug::LogError(
            "[PlayFabController] SyncUpward was called when no user was logged in, so we can't sync "
            "upward");
        return;
    }
    // The id is copied into the callback because `itemId` is a view that may be gone by the time
    // the answer arrives.
    controller->CallSetCustomDataFunction(
        itemId, type, customData, [id = std::string(itemId), type](bool success) {
            if (success) {
                ZDebug::Log("[PlayFabController] SyncUpward successfully synced item '{}' of type '{}'", id,
                            nameOf(type));
            } else {
                ZDebug::LogError("[PlayFabController] SyncUpward failed to sync item '{}' of type '{}'", id,
                                 nameOf(type));
            }
        });
}

// Shared by the two forced syncs. `apply` runs only on a successful reply and receives the whole
// result, so it has to pick the part it wants, such as "inventory" or "virtualCurrency". `caller`
// is used for the log line before the fetch, which is why it needs no copy.
void PlayFabController::syncDownwardNow(std::string_view caller,
                                        std::function<void(const platform::Json& inventory)> apply) {
    if (!PlayfabIsVeryReady()) {
        ZDebug::LogError(
            "[PlayFabController] {} was called when no user was logged in, so we can't sync downward",
            caller);
        return;
    }
    // The `apply` functions passed in here capture the controller, and the reply arrives later, so
    // the callback goes through whileAlive.
    fetchInventory(whileAlive([apply = std::move(apply)](const BackendReply& reply) {
        if (!reply.succeeded()) {
            ZDebug::LogError("[PlayFabController] Failed to get user inventory. Got error:\n{}",
                             reply.error->report());
            return;
        }
        apply(reply.result);
    }));
}

void PlayFabController::ForceSyncDownwardNow() {
    syncDownwardNow("ForceSyncDownwardNow", [this](const platform::Json& inventory) {
        // The parameter is the whole reply; the array of items sits under its own "inventory" key.
        // Balances are left alone by this sync.
        SyncDownwardFromInventory(inventory["inventory"], SyncDownOptions::Default);
    });
}

void PlayFabController::GetUserInventoryAndUpdateLocalData(ChangeSource changeSource,
                                                           std::string_view changeSourceSubId,
                                                           Completion completion) {
    // The completion is told false at once here, so a caller waiting on it isn't left hanging when
    // the backend is out of reach.
    if (!PlayfabIsVeryReady()) {
        ZDebug::LogError(
            "[PlayFabController] GetUserInventoryAndUpdateLocalData was called when no user was logged "
            "in, so we can't get cloud data");
        if (completion) {
            completion(false);
        }
        return;
    }
    fetchInventory(whileAlive(
        [this, changeSource, subId = std::string(changeSourceSubId), completion](const BackendReply& reply) {
            if (!reply.succeeded()) {
                ZDebug::LogError("[PlayFabController] Failed to get user inventory. Got error:\n{}",
                                 reply.error->report());
            } else {
                // Balances go first, so the wallet has been dealt with by the time the item merge
                // posts "InventorySyncComplete".
                UpdateLocalCurrencyFromInventory(reply.result["virtualCurrency"], changeSource, subId);
                SyncDownwardFromInventory(reply.result["inventory"], SyncDownOptions::Default);
            }
            if (completion) {
                // Reports whether the fetch succeeded, not whether anything was merged. With the
                // FTUE incomplete, both merges return early and the completion still gets true.
                completion(reply.succeeded());
            }
        }));
}

// Follows the same path as GetUserInventoryAndUpdateLocalData, but merges items under
// AchievementsOnly and leaves the wallet untouched.
void PlayFabController::GetUserInventoryAndUpdateLocalAchievementData(Completion completion) {
    if (!PlayfabIsVeryReady()) {
        ZDebug::LogError(
            "[PlayFabController] GetUserInventoryAndUpdateLocalAchievementData was called when no user "
            "was logged in, so we can't get cloud data");
        if (completion) {
            completion(false);
        }
        return;
    }
    fetchInventory(whileAlive([this, completion](const BackendReply& reply) {
        if (!reply.succeeded()) {
            ZDebug::LogError("[PlayFabController] Failed to get user inventory. Got error:\n{}",
                             reply.error->report());
        } else {
            SyncDownwardFromInventory(reply.result["inventory"], SyncDownOptions::AchievementsOnly);
        }
        if (completion) {
            completion(reply.succeeded());
        }
    }));
}

// One entry is enough, but it needs both the exact class "achievement" and an object as custom
// data; an achievement without custom data doesn't count. An empty array gives false.
bool PlayFabController::CloudhasAchievementsInitialised(const Json& inventory) {
    if (!inventory.asArray()) {
        ZDebug::LogError("[PlayFabController] CloudhasAchievementsInitialised was passed a null inventory");
        return false;
    }
    return std::ranges::any_of(inventory.elements(), [](const Json& entry) {
        return entry["customData"].asObject() && entry["itemClass"].stringOr() == "achievement";
    });
}

// Currencies

void PlayFabController::UpdateLocalCurrencyFromInventory(const Json& userVirtualCurrency,
                                                         ChangeSource changeSource,
                                                         std::string_view changeSourceSubId) {
    if (!FTUECompletedLocally()) {
        ZDebug::LogWarning("{}", prematureSync);
        return;
    }
    const auto wallet = WealthController::instance();
    // A missing wallet takes the same exit, and logs the same message, as balances that aren't an
    // object.
    if (!userVirtualCurrency.asObject() || !wallet) {
        ZDebug::LogError("[PlayFabController] UpdateLocalCurrencyFromPlayFabData was passed a null value for "
                         "userVirtualCurrency");
        return;
    }
    for (const auto currency : {WealthController::Crystals, WealthController::Stars,
                                WealthController::Tickets, WealthController::Tokens}) {
        // Tests for the presence of a 32-bit integer, not for its size, so a balance of 0 is
        // written. A currency that is absent or of another type keeps its local balance without a
        // log line.
        if (const auto amount = userVirtualCurrency[WealthController::codeOf(currency)].asInt32()) {
            wallet->setFromPlayFab(currency, *amount, changeSource, changeSourceSubId);
        }
    }
}

// Differs from UpdateLocalCurrencyFromInventory in three ways: it doesn't wait for the FTUE, it
// accepts 64-bit integers and numbers written as text, and it logs values it can't use.
void PlayFabController::UpdateLocalCurrencyFromPlayFabData(const Json& userVirtualCurrency,
                                                           ChangeSource changeSource,
                                                           std::string_view changeSourceSubId) {
    const auto wallet = WealthController::instance();
    if (!userVirtualCurrency.asObject() || !wallet) {
        ZDebug::LogError("[PlayFabController] UpdateLocalCurrencyFromPlayFabData was passed a null value for "
                         "userVirtualCurrency");
        return;
    }
    for (const auto currency : {WealthController::Crystals, WealthController::Stars,
                                WealthController::Tickets, WealthController::Tokens}) {
        const std::string_view code = WealthController::codeOf(currency);
        // A lookup by pointer tells a missing currency from one sent as null. A missing one is
        // skipped; a null is skipped for tokens only, and for the other currencies reaches the
        // error at the end.
        const Json* value = userVirtualCurrency.find(code);
        // Replies of older servers carry no tokens, or null for them.
        if (!value || (currency == WealthController::Tokens && value->isNull())) {
            continue;
        }
        if (const std::int64_t* amount = value->asInteger()) {
            wallet->setFromPlayFab(currency, *amount, changeSource, changeSourceSubId);
        } else if (const std::string* textAmount = value->asString()) {
            // The fallback of -1 doubles as the mark of failure, so negative text is refused along
            // with unreadable text: "250" is stored as 250, while "-5" is logged and the balance
            // stays as it was.
            if (const std::int64_t amount = MathfExtensions::parseLong(*textAmount, -1); amount >= 0) {
                wallet->setFromPlayFab(currency, amount, changeSource, changeSourceSubId);
            } else {
                ZDebug::LogError(
                    "[PlayFabController] UpdateLocalCurrencyFromPlayFabData failed to parse a string of "
                    "'{}' for currency '{}' into a valid value",
                    *textAmount, code);
            }
        } else {
            ZDebug::LogError(
                "[PlayFabController] UpdateLocalCurrencyFromPlayFabData was passed an unexpected value "
                "type of '{}' for currency '{}'",
                value->toText(), code);
        }
    }
}

// Only queues the change; the wallet isn't written here. The caller reacts through its two actions
// or through "CurrencyChanged".
void PlayFabController::AddCurrencyInPlayFab(int amount, std::string_view currencyId,
                                             engine::Action successAction, engine::Action failureAction) {
    scheduleCurrencyChange(adding, amount, currencyId, std::move(successAction), std::move(failureAction));
}

// Takes the amount to remove as a positive number, since `removing` supplies the minus for the
// message.
void PlayFabController::RemoveCurrencyInPlayFab(int amount, std::string_view currencyId,
                                                engine::Action successAction, engine::Action failureAction) {
    scheduleCurrencyChange(removing, amount, currencyId, std::move(successAction), std::move(failureAction));
}

void PlayFabController::ForceSyncMoneyDownwardNow() {
    syncDownwardNow("ForceSyncMoneyDownwardNow", [this](const platform::Json& inventory) {
        // Touches balances only. The name is passed on as the sub-id, which tells the wallet what
        // caused the change.
        UpdateLocalCurrencyFromInventory(inventory["virtualCurrency"], ChangeSource::Unknown,
                                         "ForceSyncMoneyDownwardNow");
    });
}

// Failure is reported as soon as it is known, success only after the follow-up fetch has ended, so
// `completion(true)` comes later than the trade itself.
void PlayFabController::CallExchangeCurrency(std::string_view exchangeItemId, Completion completion) {
    const std::string id(exchangeItemId);
    // Out of reach nothing is traded: the backend alone carries an exchange out, and one queued now would
    // only be dropped once it is reached again. The player hears at once that the backend is out of reach.
    if (!PlayfabIsVeryReady()) {
        ZDebug::LogWarning(
            "[PlayFabController] Exchange currency '{}' waits for the backend, which is out of "
            "reach",
            id);
        if (completion) {
            completion(false);
        }
        return;
    }
    // In reach, the exchange is kept in the outbox until it is answered. Were its answer lost to a quit, the
    // next start would find the backend's balances traded and the wallet's not, and would push the price
    // back up as the wallet's own surplus.
    FunctionCall call = exchangeCall(id);
    // Set before the call is moved into the queue below, since `call` can't be relied on after
    // that. A refused exchange triggers no fetch.
    call.completion = whileAlive([this, id, completion](bool succeeded) {
        if (!succeeded) {
            if (completion) {
                completion(false);
            }
            return;
        }
        // Traded, and the reply's balances are the wallet's: the fetch after it only brings the rest up to
        // date, and the trade stands whether or not it is answered.
        PLSR::DoIn(1, whileAlive([this, id, completion] {
                       // The exchange id goes along as the sub-id, so the wallet can tie the new
                       // balances to this trade. The fetch's own result is ignored on purpose by
                       // the unnamed bool.
                       GetUserInventoryAndUpdateLocalData(ChangeSource::CurrencyExchange, id,
                                                          [completion](bool) {
                                                              if (completion) {
                                                                  completion(true);
                                                              }
                                                          });
                   }))
            .ownedBy(*this);
    });
    queueDurably(std::move(call), true);
}
