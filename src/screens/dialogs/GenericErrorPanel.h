#pragma once

#include "presentation/ContentKey.h"
#include "screens/panels/PanelScreen.h"

#include <deque>

class LocalizedTextContainer;

/// Tells the player that something went wrong.
class GenericErrorPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/GenericErrorPanel";
    static constexpr std::array panelGroup{resourcePath};

    static void describe(engine::Type<GenericErrorPanel>& type);

    /// `onPanelClosed` runs once the player has dismissed the dialog and it has moved out. While the dialog
    /// is up, a request with such an action waits its turn, and one without is dropped.
    static void showPanel(const TextKey& errorTextLocKey, engine::Action onPanelClosed = {});

    void backButtonWasPressed();

    void setPanelContext(const engine::Value& context) override;
    void panelWillMoveIn() override;
    void panelDidMoveOut() override;

private:
    engine::Ref<LocalizedTextContainer> errorText;

    std::string errorTextLocKey;
    engine::Action onPanelClosed;
    std::deque<engine::Value> waitingContexts;
};
