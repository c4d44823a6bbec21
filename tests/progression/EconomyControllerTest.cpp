/*
 * Feeds shop item rows through the command dispatcher and checks the catalogue that the economy
 * service builds from them. `define` sends a row as the configuration would, and `row` puts the id
 * and number in front of the shared field lists `pack` and `plain`. The tests then ask the service
 * for items and check their texts, their dates and purchase limits, and the lookups for the
 * starter pack and for characters.
 */
#include "progression/economy/EconomyController.h"

#include "core/config/Command.h"
#include "core/config/CommandDispatch.h"
#include "core/config/EnvironmentController.h"
#include "core/notifications/NotificationServer.h"
#include "presentation/localization/SimplifiedLocControl.h"
#include "state/values/GameStateList.h"
#include "support/GameStateTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

/// The catalogue's service as the boot leaves it, with English texts of its own.
class EconomyControllerTest : public GameStateTest {
protected:
    EconomyControllerTest() {
        economy = spawnTemplate("Templates/Services/Economy").get<EconomyController>();
        economy->bootstrap();
        // The keys are an item's localization id, alone or with a suffix for the place where the
        // text is shown. The numbered marks are filled in from the item.
        SimplifiedLocControl::instance().reset(R"({"pack_desc": "<1> crystals, <2> tokens and a <3>",
                                                   "pack_desc_upsell": "Only <1>!",
                                                   "pack_desc_description": "",
                                                   "pack_callout": "Best value"})",
                                               "EN", false, false);
    }

    /// Fields of a shop item row after its name, from position 1, joined by "|".
    static void define(std::string_view command, std::string_view fields) {
        // The id and fields follow the command's name, as in "defineConsumableItem|bundle|1|50|…".
        // A failed assertion leaves only this helper, not the test.
        Command row = Command::fromLine(fmt::format("{}|{}", command, fields), true, "|");
        ASSERT_TRUE(CommandDispatch::dispatcher().executeCommand(row) && row.success()) << fields;
    }

    /// A shop item whose positions 3 to 26 are as given, after its id and its number.
    static std::string row(std::string_view id, std::string_view rest) {
        // The fixed "1" is position 2, so the first field of `rest` lands on position 3, as in the
        // table of positions below.
        return fmt::format("{}|1|{}", id, rest);
    }

    EconomyController* economy = nullptr;
};

// Positions:        3    4  5  6  7                      8         9-14    15   16    17   18 19     20
constexpr std::string_view pack =
    "50|0|0|4|tokens:4 character:tamo|pack_desc|||||||true|false|true|2|pack|pack_callout|"
    "0|0|0|0|tamo;brisa|sealevel01;cavelevel02";
// The "na" in positions 7 and 20 reads as empty. The 0 in position 18 sets no purchase limit,
// where `pack` allows 2.
constexpr std::string_view plain = "600|40|6|0|na|plain_desc|||||||false|false|false|0||na|0|0|0|0||";

TEST_F(EconomyControllerTest, ARedefinitionReplacesTheItemAndCountsOnce) {
    int updates = 0;
    // Only a redefinition posts this: three rows are sent, but just the second one meets an id
    // that is already there.
    NotificationServer::addObserver(*economy, "EconomyItemMetaUpdated", [&updates] { ++updates; });
    define("defineConsumableItem", row("Bundle", plain));
    define("defineConsumableItem", row("bundle", pack));
    define("defineDurableItem", row("forever", plain));

    // "Bundle" and "bundle" are one item, because ids match without regard to case. The second row
    // replaces the first, so there is one consumable beside the one durable item.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(economy->consumableItemsDefined, 1);
    EXPECT_EQ(economy->durableItemDefinitionCount(), 1);
    ASSERT_EQ(economy->allEconomyItems().size(), 2u);
    const EconomyItem& bundle = *economy->economyItemWithID("BUNDLE");
    EXPECT_EQ(bundle.crystalCount, 50);
    EXPECT_EQ(bundle.purchaseType, "consumable");
    EXPECT_EQ(economy->economyItemWithID("forever")->purchaseType, "non-consumable");

    EXPECT_EQ(economy->economyItemWithID("BUNDLE", true), nullptr);
    EXPECT_EQ(economy->economyItemWithID(""), nullptr);
    // Only the empty id is logged as an error; the lookup before it also gives null, but silently.
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("called with an empty itemID")));
}

TEST_F(EconomyControllerTest, ARowReadsItsListsAndItsEmptyMarks) {
    define("defineConsumableItem", row("bundle", pack));
    define("defineConsumableItem", row("plain", plain));
    const EconomyItem& bundle = *economy->economyItemWithID("bundle");
    const EconomyItem& other = *economy->economyItemWithID("plain");

    EXPECT_EQ(bundle.nonCurrencyRewards, "tokens:4 character:tamo");
    EXPECT_THAT(bundle.charactersUnlock, Optional(ElementsAre("tamo", "brisa")));
    EXPECT_TRUE(bundle.IsListOfCharacterReqs());
    EXPECT_TRUE(bundle.hasCallout());
    EXPECT_FALSE(bundle.justCurrency());

    // "na" empties the award and the callout; one id without ";" makes no list.
    EXPECT_EQ(other.nonCurrencyRewards, "");
    EXPECT_EQ(other.calloutLocId, "");
    EXPECT_EQ(other.localizedCallout(), std::nullopt);
    EXPECT_EQ(other.charactersUnlock, std::nullopt);
    EXPECT_FALSE(other.IsListOfCharacterReqs());
    EXPECT_FALSE(other.justCrystals());

    // A copy, so the catalogue's own item keeps its amounts. The -1 shows that an amount below
    // zero counts as none, just as 0 does.
    EconomyItem crystalsOnly = other;
    crystalsOnly.starCount = 0;
    crystalsOnly.ticketCount = -1;
    EXPECT_TRUE(crystalsOnly.justCrystals());
    EXPECT_FALSE(crystalsOnly.justStars());
}

