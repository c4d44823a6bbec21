/*
 * Spawns the currency widgets from markup and reads the text and icons they show as the wallet
 * changes. The fixture fills a wallet with known amounts and spawns the economy service, and
 * `shown` reads a widget's amount as a player would see it. A small component takes the place of
 * the shop and records which exchanges a card asks for. The last test leaves the widgets and
 * checks how the economy service picks an item's icon.
 */
#include "progression/displays/CurrencyDisplays.h"

#include "core/notifications/NotificationServer.h"
#include "engine/ui/Image.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "progression/economy/EconomyController.h"
#include "progression/wallet/WealthController.h"
#include "support/GameStateTest.h"
#include "ui_framework/PLSR.h"

namespace {

/// Stands in for the shop screen, which runs the exchange that a card asks for.
struct ExchangeCounter : engine::Component {
    // The method is registered by name, so the card can reach it without knowing this type.
    static void describe(engine::Type<ExchangeCounter>& type) {
        type.method("tryExchangeItem", &ExchangeCounter::tryExchangeItem);
    }
    void tryExchangeItem(const ExchangeItem& item) { asked.push_back(item.itemID); }
    std::vector<std::string> asked;
};

using testing::ElementsAre;
using testing::HasSubstr;

class CurrencyDisplaysTest : public GameStateTest {
protected:
    CurrencyDisplaysTest() {
        wallet = &make<WealthController>();
        wallet->loadState();
        // The amounts are crystals, stars, tickets and tokens, in that order; the figures expected
        // below start from 40, 7 and 2.
        wallet->AddLocalValues(40, 7, 2, 0);
        economy = spawnTemplate("Templates/Services/Economy").get<EconomyController>();
    }

    // Serves two layouts: a widget that wraps its amount in a "Pill" child, and one that holds
    // "Amount" directly.
    static std::string shown(engine::Object& pill) {
        return pill.findChild(pill.findChild("Pill") ? "Pill/Amount" : "Amount")
            ->get<LocalizedTextContainer>()
            ->plainText();
    }

