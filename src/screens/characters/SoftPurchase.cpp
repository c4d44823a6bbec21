/*
 * Charges a price to the wallet and tells the player when the balance does not allow it.
 * `spendForPurchase` checks the sign, then the balance, then lets the wallet decide, and the first
 * step that fails ends the purchase. A caller may hand over the goods only on true.
 */
#include "screens/characters/SoftPurchase.h"

#include "backend/PlayFabController.h"
#include "core/text/Text.h"
#include "screens/dialogs/GenericErrorPanel.h"
#include "screens/dialogs/ShopPromptPanel.h"

namespace {

ShopPromptPanel::ResourceType resourceOf(WealthController::Currency currency) {
    switch (currency) {
    case WealthController::Stars:
        return ShopPromptPanel::ResourceType::STARS;
    case WealthController::Crystals:
        return ShopPromptPanel::ResourceType::CRYSTALS;
    case WealthController::Tickets:
        return ShopPromptPanel::ResourceType::TICKETS;
    // Tokens leave the switch here and get NONE, as no resource of the prompt is matched to them.
    case WealthController::Tokens:
        break;
    }
    return ShopPromptPanel::ResourceType::NONE;
}

bool spend(WealthController& wallet, WealthController::Currency currency, int cost) {
    switch (currency) {
    case WealthController::Stars:
        return wallet.useStars(cost);
    case WealthController::Crystals:
        return wallet.useCrystals(cost);
    case WealthController::Tickets:
        return wallet.useTickets(cost);
    case WealthController::Tokens:
        return wallet.useTokens(cost);
    }
    return false;
}

} // namespace

bool spendForPurchase(WealthController::Currency currency, int cost) {
    if (cost < 0) {
        return false;
    }
    WealthController& wallet = *WealthController::instance();
    // With 30 held and a price of 50, the shop opens if PlayFab is ready; if not, the wallet is
    // still asked, and its refusal brings the error.
    if (wallet.balanceOf(currency) < cost && PlayFabController::PlayfabIsVeryReady()) {
        ShopPromptPanel::displayShopPrompt(resourceOf(currency));
        return false;
    }
    if (!spend(wallet, currency, cost)) {
        GenericErrorPanel::showPanel("not_enough_currency_error_" +
                                     text::toLower(WealthController::codeOf(currency)));
        return false;
    }
    return true;
}