TEST_F(EconomyControllerTest, ADescriptionTakesTheFirstCurrencyAndTheAwardsAmounts) {
    define("defineConsumableItem", row("bundle", pack));
    const EconomyItem& bundle = *economy->economyItemWithID("bundle");

    // The first mark takes the 50 crystals. The others follow the award text "tokens:4
    // character:tamo": an amount for the tokens, a name for the character.
    EXPECT_THAT(bundle.localizedDescription(), Optional(std::string("50 crystals, 4 tokens and a tamo")));
    EXPECT_THAT(bundle.localizedUpsellDescription(), Optional(std::string("Only 50!")));
    // The store's own text is empty, so the ordinary one stands in.
    EXPECT_EQ(bundle.localizedAppStoreDescription(), bundle.localizedDescription());
    EXPECT_THAT(bundle.localizedCallout(), Optional(std::string("Best value")));

    // Without a localization id there is no key to look up, so the result is no text at all rather
    // than an empty one.
    EconomyItem blank = bundle;
    blank.localizationID.clear();
    EXPECT_EQ(blank.localizedDescription(), std::nullopt);
}

TEST_F(EconomyControllerTest, AnItemIsShownInItsWindowUntilItIsBoughtOut) {
    define("defineConsumableItem", row("bundle", pack));
    define("defineConsumableItem", row("plain", plain));
    // A copy, so the dates set below do not touch the catalogue. Its purchase count is still
    // found, because counts are kept by item id.
    EconomyItem bundle = *economy->economyItemWithID("bundle");
    const EconomyItem& unlimited = *economy->economyItemWithID("plain");
    EXPECT_TRUE(bundle.shouldBeShown());

    // The test clock stands at 2027-01-04 10:00 UTC.
    bundle.scheduleItem({2027, 1, 5}, {2027, 1, 6});
    EXPECT_FALSE(bundle.shouldBeShown());
    bundle.scheduleItem({2027, 1, 4}, {2027, 1, 5});
    EXPECT_TRUE(bundle.shouldBeShown());

    // Counts are saved as "id|count" after the durable ids; this one may be bought twice.
    GameStateList saved{"eccnt"};
    for (const std::string_view entry : {"0", "2", "bundle|2", "plain|9", "0"}) {
        saved.pushState(std::string(entry));
    }
    // The counts are planted in the saved state and then loaded, so no purchase has to be played
    // through. The save must come before the load.
    saved.save();
    economy->loadState();
    // Two of two are bought, which hides the item although its dates still fit. The other has 9
    // purchases and no limit, so it is never bought out.
    EXPECT_TRUE(bundle.hasReachedMaxPurchaseCount());
    EXPECT_FALSE(bundle.shouldBeShown());
    EXPECT_FALSE(unlimited.hasReachedMaxPurchaseCount());
}

TEST_F(EconomyControllerTest, TheStarterPackIsTheOneTheEnvironmentNames) {
    define("defineConsumableItem", row("starter_pack_1", plain));
    // Defining the pack is not enough: until the environment names an item there is no starter
    // pack. Naming an unknown id, as at the end, gives none either.
    EXPECT_EQ(EconomyController::getActiveStarterPack(), nullptr);

    EnvironmentController::addEnvironmentValueForKey("starter_pack_1", "current starter pack");
    const EconomyItem* starter = EconomyController::getActiveStarterPack();
    ASSERT_NE(starter, nullptr);
    EXPECT_TRUE(starter->isStarterPack);

    EnvironmentController::addEnvironmentValueForKey("no_such_pack", "current starter pack");
    EXPECT_EQ(EconomyController::getActiveStarterPack(), nullptr);
}

TEST_F(EconomyControllerTest, ACharacterIsSoldByTheFirstItemThatUnlocksItAlone) {
    define("defineConsumableItem", row("pair", pack));
    define("defineConsumableItem", row("tamo_a", "0|30|0|0|na|x|||||||true|false|false|0||na|0|0|0|0|tamo|"));
    define("defineConsumableItem", row("tamo_b", "0|20|0|0|na|x|||||||true|false|false|0||na|0|0|0|0|tamo|"));

    // The pair unlocks two characters, so it is passed over although it comes first. Of the two
    // items left, the one defined earlier wins, even though the later one has 20 in position 4
    // against 30.
    EXPECT_EQ(economy->CharacterEconomyItemWithID("tamo")->itemID, "tamo_a");
    // Only the pair unlocks this one, so no item sells it alone. That is no error; only the empty
    // id below is logged.
    EXPECT_EQ(economy->CharacterEconomyItemWithID("brisa"), nullptr);
    EXPECT_EQ(economy->CharacterEconomyItemWithID(""), nullptr);
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("CharacterEconomyItemWithID() was called")));
}

} // namespace
