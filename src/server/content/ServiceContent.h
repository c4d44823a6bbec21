#pragma once

#include "platform/backend/Json.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// The four currencies, in the order in which balances are listed.
enum class Currency { Crystals, Stars, Tickets, Tokens };

inline constexpr std::array<std::string_view, 4> currencyCodes{"CR", "WS", "TI", "TK"};

/// A code such as "CR", or nothing.
std::optional<Currency> currencyWithCode(std::string_view code);
/// A name as award texts write it, such as "crystals" or "star", or nothing.
std::optional<Currency> currencyNamed(std::string_view name);
std::string_view codeOf(Currency currency);

/// The content cannot be read.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CharacterLevelTerms {
    /// The experience that this level holds at most; -1 at the top level.
    int xpCost = 0;
    int lives = 3;
};

struct CharacterTerms {
    std::string id;
    /// In stars; 0 or less is free.
    int unlockCost = 0;
    std::string unlockReq;
    /// Never empty.
    std::vector<CharacterLevelTerms> levels;
    platform::Json catalogData;

    bool isFree() const { return unlockCost <= 0; }
};

struct LevelTerms {
    std::string id;
    int unlockCost = 0;
    std::string unlockReq;
    bool daily = false;
};

struct NarrativeTerms {
    std::string id;
};

struct ExchangeTerms {
    std::string id;
    Currency cost = Currency::Crystals;
    int costAmount = 0;
    Currency gain = Currency::Crystals;
    int gainAmount = 0;
};

struct RankReward {
    int rewardIndex = 0;
    /// The last rank of the band.
    int lowRank = 0;
    std::string rewardRaw;
    int stars = 0;
    int crystals = 0;
    int tickets = 0;
    std::vector<std::string> args;
};

struct ShopItem {
    std::string id;
    /// The item as the game's shop reads it.
    platform::Json customData;
};

/// What the service knows of the game: the definitions that the "bootstrap" block of Config/config.json runs,
/// read the way the game reads them. Ids are in lower case, as the game's commands give them.
struct ServiceContent {
    /// Each file under Config/ comes from the last folder that has it. Throws `ContentError`.
    static ServiceContent load(const std::vector<std::string>& folders);
    /// From the text of a configuration file alone.
    static ServiceContent parse(std::string_view configuration);

    const CharacterTerms* character(std::string_view id) const;
    const LevelTerms* level(std::string_view id) const;
    const NarrativeTerms* narrative(std::string_view id) const;
    const ExchangeTerms* exchange(std::string_view id) const;
    /// The first level of the world map, if there is one.
    const LevelTerms* firstLevel() const;

    std::vector<CharacterTerms> characters;
    /// World levels in the order of the map, then daily ones.
    std::vector<LevelTerms> levels;
    std::vector<NarrativeTerms> narratives;
    std::vector<ExchangeTerms> exchanges;
    /// By `rewardIndex`.
    std::vector<RankReward> rankRewards;
    std::vector<ShopItem> shopItems;
    /// The rows of the block "remote", each with its fields joined by a written "\t".
    std::vector<std::string> remoteRows;
    /// JSON text: game versions and the time of their remote configuration.
    std::string remoteUpdateTimes = "{}";
    /// When the economy last changed, as Config/configDownloadTime.txt says.
    std::int64_t economyUpdateTime = 1;
};

} // namespace server