    WealthController* wallet = nullptr;
    EconomyController* economy = nullptr;
};

TEST_F(CurrencyDisplaysTest, APillFollowsItsBalanceButNotTheTokens) {
    engine::Object& stars = spawn(R"(<Object template="Widgets/WalletPill">
                                       <CurrencyCountDisplay showStars="true"/>
                                     </Object>)");
    engine::Object& crystals = spawn(R"(<Object template="Widgets/WalletPill"/>)");
    // The pills are read one frame after they are spawned. Later changes need no further frame:
    // they must show as soon as the wallet call returns.
    stepFrames(1);
    EXPECT_EQ(shown(stars), "7");
    EXPECT_EQ(shown(crystals), "40");

    ASSERT_TRUE(wallet->useStars(2));
    EXPECT_EQ(shown(stars), "5");
    // 5 + 10 gives 15 stars, and 40 + 1000 gives 1040 crystals, shown with a thousands separator.
    wallet->AddLocalValues(1000, 10, 0, 0);
    EXPECT_EQ(shown(stars), "15");
    EXPECT_EQ(shown(crystals), "1,040");
    // A settlement that the backend confirmed redraws too.
    LocalizedTextContainer& crystalLabel = *crystals.findChild("Pill/Amount")->get<LocalizedTextContainer>();
    crystalLabel.showText("stale");
    // The balance has not changed, so only a real redraw can replace the planted text with 1,040.
    PLSR::Send("CurrencyChanged");
    EXPECT_EQ(shown(crystals), "1,040");

    // Tokens are no pill's business; and a pill that is gone is left alone.
    wallet->AddLocalValues(0, 0, 0, 3);
    crystalLabel.showText("untouched");
    ASSERT_TRUE(wallet->useTokens(3));
    EXPECT_EQ(shown(crystals), "untouched");
    // The wallet changes once more after the pill is destroyed, so a pill that still listened
    // would be called here.
    stars.destroyNow();
    EXPECT_TRUE(wallet->useStars(1));
}

TEST_F(CurrencyDisplaysTest, TheThreeBalancesAndAPriceShowTheirOwnFigures) {
    engine::Object& all = spawn(R"(<Object>
                                     <SimpleCurrencyDisplay cr="Crystals/Amount" ws="Stars/Amount" ti="Tickets/Amount"/>
                                     <Object template="Widgets/CurrencyPill" name="Crystals"/>
                                     <Object template="Widgets/CurrencyPill" name="Stars"/>
                                     <Object template="Widgets/CurrencyPill" name="Tickets"/>
                                   </Object>)");
    // The display sits on the parent and finds its three labels by the paths in its attributes, so
    // the child names must match those paths.
    stepFrames(1);
    EXPECT_EQ(shown(*all.findChild("Tickets")), "2");
    ASSERT_TRUE(wallet->useTickets(1));
    EXPECT_EQ(shown(*all.findChild("Tickets")), "1");
    EXPECT_EQ(shown(*all.findChild("Crystals")), "40");

    engine::Object& price = spawn(R"(<Object>
                                       <ShopCurrencyDisplay priceLabel="Amount" crystalIcon="Crystal" starIcon="Star"
                                                            ticketIcon="Ticket"/>
                                       <Object template="Widgets/Text/Number" name="Amount"/>
                                       <Object name="Crystal"/><Object name="Star"/><Object name="Ticket"/>
                                     </Object>)");
    // Setting a price in stars also chooses the icon: the star stays active and the other two are
    // switched off.
    price.get<ShopCurrencyDisplay>()->setStarPrice(50);
    EXPECT_EQ(shown(price), "50");
    EXPECT_FALSE(price.findChild("Crystal")->isActiveSelf());
    EXPECT_TRUE(price.findChild("Star")->isActiveSelf());
    EXPECT_FALSE(price.findChild("Ticket")->isActiveSelf());
}

TEST_F(CurrencyDisplaysTest, AnExchangeCardShowsBothSidesWithTheirIconsAndAsksForTheExchange) {
    // The type must be registered before the markup below is spawned, since the markup names it.
    engine::registerType<ExchangeCounter>();
    engine::Object& shop = spawn(R"(<Object name="Shop">
                                      <ExchangeCounter/>
                                      <Object name="Card">
                                        <ShopCurrencyExchangeDisplay costText="Cost/Amount" costIcon="Cost/Icon"
                                                                     returnAmount="Return/Amount"
                                                                     returnIcon="Return/Icon" theButton="Button"/>
                                        <Object template="Widgets/CurrencyPill" name="Cost"/>
                                        <Object template="Widgets/CurrencyPill" name="Return"/>
                                        <Object name="Button"/>
                                      </Object>
                                    </Object>)");
    ExchangeItem item;
    item.itemID = "crystals_for_stars";
    item.costResource = "crystals";
    item.costAmount = 50;
    item.returnResource = "stars";
    item.returnAmount = 5;

    auto& card = *shop.findChild("Card")->get<ShopCurrencyExchangeDisplay>();
    // Fills both sides of the card from the item: amounts 50 and 5, with the icons chosen by the
    // resource names.
    card.reset(item);

    EXPECT_EQ(shown(*shop.findChild("Card/Cost")), "50");
    EXPECT_EQ(shown(*shop.findChild("Card/Return")), "5");
    EXPECT_EQ(shop.findChild("Card/Cost/Icon")->get<engine::Image>()->art().name(), "crystal");
    EXPECT_EQ(shop.findChild("Card/Return/Icon")->get<engine::Image>()->art().name(), "star");
    // After the reset a child of the card carries the item's id in its name, "exchange_" followed
    // by the id.
    ASSERT_TRUE(shop.findChild("Card/exchange_crystals_for_stars"));
    // The counter sits on the shop, the card's parent, so the request has to travel up from the
    // card to be recorded.
    card.purchaseItemWasPressed();
    EXPECT_THAT(shop.get<ExchangeCounter>()->asked, ElementsAre("crystals_for_stars"));
}

TEST_F(CurrencyDisplaysTest, AnItemsIconIsFoundByItsSuffixAndABannerFallsBackOnTheShopsIcon) {
    // The three names cover the three kinds of picture: plain, banner and decoration. The small
    // pack has only a plain one, and the large pack has the other two.
    content.write("Templates/Services/ShopArt.xml", R"(<Object>
      <EconomyController>
        <bundleImages>
          <BundleImage name="UI_shop_Pack_Small" art="Art/Pickups/crystal"/>
          <BundleImage name="UI_shop_banner_pack_large" art="Art/Pickups/star"/>
          <BundleImage name="UI_shop_decoration_pack_large" art="Art/Pickups/token"/>
        </bundleImages>
      </EconomyController>
    </Object>)");
    const auto& shop = *spawnTemplate("Templates/Services/ShopArt").get<EconomyController>();
    EconomyItem small;
    small.svgIconIdSuffix = "pack_small";
    EconomyItem large;
    large.svgIconIdSuffix = "pack_large";
    EconomyItem nameless;

    // With true the plain shop picture is looked up, with false the banner. "pack_small" finds
    // "Pack_Small", so case does not matter.
    EXPECT_EQ(shop.iconForItem(&small, true).name(), "crystal");
    EXPECT_EQ(shop.iconForItem(&large, false).name(), "star");
    EXPECT_EQ(shop.shopDecorationIconForItem(&large).name(), "token");
    // A missing decoration is an ordinary case: the result is empty and nothing is logged as an
    // error.
    EXPECT_FALSE(shop.shopDecorationIconForItem(&small));
    EXPECT_TRUE(logs.takeErrors().empty());

    // The small pack has no banner, so its shop picture is used, with a warning. The fallback runs
    // one way only: the large pack has a banner, yet asking for its shop picture below gives
    // nothing.
    EXPECT_EQ(shop.iconForItem(&small, false).name(), "crystal");
    EXPECT_THAT(logs.takeWarnings(), ElementsAre(HasSubstr("on the banner so trying the shop version")));
    EXPECT_FALSE(shop.iconForItem(&large, true));
    EXPECT_FALSE(shop.iconForItem(&nameless, true));
    EXPECT_FALSE(shop.iconForItem(nullptr, true));
    // One error for each of the three failed lookups, in the order of the calls.
    EXPECT_THAT(logs.takeErrors(),
                ElementsAre(HasSubstr("could not find svg icon for id with suffix pack_large"),
                            HasSubstr("empty svg ID suffix"), HasSubstr("null item")));
    EXPECT_FALSE(economy->iconForExchange("gems"));
}

} // namespace
