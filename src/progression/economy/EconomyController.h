#pragma once

#include "core/boot/BootableBehaviour.h"
#include "core/objects/SingletonBehaviour.h"
#include "engine/render/Art.h"
#include "presentation/ContentKey.h"
#include "state/time/EventTimeLock.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

class Command;

/// A shop item: a bundle of currencies, further awards and character unlocks, with what the shop shows of it.
struct EconomyItem {
    EconomyItem() = default;
    /// From a "defineConsumableItem" or "defineDurableItem" row.
    EconomyItem(const Command& row, std::string_view purchaseType);
    /// From the custom data of a catalogue item; nothing unless it is a JSON object.
    static std::optional<EconomyItem> fromJson(std::string_view text);

    /// Amount of the first currency it gives: crystals, then stars, then tickets.
    int getFirstCurrencyCount() const;
    bool justCurrency() const { return nonCurrencyRewards.empty(); }
    // Only the one currency, and no further award.
    bool justCrystals() const { return justCurrency() && starCount <= 0 && ticketCount <= 0; }
    bool justStars() const { return justCurrency() && crystalCount <= 0 && ticketCount <= 0; }
    bool justTickets() const { return justCurrency() && crystalCount <= 0 && starCount <= 0; }
    /// It unlocks a character of the roster, or a list of them.
    bool IsCharacterItem() const;
    /// It unlocks a list of characters, all of the roster.
    bool IsListOfCharacters() const;
    bool IsListOfCharacterReqs() const {
        return characterUnlockLevelPreReqs && !characterUnlockLevelPreReqs->empty();
    }

    /// Bought as often as it may be, by the count that the catalogue has recorded.
    bool hasReachedMaxPurchaseCount() const;
    /// Inside its window of trusted time, and not bought out.
    bool shouldBeShown() const;
    void scheduleItem(platform::DateTime start, platform::DateTime end) { timeLock.reset(start, end); }

    bool hasCallout() const { return !calloutLocId.empty(); }
    /// None without a callout.
    std::optional<std::string> localizedCallout() const;
    /// The description with "<1>" for the first currency's amount and "<2>" on for the further awards'
    /// amounts; none when the text is empty.
    std::optional<std::string> localizedDescription() const;
    std::optional<std::string> localizedUpsellDescription() const;
    /// The store's own description, or the ordinary one where there is none.
    std::optional<std::string> localizedAppStoreDescription() const;

    std::string itemID;
    int itemIDint = 0;
    int crystalCount = 0;
    int starCount = 0;
    int ticketCount = 0;
    int tokenCount = 0;
    /// Award pieces separated by blanks.
    std::string nonCurrencyRewards;
    std::string localizationID;
    bool visibleInShop = false;
    bool isPromotedItem = false;
    bool availableInSpecials = false;
    /// No limit when 0 or less.
    int maxPurchaseCount = 0;
    std::string svgIconIdSuffix;
    std::string calloutLocId;
    int shopSortOrder = 0;
    int dealRank = 0;
    float discountCalc = 0;
    float discountHC = 0;
    std::string characterUnlock;
    std::optional<std::vector<std::string>> charactersUnlock;
    std::string characterUnlockLevelPreReq;
    std::optional<std::vector<std::string>> characterUnlockLevelPreReqs;
    std::string purchaseType = "consumable";
    std::string expandedNonCurrencyRewards;
    /// Open from the earliest to the latest date until scheduled.
    EventTimeLock timeLock;
    bool isStarterPack = false;

private:
    std::optional<std::string> describedBy(std::string_view key) const;
};

/// An amount of one currency for an amount of another, as "crystals:50" for "stars:5".
struct ExchangeItem {
    ExchangeItem() = default;
    explicit ExchangeItem(const Command& row);

    std::string itemID;
    std::string costRaw;
    std::string returnRaw;
    std::string costResource;
    int costAmount = 0;
    std::string returnResource;
    int returnAmount = 0;

    /// What the exchange gives, as award texts.
    std::vector<std::string> exchanges() const { return {returnRaw}; }
    /// Shows what it gives in the award chest, without granting it: the backend has paid it already.
    void exchangeItems(std::string_view source, engine::Action completion) const;
};

