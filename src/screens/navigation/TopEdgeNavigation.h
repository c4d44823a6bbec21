#pragma once

#include "screens/panels/PanelScreen.h"

class LocalizedTextContainer;

/// The bar along the top of the menus: the balances, the settings and the way to the shop.
class TopEdgeNavigation : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/TopEdgeNavigation";
    static constexpr std::array panelGroup{resourcePath};

    static void describe(engine::Type<TopEdgeNavigation>& type);

    void settingsButtonWasPressed();
    void shopButtonWasPressed();
    void hideResources();
    void showResources();

private:
    engine::Ref<engine::Object> CrystalButton;
    engine::Ref<engine::Object> StarButton;
};

/// A path that nothing uses, kept for the bar of balances that some screens once had.
class TopEdgeResources : public engine::Component {
public:
    static constexpr std::string_view resourcePath = "UI/TopEdgeResources";
    static void describe(engine::Type<TopEdgeResources>& /*type*/) {}
};

/// Shows one balance of the wallet, and follows it.
class WalletCount : public engine::Component {
public:
    static void describe(engine::Type<WalletCount>& type);

private:
    void onEnable() override;
    void onDisable() override;
    void refresh();
    std::string_view changeNotification() const;

    /// The backend's code: "CR", "WS", "TI" or "TK".
    std::string currency = "CR";
    engine::Ref<LocalizedTextContainer> amount;
};

/// Keeps its object hidden until the panel that it leads to is part of the game.
class ShownWithPanel : public engine::Component {
public:
    static void describe(engine::Type<ShownWithPanel>& type);

    static bool panelExists(std::string_view path);

private:
    void onCreate() override;

    std::string panelPath;
};
