#pragma once

#include "presentation/ContentKey.h"
#include "screens/panels/PanelScreen.h"

class LocalizedTextContainer;

/// Asks the player a question with the answers yes and no.
class GenericConfirmPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/GenericConfirmPanel";
    static constexpr std::array panelGroup{resourcePath};

    static void describe(engine::Type<GenericConfirmPanel>& type);

    /// The completion runs only on a yes. A request made while the dialog is up is dropped.
    static void showPanel(const TextKey& confirmTextLocKey, engine::Action completion);
    static void showPanel(const TextKey& confirmTextLocKey, const TextKey& headerTextLocKey,
                          engine::Action completion);

    void okayButtonWasPressed();
    void cancelButtonWasPressed();

    void setPanelContext(const engine::Value& context) override;

private:
    engine::Ref<LocalizedTextContainer> headerText;
    engine::Ref<LocalizedTextContainer> confirmText;

    engine::Action completion;
};