/// The shop's catalogue and the currency exchanges, defined by configuration and revised by the backend.
class EconomyController : public SingletonBehaviour<EconomyController> {
public:
    using ItemAction = std::function<void(const std::string&)>;

    /// A picture that the shop can show, found by its name.
    struct BundleImage {
        static void describe(engine::Type<BundleImage>& type);

        /// The art's own name when left empty.
        std::string name;
        engine::Art art;
    };

    static constexpr std::string_view gameStateKey = "eccnt";
    static constexpr std::string_view ShopIconPrefix = "UI_shop_";
    static constexpr std::string_view BannerIconPrefix = "UI_shop_banner_";
    static constexpr std::string_view DecorationIconPrefix = "UI_shop_decoration_";

    static void describe(engine::Type<EconomyController>& type);

    void bootstrap();

    /// Lower-cases the id unless told it is already.
    const EconomyItem* economyItemWithID(std::string_view itemID, bool idAlreadyToLowered = false) const;
    const ExchangeItem* exchangeItemWithID(std::string_view itemID, bool idAlreadyToLowered = false) const;
    std::vector<EconomyItem> allEconomyItems() const;
    std::vector<ExchangeItem> allExchangeItems() const;
    /// The first item, in catalogue order, that unlocks exactly this character.
    const EconomyItem* CharacterEconomyItemWithID(std::string_view id) const;
    int economyItemPurchaseCount(std::string_view itemID, bool idAlreadyToLowered = false) const;
    int durableItemDefinitionCount() const { return durableItemsDefined; }
    /// The item that the environment names as "current starter pack", while it is to be shown.
    static const EconomyItem* getActiveStarterPack();

    // An update replaces a defined item and never adds one.
    void updateConsumableItem(const EconomyItem& theItem, bool postUpdatedNotification);
    void updateDurableItem(const EconomyItem& theItem, bool postUpdatedNotification);
    void updateExchangeItem(const ExchangeItem& theItem, bool postUpdatedNotification);

    /// Runs the exchange on the backend behind the wait indicator, and tells which way it went.
    static void startExchangeWithWaitUI(std::string_view itemID, ItemAction success, ItemAction fail);
    /// The text key of what the player is told when an exchange answers false: short of the price, or out of
    /// reach, when the exchange waits to be sent again and trades once the backend answers.
    static TextKey exchangeFailureText();
    void itemExchange(std::string_view itemID, ItemAction success, ItemAction fail);

    /// The first picture whose name holds the currency's, as "crystals" of "crystals:50"; none without one.
    engine::Art iconForExchange(std::string_view resourceStr) const;
    /// The item's icon in the shop, or on a banner; a banner without one of its own takes the shop's.
    engine::Art iconForItem(const EconomyItem* theItem, bool isShop) const;
    engine::Art shopDecorationIconForItem(const EconomyItem* theItem) const;

    void loadState();
    void saveState() const;

    int consumableItemsDefined = 0;
    int durableItemsDefined = 0;
    int exchangeItemsDefined = 0;
    /// Seconds that the local step of an exchange takes.
    float exchangeSeconds = 2.7f;

private:
    void defineItem(Command& row, std::string_view purchaseType, int& definedCount);
    void defineExchangeItem(Command& row);
    void updateItem(const EconomyItem& theItem, bool postUpdatedNotification, std::string_view operation);
    /// Ignores case.
    engine::Art imageNamed(std::string_view name) const;
    std::string_view nameOf(const BundleImage& image) const;

    /// In the order of first definition.
    std::vector<EconomyItem> economyItemDefinitions;
    std::vector<ExchangeItem> exchangeItemDefinitions;
    std::vector<std::string> durableItems;
    std::map<std::string, int, std::less<>> purchaseCounts;
    double savedFloatingValue = 0;
    std::vector<BundleImage> bundleImages;
};

class EconomyBooter : public BootableBehaviour {
public:
    void bootstrap(engine::Action completion) override;
    Role role() const override { return Role::Economy; }
};
