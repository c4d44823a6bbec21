/*
 * Tells the player which currency is short and can lead on to the shop. `displayShopPrompt` leaves
 * the currency in a shared `Shortage` service, and `panelWillMoveIn` reads it to pick text and
 * picture, so it must be stored before the panel is shown.
 */
#include "screens/dialogs/ShopPromptPanel.h"

#include "core/notifications/NotificationServer.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "screens/panels/PanelHelper.h"
#include "screens/shop/ShopPanel.h"

namespace {

struct Shortage {
    ShopPromptPanel::ResourceType resource = ShopPromptPanel::ResourceType::STARS;
};

} // namespace

void ShopPromptPanel::describe(engine::Type<ShopPromptPanel>& type) {
    type.field("promptText", &ShopPromptPanel::promptText);
    type.field("pictures", &ShopPromptPanel::pictures);
    type.method("cancelShopPrompt", &ShopPromptPanel::cancelShopPrompt);
    type.method("gotoShopPrompt", &ShopPromptPanel::gotoShopPrompt);
}

void ShopPromptPanel::displayShopPrompt(ResourceType resource) {
    if (resource != ResourceType::NONE) {
        engine::service<Shortage>().resource = resource;
        PanelHelper::show(resourcePath);
    }
}

void ShopPromptPanel::panelWillMoveIn() {
    const std::array prompts{TextKey("not_enough_prompt_ws"), TextKey("not_enough_prompt_cr"),
                             TextKey("not_enough_prompt_ti")};
    // The enum value serves as index into prompts and pictures: `CRYSTALS` is 1, which gives the
    // second prompt and lights only the second picture. `at` throws for an index beyond the three
    // prompts.
    const auto shortOf = static_cast<std::size_t>(engine::service<Shortage>().resource);
    promptText->setLocalizationKey(prompts.at(shortOf));
    for (std::size_t currency = 0; currency < pictures.size(); ++currency) {
        pictures[currency]->setActive(currency == shortOf);
    }
}

void ShopPromptPanel::cancelShopPrompt() {
    PanelHelper::hide(resourcePath);
}

void ShopPromptPanel::gotoShopPrompt() {
    // The move to the shop waits in the hide's completion, so the prompt is gone before the panels
    // are cleared.
    PanelHelper::hide(resourcePath, [] {
        NotificationServer::postNotification("QuickAccessShop");
        PanelHelper::clearToPanels(ShopPanel::panelGroup);
        PanelHelper::instance()->HideBackgroundUI(false);
    });
}
