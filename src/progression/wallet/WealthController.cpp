#include "progression/wallet/WealthController.h"

#include "backend/PlayFabController.h"
#include "core/notifications/NotificationServer.h"
#include "state/store/GameStateController.h"
#include "state/values/GameStateHash.h"
#include "state/values/GameStateList.h"
#include "ui_framework/PLSR.h"

namespace {

struct CurrencyNames {
    std::string_view didChange;
    std::string_view offlineLogKey;
};

/// By `WealthController::Currency`.
constexpr CurrencyNames currencyNames[] = {
    {"CrystalCountDidChange", "OfflineSpentCrystals"},
    {"StarCountDidChange", "OfflineSpentStars"},
    {"TicketCountDidChange", "OfflineSpentTickets"},
    {"TokenCountDidChange", "OfflineSpentTokens"},
};

/// Notes what the backend has yet to be told.
void logOfflineSpend(std::string_view key, std::int64_t amount) {
    GameStateHash log("PlayfabCurrencyLog");
    log.setValueForKey(key, amount + log.intForKey(key));
    log.save();
    GameStateController::save();
}

} // namespace

void WealthController::setBalance(Currency currency, std::int64_t balance) {
    balances[currency] = balance;
    if (currency != Tokens) {
        PLSR::Send("CurrencyUpdate");
    }
}

bool WealthController::spend(Currency currency, std::int64_t amount) {
    if (balances[currency] < amount) {
        return false;
    }
    setBalance(currency, balances[currency] - amount);
    saveState();
    NotificationServer::postNotification(currencyNames[currency].didChange, balances[currency]);
    if (!PlayFabController::PlayfabIsVeryReady()) {
        logOfflineSpend(currencyNames[currency].offlineLogKey, amount);
    }
    return true;
}

void WealthController::AddLocalValues(int crystals, int stars, int tickets, int tokens) {
    setBalance(Crystals, crystalCount() + crystals);
    setBalance(Stars, starCount() + stars);
    setBalance(Tickets, ticketCount() + tickets);
    setBalance(Tokens, tokenCount() + tokens);
    PLSR::Send("AllCurrenciesChanged");
    saveState();
}

void WealthController::loadState() {
    GameStateList saved{std::string(gameStateKey)};
    isLoaded = true;
    for (const Currency currency : {Crystals, Stars, Tickets, Tokens}) {
        setBalance(currency, saved.nextLong());
    }
}

void WealthController::saveState() const {
    if (!isLoaded) {
        return;
    }
    GameStateList saved{std::string(gameStateKey)};
    saved.reset();
    for (const std::int64_t balance : balances) {
        saved.pushState(balance);
    }
    saved.save();
}

void WealthController::clearState() {
    if (isLoaded) {
        GameStateController::removePlayerKey(gameStateKey);
        loadState();
    }
}

void WealthControllerBooter::bootstrap(engine::Action completion) {
    ZDebug::LogBlue("[WealthControllerBooter] Running WealthController boot script...");
    WealthController::instance()->loadState();
    completion();
}
