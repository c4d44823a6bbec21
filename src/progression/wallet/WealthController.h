#pragma once

#include "core/boot/BootableBehaviour.h"
#include "core/objects/SingletonBehaviour.h"
#include "progression/wallet/ChangeSource.h"

#include <array>
#include <map>
#include <string>
#include <vector>

/// The wallet: the player's four balances, each saved as soon as it changes. It is the local authority:
/// spending and earning change a balance at once. When the backend reports its own balances, the wallet
/// decides for each whether to take it, to push its own surplus up, or first to settle what was spent while
/// the backend was out of reach. Beside the balances it saves what the backend held when the two last
/// settled, which tells its own earnings from a trade or charge of the backend's that an older save lacks.
class WealthController : public SingletonBehaviour<WealthController> {
public:
    static constexpr std::string_view gameStateKey = "wcntrl";
    static constexpr std::string_view offlineLogKey = "PlayfabCurrencyLog";
    /// The player whose balances they are, then the backend's four balances as the wallet last settled with
    /// them, -1 where it has not yet; saved in the same store as the wallet, so that they are as old as it.
    static constexpr std::string_view backendBalancesKey = "wcntrl_backend";
    /// What was credited ahead of the backend calls that pay it, by request id: "crystals:stars:tickets:
    /// tokens", each part cleared once the two have settled that currency since. Saved with the wallet.
    static constexpr std::string_view creditsAheadKey = "wcntrl_ahead";

    /// In the order in which they are saved.
    enum Currency { Crystals, Stars, Tickets, Tokens };

    /// "CR", "WS", "TI" or "TK".
    static std::string_view codeOf(Currency currency);
    static std::optional<Currency> currencyWithCode(std::string_view code);

    std::int64_t crystalCount() const { return balances[Crystals]; }
    std::int64_t starCount() const { return balances[Stars]; }
    std::int64_t ticketCount() const { return balances[Tickets]; }
    std::int64_t tokenCount() const { return balances[Tokens]; }
    std::int64_t balanceOf(Currency currency) const { return balances[currency]; }

    // Each answers false, and changes nothing, when the balance is short.
    bool useCrystals(std::int64_t amount) { return spend(Crystals, amount); }
    bool useStars(std::int64_t amount) { return spend(Stars, amount); }
    bool useTickets(std::int64_t amount) { return spend(Tickets, amount); }
    bool useTokens(std::int64_t amount) { return spend(Tokens, amount); }

    // Earnings of play. The source only names them. There is no award of tokens.
    void awardCrystals(std::int64_t amount, std::string_view /*source*/ = {}) { award(Crystals, amount); }
    void awardStars(std::int64_t amount, std::string_view /*source*/ = {}) { award(Stars, amount); }
    void awardTickets(std::int64_t amount, std::string_view /*source*/ = {}) { award(Tickets, amount); }

    /// Negative amounts subtract. Posts nothing on the bus.
    void AddLocalValues(int crystals, int stars, int tickets, int tokens);
    /// Adds the pieces of "crystals:10,tickets:2"; other names and pieces without a number are skipped.
    void SetLocalValues(std::string_view genericJoinedString);
    static std::map<std::string, int, std::less<>> ParseToDictionary(std::string_view input);
    /// Credits a reward at once, as `SetLocalValues` does, ahead of the backend call `requestId` that pays
    /// it, and remembers it with the balances until the two sides have settled since.
    void creditAhead(std::string_view requestId, std::string_view genericJoinedString);
    void creditAhead(std::string_view requestId, const std::array<std::int64_t, 4>& amounts);
    /// Settles what was credited ahead of calls that the backend has answered since the two last settled:
    /// a call that paid it was the wallet's own, so the backend's gain of it is no move of the backend's; a
    /// call refused as paid already by an earlier one takes it back, since that earlier payment is the
    /// backend's and comes down with its balances.
    void settleCreditsAhead();

    // Balances that the backend reports, with the act whose reply carried them.
    void setCrystalsFromPlayFab(std::int64_t newCount, ChangeSource source, std::string_view subId) {
        settle(Crystals, newCount, source, subId);
    }
    void setStarsFromPlayFab(std::int64_t newCount, ChangeSource source, std::string_view subId) {
        settle(Stars, newCount, source, subId);
    }
    void setTicketsFromPlayFab(std::int64_t newCount, ChangeSource source, std::string_view subId) {
        settle(Tickets, newCount, source, subId);
    }
    void setTokensFromPlayFab(std::int64_t newCount, ChangeSource source, std::string_view subId) {
        settle(Tokens, newCount, source, subId);
    }
    void setFromPlayFab(Currency currency, std::int64_t newCount, ChangeSource source,
                        std::string_view subId) {
        settle(currency, newCount, source, subId);
    }

    /// The acts trusted to lower crystals, stars and tickets.
    static bool ChangeSourceIsPurchase(ChangeSource source);

    /// An addition or subtraction of some currency is on its way to the backend.
    bool isSettling() const;
    /// Adds a price that the backend never charged to the offline log, which the next reply charges.
    void logOfflineSpend(Currency currency, std::int64_t amount);

    /// A new account holds nothing that the wallet has settled with, even if it has the old one's id, as
    /// after the backend lost its database: what the wallet holds settles into it as into an account never
    /// reached.
    void forgetSettledBalances();

    void loadState();
    /// Does nothing before the first load.
    void saveState() const;
    void clearState();
    static void SaveStateLocallyNow();
    void bootstrap() { loadState(); }

private:
    void setBalance(Currency currency, std::int64_t balance);
    bool spend(Currency currency, std::int64_t amount);
    void award(Currency currency, std::int64_t amount);
    void settle(Currency currency, std::int64_t newCount, ChangeSource source, std::string_view subId);
    /// Moves the balance by what the backend has gained or lost since the two last settled, which the wallet
    /// has no record of: a trade, a charge or a payment made after the save that the game started from.
    /// False when the backend has not moved, or the wallet does not know where they settled.
    bool followTheBackend(Currency currency, std::int64_t newCount, ChangeSource source,
                          std::string_view subId);
    void pushSurplus(Currency currency, std::int64_t backendCount, std::int64_t surplus);
    void chargeOfflineSpends(Currency currency, std::int64_t backendCount, int spent);
    void adopt(Currency currency, std::int64_t newCount, ChangeSource source, std::string_view subId);
    /// What the backend holds now, as far as the wallet knows; -1 when it does not, as with a save from
    /// before it was kept or one of another player.
    std::int64_t settledWithBackend(Currency currency) const;
    void rememberBackend(Currency currency, std::int64_t count);
    /// After the backend has answered an addition or a subtraction of `change`.
    void rememberChange(Currency currency, std::int64_t change);
    void lostTrackOfBackend(Currency currency);
    void forgetBackend(Currency currency);
    void saveBackendBalances() const;
    /// The two have settled `currency`: what was credited ahead of it is in what they settled at.
    void settledCreditsAhead(Currency currency);

    struct CreditAhead {
        std::string requestId;
        std::array<std::int64_t, 4> amounts{};
    };
    void saveCreditsAhead() const;

    std::array<std::int64_t, 4> balances{};
    std::vector<CreditAhead> creditsAhead;
    std::array<std::int64_t, 4> backendBalances{-1, -1, -1, -1};
    std::string backendPlayer;
    /// Only one settlement of a currency is under way at a time; its reply ends it.
    std::array<bool, 4> settling{};
    bool isLoaded = false;
};

/// Loads the wallet.
class WealthControllerBooter : public BootableBehaviour {
public:
    void bootstrap(engine::Action completion) override;
};
