#include "progression/wallet/WealthController.h"

#include "backend/PlayFabController.h"
#include "core/notifications/NotificationServer.h"
#include "core/text/MathfExtensions.h"
#include "core/text/Text.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "state/store/GameStateController.h"
#include "state/values/GameStateHash.h"
#include "state/values/GameStateList.h"
#include "ui_framework/PLSR.h"

namespace {

using Currency = WealthController::Currency;

struct CurrencyRow {
    std::string_view code;
    std::string_view didChange;
    std::string_view offlineLogKey;
    std::string_view awardName;
    analytics::ResourceCurrency analyticsCurrency;
};

/// By `WealthController::Currency`.
constexpr CurrencyRow currencies[] = {
    {"CR", "CrystalCountDidChange", "OfflineSpentCrystals", "crystals",
     analytics::ResourceCurrency::Crystals},
    {"WS", "StarCountDidChange", "OfflineSpentStars", "stars", analytics::ResourceCurrency::Stars},
    {"TI", "TicketCountDidChange", "OfflineSpentTickets", "tickets", analytics::ResourceCurrency::Tickets},
    {"TK", "TokenCountDidChange", "OfflineSpentTokens", "tokens", analytics::ResourceCurrency::Tokens},
};

constexpr Currency allCurrencies[] = {WealthController::Crystals, WealthController::Stars,
                                      WealthController::Tickets, WealthController::Tokens};

int offlineSpent(Currency currency) {
    return GameStateHash(std::string(WealthController::offlineLogKey))
        .intForKey(currencies[currency].offlineLogKey);
}

void setOfflineSpent(Currency currency, std::int64_t amount) {
    GameStateHash log{std::string(WealthController::offlineLogKey)};
    log.setValueForKey(currencies[currency].offlineLogKey, amount);
    log.save();
    GameStateController::save();
}

/// Agreement leaves nothing to charge: a log that stayed behind would later swallow a reward.
void clearOfflineSpent(Currency currency) {
    if (offlineSpent(currency) != 0) {
        setOfflineSpent(currency, 0);
    }
}

bool isTrusted(Currency currency, ChangeSource source) {
    if (currency != WealthController::Tokens) {
        return WealthController::ChangeSourceIsPurchase(source);
    }
    switch (source) {
    case ChangeSource::CharacterUnlock:
    case ChangeSource::CharacterLife:
    case ChangeSource::CharacterLevelUp:
    case ChangeSource::NarrativeUnlock:
    case ChangeSource::LevelUnlock:
    case ChangeSource::WheelSpin:
        return true;
    default:
        return false;
    }
}

/// Whose balances the backend reports; empty when nobody is logged in.
std::string currentPlayer() {
    const auto backend = PlayFabController::instance();
    return backend && backend->IsLoggedIn() ? backend->GetPlayerId() : std::string();
}

int clampToInt(std::int64_t amount) {
    return static_cast<int>(
        std::clamp<std::int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

std::string_view WealthController::codeOf(Currency currency) {
    return currencies[currency].code;
}

std::optional<WealthController::Currency> WealthController::currencyWithCode(std::string_view code) {
    for (const Currency currency : allCurrencies) {
        if (currencies[currency].code == code) {
            return currency;
        }
    }
    return std::nullopt;
}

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
    NotificationServer::postNotification(currencies[currency].didChange, balances[currency]);
    if (!PlayFabController::PlayfabIsVeryReady()) {
        logOfflineSpend(currency, amount);
    }
    return true;
}

void WealthController::award(Currency currency, std::int64_t amount) {
    setBalance(currency, balances[currency] + amount);
    saveState();
    NotificationServer::postNotification(currencies[currency].didChange, balances[currency]);
    const int earned = clampToInt(amount);
    switch (currency) {
    case Crystals:
        MirelayAnalyticsController::logCrystalsCollectedThroughGameplay(earned, balances[currency]);
        break;
    case Stars:
        MirelayAnalyticsController::logStarsCollectedThroughGameplay(earned, balances[currency]);
        break;
    case Tickets:
        MirelayAnalyticsController::logTicketsEarnedThroughGameplay(earned, balances[currency]);
        break;
    case Tokens:
        break;
    }
}

void WealthController::AddLocalValues(int crystals, int stars, int tickets, int tokens) {
    setBalance(Crystals, crystalCount() + crystals);
    setBalance(Stars, starCount() + stars);
    setBalance(Tickets, ticketCount() + tickets);
    setBalance(Tokens, tokenCount() + tokens);
    PLSR::Send("AllCurrenciesChanged");
    saveState();
}

std::map<std::string, int, std::less<>> WealthController::ParseToDictionary(std::string_view input) {
    std::map<std::string, int, std::less<>> amounts;
    for (const std::string& piece : text::split(input, ",")) {
        const std::vector<std::string> parts = text::split(piece, ":");
        if (parts.size() != 2) {
            continue;
        }
        constexpr int notANumber = std::numeric_limits<int>::min();
        if (const int amount = MathfExtensions::parseInt(text::trim(parts[1]), notANumber);
            amount != notANumber) {
            amounts.emplace(std::string(parts[0]), amount);
        }
    }
    return amounts;
}

void WealthController::SetLocalValues(std::string_view genericJoinedString) {
    const auto amounts = ParseToDictionary(genericJoinedString);
    const auto amountOf = [&amounts](Currency currency) {
        const auto found = amounts.find(currencies[currency].awardName);
        return found == amounts.end() ? 0 : found->second;
    };
    AddLocalValues(amountOf(Crystals), amountOf(Stars), amountOf(Tickets), amountOf(Tokens));
}

void WealthController::creditAhead(std::string_view requestId, std::string_view genericJoinedString) {
    const auto amounts = ParseToDictionary(genericJoinedString);
    std::array<std::int64_t, 4> credited{};
    for (const Currency currency : allCurrencies) {
        const auto found = amounts.find(currencies[currency].awardName);
        credited[currency] = found == amounts.end() ? 0 : found->second;
    }
    creditAhead(requestId, credited);
}

void WealthController::creditAhead(std::string_view requestId, const std::array<std::int64_t, 4>& amounts) {
    AddLocalValues(clampToInt(amounts[Crystals]), clampToInt(amounts[Stars]), clampToInt(amounts[Tickets]),
                   clampToInt(amounts[Tokens]));
    // A debt taken back later must never exceed what was credited, so only gains are remembered.
    std::array<std::int64_t, 4> gains{};
    std::ranges::transform(amounts, gains.begin(),
                           [](std::int64_t amount) { return std::max<std::int64_t>(0, amount); });
    if (requestId.empty() || text::contains(requestId, ",") ||
        std::ranges::all_of(gains, [](std::int64_t amount) { return amount == 0; })) {
        return;
    }
    const auto found = std::ranges::find(creditsAhead, requestId, &CreditAhead::requestId);
    if (found == creditsAhead.end()) {
        creditsAhead.push_back({.requestId = std::string(requestId), .amounts = gains});
    } else {
        for (const Currency currency : allCurrencies) {
            found->amounts[currency] += gains[currency];
        }
    }
    saveCreditsAhead();
}

// A credit still remembered was made after the two last settled its currency, so the backend's balance as
// the wallet last knew it lacks the call's payment, and the wallet's holds it as a credit of its own.
void WealthController::settleCreditsAhead() {
    PlayFabOutbox& outbox = PlayFabController::outbox();
    bool changed = false;
    bool tookBack = false;
    for (auto credit = creditsAhead.begin(); credit != creditsAhead.end();) {
        if (outbox.find(credit->requestId)) {
            ++credit;
            continue;
        }
        const bool doneAlready = outbox.wasDoneAlready(credit->requestId);
        const bool paid = !doneAlready && outbox.wasAnswered(credit->requestId);
        for (const Currency currency : allCurrencies) {
            const std::int64_t amount = credit->amounts[currency];
            if (amount == 0) {
                continue;
            }
            if (doneAlready) {
                ZDebug::Log(
                    "[WealthController] Taking back {} {} credited for a reward that was paid already",
                    amount, currencies[currency].awardName);
                setBalance(currency, std::max<std::int64_t>(0, balances[currency] - amount));
                NotificationServer::postNotification(currencies[currency].didChange, balances[currency]);
                tookBack = true;
            } else if (const std::int64_t held = settledWithBackend(currency); paid && held >= 0) {
                backendBalances[currency] = held + amount;
                saveBackendBalances();
            }
        }
        // Neither waiting nor answered, it is the wallet's own, as an earning made out of reach.
        credit = creditsAhead.erase(credit);
        changed = true;
    }
    if (!changed) {
        return;
    }
    saveState();
    saveCreditsAhead();
    // The earlier payment is in the backend's balances, which bring it down once more.
    if (const auto backend = PlayFabController::instance();
        tookBack && backend && PlayFabController::PlayfabIsVeryReady()) {
        backend->ForceSyncMoneyDownwardNow();
    }
}

void WealthController::settledCreditsAhead(Currency currency) {
    bool changed = false;
    for (CreditAhead& credit : creditsAhead) {
        changed = changed || credit.amounts[currency] != 0;
        credit.amounts[currency] = 0;
    }
    if (!changed) {
        return;
    }
    std::erase_if(creditsAhead, [](const CreditAhead& credit) {
        return std::ranges::all_of(credit.amounts, [](std::int64_t amount) { return amount == 0; });
    });
    saveCreditsAhead();
}

void WealthController::saveCreditsAhead() const {
    if (!isLoaded) {
        return;
    }
    GameStateList saved{std::string(creditsAheadKey)};
    saved.reset();
    for (const CreditAhead& credit : creditsAhead) {
        saved.pushState(credit.requestId);
        for (const std::int64_t amount : credit.amounts) {
            saved.pushState(amount);
        }
    }
    saved.save();
}

bool WealthController::ChangeSourceIsPurchase(ChangeSource source) {
    switch (source) {
    case ChangeSource::CurrencyExchange:
    case ChangeSource::CharacterUnlock:
    case ChangeSource::CharacterLife:
    case ChangeSource::CharacterLevelUp:
    case ChangeSource::NarrativeUnlock:
    case ChangeSource::LevelUnlock:
        return true;
    default:
        return false;
    }
}

bool WealthController::isSettling() const {
    return std::ranges::any_of(settling, std::identity());
}

// Each reply of the backend says where it stands. Until the one settlement of a currency has been answered,
// a later reply would ask again and push or charge the same amount twice.
void WealthController::settle(Currency currency, std::int64_t newCount, ChangeSource source,
                              std::string_view subId) {
    settleCreditsAhead();
    // A purchase on its way answers with the balance once it is charged. Until then the difference may or may
    // not be its price: a reply can be lost after the charge was made.
    if (PlayFabController::ChargesOnTheirWay(codeOf(currency)) != 0) {
        return;
    }
    // Nor can either side's balance be taken while an exchange is unanswered: the backend may have made the
    // trade, and the wallet learns of it only from its reply.
    if (PlayFabController::HasExchangeOnItsWay()) {
        return;
    }
    // Prices taken here of purchases still in the queue are no surplus.
    const std::int64_t uncharged = PlayFabController::QueuedCharges(codeOf(currency));
    if (settling[currency]) {
        // This balance may or may not hold the change on its way, and other calls' payments besides.
        forgetBackend(currency);
        return;
    }
    if (newCount == balances[currency] + uncharged) {
        clearOfflineSpent(currency);
        rememberBackend(currency, newCount);
        return;
    }
    const bool trusted = isTrusted(currency, source);
    if (!trusted && PlayFabController::HasPendingEarnings()) {
        // A report or reward still on its way will pay the backend what the wallet has already counted.
        if (newCount < balances[currency] + uncharged) {
            return;
        }
    } else if (source == ChangeSource::Unknown && followTheBackend(currency, newCount, source, subId) &&
               newCount == balances[currency] + uncharged) {
        clearOfflineSpent(currency);
        return;
    }
    const std::int64_t local = balances[currency] + uncharged;
    if (!trusted && newCount < local) {
        pushSurplus(currency, newCount, local - newCount);
        return;
    }
    if (const int spent = offlineSpent(currency); spent > 0) {
        chargeOfflineSpends(currency, newCount, spent);
        return;
    }
    adopt(currency, newCount - uncharged, source, subId);
    rememberBackend(currency, newCount);
}

// Since the two last settled, the wallet has earned and spent on its own, and the backend has moved on its
// own: each side keeps what the other did. Every trade, charge and payment that the wallet sees settles anew,
// so a balance that has moved since is one that the wallet has no record of, as when the game starts from a
// save older than its last trade. The wallet takes that move; what it then has over the backend is its own,
// which the caller pushes up.
bool WealthController::followTheBackend(Currency currency, std::int64_t newCount, ChangeSource source,
                                        std::string_view subId) {
    const std::int64_t held = settledWithBackend(currency);
    if (held < 0 || held == newCount) {
        return false;
    }
    ZDebug::Log("[WealthController] The backend holds {} {} where the two last settled at {}", newCount,
                currencies[currency].awardName, held);
    adopt(currency, std::max<std::int64_t>(0, balances[currency] + newCount - held), source, subId);
    rememberBackend(currency, newCount);
    return true;
}

void WealthController::pushSurplus(Currency currency, std::int64_t backendCount, std::int64_t surplus) {
    settling[currency] = true;
    setOfflineSpent(currency, 0);
    rememberBackend(currency, backendCount);
    PlayFabController::AddCurrencyInPlayFab(clampToInt(surplus), codeOf(currency),
                                            whileAlive([this, currency, surplus] {
                                                settling[currency] = false;
                                                rememberChange(currency, surplus);
                                            }),
                                            whileAlive([this, currency] { lostTrackOfBackend(currency); }));
}

void WealthController::chargeOfflineSpends(Currency currency, std::int64_t backendCount, int spent) {
    settling[currency] = true;
    rememberBackend(currency, backendCount);
    PlayFabController::RemoveCurrencyInPlayFab(
        spent, codeOf(currency), whileAlive([this, currency, spent] {
            settling[currency] = false;
            // What was spent offline meanwhile waits for the next reply. A subtraction stops at 0.
            setOfflineSpent(currency, std::max(0, offlineSpent(currency) - spent));
            rememberChange(currency, -spent);
        }),
        whileAlive([this, currency] { lostTrackOfBackend(currency); }));
}

// A balance that came while the change was on its way made the wallet forget where the two stood: it asks
// again, and settles with the answer.
void WealthController::rememberChange(Currency currency, std::int64_t change) {
    if (const std::int64_t held = settledWithBackend(currency); held >= 0) {
        rememberBackend(currency, std::max<std::int64_t>(0, held + change));
    } else if (const auto backend = PlayFabController::instance();
               backend && PlayFabController::PlayfabIsVeryReady()) {
        backend->ForceSyncMoneyDownwardNow();
    }
}

// Without an answer the backend may or may not have made the change: until the two agree again, the wallet
// settles as one that never knew where the backend stood.
void WealthController::lostTrackOfBackend(Currency currency) {
    settling[currency] = false;
    forgetBackend(currency);
}

void WealthController::forgetBackend(Currency currency) {
    if (backendBalances[currency] != -1) {
        backendBalances[currency] = -1;
        saveBackendBalances();
    }
}

void WealthController::adopt(Currency currency, std::int64_t newCount, ChangeSource source,
                             std::string_view subId) {
    const std::int64_t local = balances[currency];
    setBalance(currency, newCount);
    saveState();
    NotificationServer::postNotification(currencies[currency].didChange, newCount);
    MirelayAnalyticsController::logCurrencyAmountChange(
        newCount > local ? analytics::ResourceFlowType::Source : analytics::ResourceFlowType::Sink,
        currencies[currency].analyticsCurrency, clampToInt(std::abs(newCount - local)), source, subId);
}

void WealthController::logOfflineSpend(Currency currency, std::int64_t amount) {
    if (amount > 0) {
        setOfflineSpent(currency, amount + offlineSpent(currency));
    }
}

void WealthController::loadState() {
    GameStateList saved{std::string(gameStateKey)};
    isLoaded = true;
    for (const Currency currency : allCurrencies) {
        setBalance(currency, saved.nextLong());
    }
    GameStateList backend{std::string(backendBalancesKey)};
    backendPlayer = backend.nextString();
    for (const Currency currency : allCurrencies) {
        backendBalances[currency] = backend.nextLong(-1);
    }
    GameStateList ahead{std::string(creditsAheadKey)};
    creditsAhead.clear();
    while (ahead.stateCount() >= static_cast<int>(5 * (creditsAhead.size() + 1))) {
        CreditAhead credit{.requestId = ahead.nextString()};
        for (const Currency currency : allCurrencies) {
            credit.amounts[currency] = std::max<std::int64_t>(0, ahead.nextLong());
        }
        creditsAhead.push_back(std::move(credit));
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

void WealthController::saveBackendBalances() const {
    if (!isLoaded) {
        return;
    }
    GameStateList saved{std::string(backendBalancesKey)};
    saved.reset();
    saved.pushState(backendPlayer);
    for (const std::int64_t balance : backendBalances) {
        saved.pushState(balance);
    }
    saved.save();
}

std::int64_t WealthController::settledWithBackend(Currency currency) const {
    return backendPlayer == currentPlayer() ? backendBalances[currency] : -1;
}

void WealthController::rememberBackend(Currency currency, std::int64_t count) {
    if (const std::string player = currentPlayer(); player != backendPlayer) {
        backendPlayer = player;
        backendBalances.fill(-1);
    }
    backendBalances[currency] = count;
    saveBackendBalances();
    settledCreditsAhead(currency);
}

void WealthController::forgetSettledBalances() {
    backendPlayer.clear();
    backendBalances.fill(-1);
    saveBackendBalances();
    creditsAhead.clear();
    saveCreditsAhead();
}

void WealthController::clearState() {
    if (isLoaded) {
        GameStateController::removePlayerKey(gameStateKey);
        GameStateController::removePlayerKey(backendBalancesKey);
        GameStateController::removePlayerKey(creditsAheadKey);
        loadState();
    }
}

void WealthController::SaveStateLocallyNow() {
    if (const auto wallet = instance()) {
        wallet->saveState();
    }
}

void WealthControllerBooter::bootstrap(engine::Action completion) {
    ZDebug::LogBlue("[WealthControllerBooter] Running WealthController boot script...");
    WealthController::instance()->loadState();
    completion();
}
