#pragma once

#include "screens/panels/PanelScreen.h"

class LocalizedTextContainer;

/// A sample dialog with a fixed heading and a line of its own, kept to try the dialog's look. Nothing in the
/// game opens it.
class GenericExamplePanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/GenericExamplePanel";
    static constexpr std::array panelGroup{resourcePath};

    static void describe(engine::Type<GenericExamplePanel>& type);

    static void showPanel();

    void panelWillMoveIn() override;
    void cancelButtonWasPressed() { hide(); }
    void okayButtonWasPressed() { hide(); }

private:
    static void hide();

    engine::Ref<LocalizedTextContainer> headerText;
    engine::Ref<LocalizedTextContainer> bodyText;
};
