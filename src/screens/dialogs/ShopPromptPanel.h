#pragma once

#include "screens/panels/PanelScreen.h"

class LocalizedTextContainer;

/// Tells the player that a currency has run short, and offers the way to the shop.
class ShopPromptPanel : public PanelScreen {
public:
    enum class ResourceType { STARS, CRYSTALS, TICKETS, NONE };

    static constexpr std::string_view resourcePath = "UI/ShopPromptPanel";
    static constexpr std::array panelGroup{resourcePath};

    static void describe(engine::Type<ShopPromptPanel>& type);

    /// `NONE` shows nothing.
    static void displayShopPrompt(ResourceType resource);

    void cancelShopPrompt();
    void gotoShopPrompt();

    void panelWillMoveIn() override;

private:
    engine::Ref<LocalizedTextContainer> promptText;
    /// One for each currency, in the order of `ResourceType`.
    std::vector<engine::Ref<engine::Object>> pictures;
};
