/*
 * Opens the settings and the shop from the top bar, keeps a balance label in step with the wallet,
 * and hides objects whose panel has no template. The buttons go through PanelHelper. The label
 * takes no number from a notification: it hears that its currency changed and reads the wallet
 * again.
 */
#include "screens/navigation/TopEdgeNavigation.h"

#include "backend/PlayFabController.h"
#include "core/notifications/NotificationServer.h"
#include "engine/templates/Templates.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "progression/wallet/WealthController.h"
#include "screens/navigation/ScreenGroups.h"
#include "screens/panels/PanelHelper.h"
#include "screens/shop/ShopPanel.h"
#include "ui_framework/PLSR.h"

void TopEdgeNavigation::describe(engine::Type<TopEdgeNavigation>& type) {
    type.field("CrystalButton", &TopEdgeNavigation::CrystalButton);
    type.field("StarButton", &TopEdgeNavigation::StarButton);
    type.method("settingsButtonWasPressed", &TopEdgeNavigation::settingsButtonWasPressed);
    type.method("shopButtonWasPressed", &TopEdgeNavigation::shopButtonWasPressed);
    type.method("hideResources", &TopEdgeNavigation::hideResources);
    type.method("showResources", &TopEdgeNavigation::showResources);
}

void TopEdgeNavigation::settingsButtonWasPressed() {
    // show moves no other panel out, so the settings open over the current screen, whereas the
    // shop below replaces it.
    PanelHelper::show(screenGroups::settings, {}, false);
}

void TopEdgeNavigation::shopButtonWasPressed() {
    // Until the backend is ready the prompt is the whole effect: no notification goes out and the
    // open panels stay.
    if (!PlayFabController::PlayfabIsVeryReady()) {
        PLSR::Send("OpenErrorPrompt", {std::string(TextKey("generic_error_heading")),
                                       std::string(TextKey("boot_error_no_internet"))});
        return;
    }
    NotificationServer::postNotification("QuickAccessShop");
    PanelHelper::clearToPanels(ShopPanel::panelGroup);
}

void TopEdgeNavigation::hideResources() {
    CrystalButton->setActive(false);
    StarButton->setActive(false);
}

void TopEdgeNavigation::showResources() {
    CrystalButton->setActive(true);
    StarButton->setActive(true);
}

// WalletCount

void WalletCount::describe(engine::Type<WalletCount>& type) {
    type.field("currency", &WalletCount::currency);
    type.field("amount", &WalletCount::amount);
}

// A code that yields no currency counts as Crystals, here and in refresh, so the change listened
// for and the balance shown belong together.
std::string_view WalletCount::changeNotification() const {
    switch (WealthController::currencyWithCode(currency).value_or(WealthController::Crystals)) {
    case WealthController::Crystals:
        return "CrystalCountDidChange";
    case WealthController::Stars:
        return "StarCountDidChange";
    case WealthController::Tickets:
        return "TicketCountDidChange";
    case WealthController::Tokens:
        return "TokenCountDidChange";
    }
    return {};
}

void WalletCount::onEnable() {
    NotificationServer::addObserver(*this, changeNotification(), whileAlive(&WalletCount::refresh));
    // Changes made while the component was disabled were not heard, so the label is read afresh at
    // once.
    refresh();
}

void WalletCount::onDisable() {
    // The name is worked out again from currency, which must therefore stay the same between
    // enabling and disabling.
    NotificationServer::removeObserver(*this, changeNotification());
}

void WalletCount::refresh() {
    if (const auto wallet = WealthController::instance(); wallet && amount) {
        amount->showNumber(wallet->balanceOf(
            WealthController::currencyWithCode(currency).value_or(WealthController::Crystals)));
    }
}

// ShownWithPanel

void ShownWithPanel::describe(engine::Type<ShownWithPanel>& type) {
    type.field("panelPath", &ShownWithPanel::panelPath);
}

bool ShownWithPanel::panelExists(std::string_view path) {
    return engine::templates().exists(path);
}

void ShownWithPanel::onCreate() {
    // Checked once, at creation; nothing here turns the object on again.
    if (!panelExists(panelPath)) {
        object().setActive(false);
    }
}
