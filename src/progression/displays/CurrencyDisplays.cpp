/*
 * Draws wallet balances, shop prices and exchange cards. The two wallet displays register for
 * change notifications and read the balances afresh from the wallet on each one, so no amount is
 * taken from a notification. The price and exchange displays show what their caller hands them and
 * do not follow the wallet.
 */
#include "progression/displays/CurrencyDisplays.h"

#include "core/notifications/NotificationServer.h"
#include "engine/ui/Image.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "progression/wallet/WealthController.h"
#include "ui_framework/PLSR.h"

// The registered names are strings of their own, so renaming a member in C++ does not rename what
// is looked up by text.
void CurrencyCountDisplay::describe(engine::Type<CurrencyCountDisplay>& type) {
    type.field("crystalCount", &CurrencyCountDisplay::crystalCount);
    type.field("showStars", &CurrencyCountDisplay::showStars);
    type.method("updateDisplay", &CurrencyCountDisplay::updateDisplay);
}

void CurrencyCountDisplay::onCreate() {
    // Confirmed settlements with the backend, and the results' grants.
    PLSR::Listener(*this, "CurrencyChanged", &CurrencyCountDisplay::updateDisplay);
    PLSR::Listener(*this, "AllCurrenciesChanged", &CurrencyCountDisplay::updateDisplay);
}

void CurrencyCountDisplay::onFirstFrame() {
    NotificationServer::addObserver(*this, "CrystalCountDidChange", &CurrencyCountDisplay::updateDisplay);
    NotificationServer::addObserver(*this, "StarCountDidChange", &CurrencyCountDisplay::updateDisplay);
}

// Notifications tell only of changes, so the current balance is drawn here each time the display
// is enabled.
void CurrencyCountDisplay::onEnable() {
    updateDisplay();
}

void CurrencyCountDisplay::showCurrency(bool stars) {
    // The flag must change before the redraw, which reads it to choose the balance.
    showStars = stars;
    updateDisplay();
}

void CurrencyCountDisplay::updateDisplay() {
    const auto wallet = WealthController::instance();
    // Without a wallet or a label the text stays as it was.
    if (wallet && crystalCount) {
        crystalCount->showNumber(showStars ? wallet->starCount() : wallet->crystalCount());
    }
}

void SimpleCurrencyDisplay::describe(engine::Type<SimpleCurrencyDisplay>& type) {
    type.field("cr", &SimpleCurrencyDisplay::cr);
    type.field("ws", &SimpleCurrencyDisplay::ws);
    type.field("ti", &SimpleCurrencyDisplay::ti);
    type.method("UpdateCurrency", &SimpleCurrencyDisplay::UpdateCurrency);
}

void SimpleCurrencyDisplay::onCreate() {
    PLSR::Listener(*this, "CurrencyUpdate", &SimpleCurrencyDisplay::UpdateCurrency);
    // Draws the opening balances, since the listener above acts only on later updates.
    UpdateCurrency();
}

void SimpleCurrencyDisplay::UpdateCurrency() {
    const auto wallet = WealthController::instance();
    if (!wallet) {
        return;
    }
    // Pairs each label with its balance so that one loop serves all three. A label that is not set
    // is skipped without affecting the others.
    const std::pair<LocalizedTextContainer*, std::int64_t> rows[] = {{cr.get(), wallet->crystalCount()},
                                                                     {ws.get(), wallet->starCount()},
                                                                     {ti.get(), wallet->ticketCount()}};
    for (const auto& [label, balance] : rows) {
        if (label) {
            label->showNumber(balance);
        }
    }
}

void ShopCurrencyDisplay::describe(engine::Type<ShopCurrencyDisplay>& type) {
    type.field("priceLabel", &ShopCurrencyDisplay::priceLabel);
    type.field("crystalIcon", &ShopCurrencyDisplay::crystalIcon);
    type.field("starIcon", &ShopCurrencyDisplay::starIcon);
    type.field("ticketIcon", &ShopCurrencyDisplay::ticketIcon);
    type.method("setCrystalPrice", &ShopCurrencyDisplay::setCrystalPrice);
    type.method("setStarPrice", &ShopCurrencyDisplay::setStarPrice);
    type.method("setTicketPrice", &ShopCurrencyDisplay::setTicketPrice);
}

// The icon is recognised by its address, not by what it refers to, so callers must pass one of the
// three members itself. A copy of the reference would match none of them and every icon would be
// switched off.
void ShopCurrencyDisplay::showPrice(int price, const engine::Ref<engine::Object>& icon) {
    priceLabel->showNumber(price);
    for (const engine::Ref<engine::Object>* each : {&crystalIcon, &starIcon, &ticketIcon}) {
        // Icons that are not set are skipped, so a layout may leave some out.
        if (*each) {
            (*each)->setActive(each == &icon);
        }
    }
}

void ShopCurrencyExchangeDisplay::describe(engine::Type<ShopCurrencyExchangeDisplay>& type) {
    type.field("returnAmount", &ShopCurrencyExchangeDisplay::returnAmount);
    type.field("costText", &ShopCurrencyExchangeDisplay::costText);
    type.field("costIcon", &ShopCurrencyExchangeDisplay::costIcon);
    type.field("returnIcon", &ShopCurrencyExchangeDisplay::returnIcon);
    type.field("theButton", &ShopCurrencyExchangeDisplay::theButton);
    type.method("purchaseItemWasPressed", &ShopCurrencyExchangeDisplay::purchaseItemWasPressed);
}

void ShopCurrencyExchangeDisplay::reset(const ExchangeItem& theItem) {
    // The card keeps its own copy, so it does not depend on the caller's item, and the button
    // later sends exactly what was shown.
    myItem = theItem;
    const auto economy = EconomyController::instance();
    costText->showNumber(myItem.costAmount);
    // Only the icons need the economy controller. Without it the amounts and the button's name are
    // still set, and the icons keep their earlier art.
    if (economy) {
        costIcon->setArt(economy->iconForExchange(myItem.costResource));
        returnIcon->setArt(economy->iconForExchange(myItem.returnResource));
    }
    // Gives each card's button a distinct name: an item with the id "small" yields
    // "exchange_small".
    theButton->setName("exchange_" + myItem.itemID);
    returnAmount->showNumber(myItem.returnAmount);
}

void ShopCurrencyExchangeDisplay::purchaseItemWasPressed() {
    // Nothing is bought here; the message carries the item up to whichever parent handles it.
    object().sendUp("tryExchangeItem", myItem);
}
