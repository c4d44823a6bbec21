#pragma once

#include "core/objects/TypedObjectPool.h"
#include "screens/panels/PanelScreen.h"
#include "ui_framework/Forward.h"
#include "ui_framework/radio/Listener.h"

namespace engine {
class ScrollView;
} // namespace engine
class ShopCurrencyExchangeDisplay;
struct EconomyItem;
struct ExchangeItem;

/// The shop: a card for each currency exchange of the catalogue in a column that scrolls. A card's button
/// runs its exchange on the backend, and the award chest shows what it returned.
///
/// It also grants the characters that a shop item carries, revealing each in the character reward view.
class ShopPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/ShopPanel";
    static constexpr std::array<std::string_view, 2> panelGroup{resourcePath, "UI/BottomEdgeNavigation"};

    static void describe(engine::Type<ShopPanel>& type);

    /// From the end of its move in to the end of its move out.
    static bool IsOpen();
    /// Unlocks the item's character, or each of its list in turn: the next one each time the player closes
    /// the reveal of the last.
    static void CharacterUnlockLogic(const EconomyItem& item);

    void panelWillMoveIn() override;
    void panelDidMoveIn() override;
    void panelWillMoveOut() override;
    void panelDidMoveOut() override;

    void backButtonWasPressed();
    /// Sent up by a card.
    void tryExchangeItem(const ExchangeItem& item);
    void updateShopItems();
    /// Scrolls the card of that exchange into view; nothing for an id without a card.
    void focusCard(std::string_view itemID);

    const std::vector<engine::Ref<ShopCurrencyExchangeDisplay>>& cards() const {
        return exchangeItemPool.activeObjects();
    }

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    static void exchangeGood(const std::string& itemID);
    static void exchangeBad(const std::string& itemID);

    engine::Ref<ShopCurrencyExchangeDisplay> exchangeTemplate;
    engine::Ref<engine::ScrollView> scroller;
    engine::Ref<UIView> topBarAnim;
    TypedObjectPool<ShopCurrencyExchangeDisplay> exchangeItemPool;
    bool poolIsMade = false;
    Corvane::Pulsira::PulsiraRadioSystem::Listener updateItemsListener;
};
