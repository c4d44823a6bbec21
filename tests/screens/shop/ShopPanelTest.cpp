/*
 * Opens the shop in a booted game, leaves it for the map and opens it again, to check which
 * exchange cards it shows and that the second opening uses the same card objects. The cards are
 * read through the panel's own list, first by the name of their button and then by address.
 */
#include "screens/shop/ShopPanel.h"
#include "progression/displays/CurrencyDisplays.h"
#include "screens/map/YorvWorldPanel.h"
#include "screens/panels/PanelHelper.h"
#include "support/BootedGameTest.h"

namespace {

class Shop : public BootedGameTest {
protected:
    void openShop() {
        PanelHelper::clearToPanels(ShopPanel::panelGroup);
        stepSeconds(1);
    }

    static ShopPanel& shop() { return *engine::scenes().find<ShopPanel>(); }

    // Builds the expected child name from the item that the card holds and looks for it in the
    // card's object, so data and scene must agree. A card without that child appears as "no
    // button" and keeps its place in the list.
    static std::vector<std::string> cardNames() {
        std::vector<std::string> names;
        for (const engine::Ref<ShopCurrencyExchangeDisplay>& card : shop().cards()) {
            const std::string button = "exchange_" + card->item().itemID;
            names.push_back(card->object().findChild(button) ? button : "no button");
        }
        return names;
    }
};

TEST_F(Shop, ItShowsACardForEachExchangeInOrderAndReusesThemWhenOpenedAgain) {
    boot();
    stepSeconds(2);
    EXPECT_FALSE(ShopPanel::IsOpen());
    openShop();
    EXPECT_TRUE(ShopPanel::IsOpen());
    EXPECT_THAT(cardNames(), testing::ElementsAre("exchange_stars_small", "exchange_stars_big",
                                                  "exchange_crystals_tickets", "exchange_crystals_tokens",
                                                  "exchange_crystals_stars"));
    // Addresses are kept, not names, because freshly made cards would carry equal names.
    std::vector<const engine::Object*> first;
    for (const auto& card : shop().cards()) {
        first.push_back(&card->object());
    }

    YorvWorldPanel::HardClearToMap();
    stepSeconds(1);
    EXPECT_FALSE(ShopPanel::IsOpen());
    openShop();
    std::vector<const engine::Object*> second;
    for (const auto& card : shop().cards()) {
        second.push_back(&card->object());
    }
    EXPECT_THAT(second, testing::UnorderedElementsAreArray(first)) << "the same copies, none made anew";
    EXPECT_EQ(cardNames().front(), "exchange_stars_small");
    // The template and its five copies.
    EXPECT_EQ(second.front()->parent()->children().size(), 6);
}

} // namespace
