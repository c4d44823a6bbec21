#pragma once

#include "engine/scene/Component.h"
#include "progression/economy/EconomyController.h"

namespace engine {
class Image;
}
class LocalizedTextContainer;

/// Shows the wallet's crystals, or its stars, and follows them.
class CurrencyCountDisplay : public engine::Component {
public:
    static void describe(engine::Type<CurrencyCountDisplay>& type);

    void updateDisplay();
    /// Switches to stars, or back to crystals, and redraws.
    void showCurrency(bool stars);

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onEnable() override;

    engine::Ref<LocalizedTextContainer> crystalCount;
    /// Stars instead of crystals.
    bool showStars = false;
};

/// Shows the wallet's crystals, stars and tickets side by side, and follows them.
class SimpleCurrencyDisplay : public engine::Component {
public:
    static void describe(engine::Type<SimpleCurrencyDisplay>& type);

    void UpdateCurrency();

private:
    void onCreate() override;

    engine::Ref<LocalizedTextContainer> cr;
    engine::Ref<LocalizedTextContainer> ws;
    engine::Ref<LocalizedTextContainer> ti;
};

/// A price in one currency: its amount beside that currency's icon alone.
class ShopCurrencyDisplay : public engine::Component {
public:
    static void describe(engine::Type<ShopCurrencyDisplay>& type);

    void setCrystalPrice(int price) { showPrice(price, crystalIcon); }
    void setStarPrice(int price) { showPrice(price, starIcon); }
    void setTicketPrice(int price) { showPrice(price, ticketIcon); }

private:
    void showPrice(int price, const engine::Ref<engine::Object>& icon);

    engine::Ref<LocalizedTextContainer> priceLabel;
    engine::Ref<engine::Object> crystalIcon;
    engine::Ref<engine::Object> starIcon;
    engine::Ref<engine::Object> ticketIcon;
};

/// The card of one exchange: what it costs and what it returns. Its button asks the screen above it to run
/// the exchange, with the message "tryExchangeItem" and the item.
class ShopCurrencyExchangeDisplay : public engine::Component {
public:
    static void describe(engine::Type<ShopCurrencyExchangeDisplay>& type);

    void reset(const ExchangeItem& theItem);
    void purchaseItemWasPressed();
    const ExchangeItem& item() const { return myItem; }

private:
    engine::Ref<LocalizedTextContainer> returnAmount;
    engine::Ref<LocalizedTextContainer> costText;
    engine::Ref<engine::Image> costIcon;
    engine::Ref<engine::Image> returnIcon;
    engine::Ref<engine::Object> theButton;
    ExchangeItem myItem;
};
