#pragma once

#include "core/boot/BootableBehaviour.h"
#include "core/objects/SingletonBehaviour.h"

/// The wallet: the player's four balances, each saved as soon as it changes.
///
/// TODO: the awards, SetLocalValues, and settling the balances with the backend's.
class WealthController : public SingletonBehaviour<WealthController> {
public:
    static constexpr std::string_view gameStateKey = "wcntrl";

    std::int64_t crystalCount() const { return balances[Crystals]; }
    std::int64_t starCount() const { return balances[Stars]; }
    std::int64_t ticketCount() const { return balances[Tickets]; }
    std::int64_t tokenCount() const { return balances[Tokens]; }

    // Each answers false, and changes nothing, when the balance is short.
    bool useCrystals(std::int64_t amount) { return spend(Crystals, amount); }
    bool useStars(std::int64_t amount) { return spend(Stars, amount); }
    bool useTickets(std::int64_t amount) { return spend(Tickets, amount); }
    bool useTokens(std::int64_t amount) { return spend(Tokens, amount); }

    /// Posts nothing on the bus.
    void AddLocalValues(int crystals, int stars, int tickets, int tokens);

    void loadState();
    /// Does nothing before the first load.
    void saveState() const;
    void clearState();

private:
    /// In the order in which they are saved.
    enum Currency { Crystals, Stars, Tickets, Tokens };

    void setBalance(Currency currency, std::int64_t balance);
    bool spend(Currency currency, std::int64_t amount);

    std::array<std::int64_t, 4> balances{};
    bool isLoaded = false;
};

/// Loads the wallet.
class WealthControllerBooter : public BootableBehaviour {
public:
    void bootstrap(engine::Action completion) override;
};
