#pragma once

#include "screens/panels/PanelScreen.h"

class LocalizedTextContainer;

/// Covers the screen while the game waits for the backend, and gives up when that is out of reach.
class SpinnerPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/SpinnerPanel";

    static void describe(engine::Type<SpinnerPanel>& type);

    /// `showLoading` adds a caption.
    static void showSpinner(bool showLoading = true);
    static void hideSpinner();
    /// Follows the requests, and not the panel's movement.
    static bool IsSpinnerVisible();

    void setPanelContext(const engine::Value& context) override { showLoading = context.valueOr(false); }
    void panelWillMoveIn() override;

private:
    void onCreate() override;
    void onFrame() override;

    /// Its parent is the caption.
    engine::Ref<LocalizedTextContainer> loadingLabel;

    bool showLoading = false;
};
