#pragma once

#include "screens/panels/PanelScreen.h"

class LocalizedTextContainer;

/// The collection, reached from the bottom bar: every badge as far as it has grown, and the way to the
/// achievements that grow them.
class CollectionsPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/CollectionsPanel";
    static constexpr std::array panelGroup{resourcePath, std::string_view("UI/BottomEdgeNavigation")};

    static void describe(engine::Type<CollectionsPanel>& type);

    void panelWillMoveIn() override;
    void backButtonWasPressed();
    void achievementsButtonWasPressed();

private:
    /// The number of tiers waiting to be claimed, on the achievements button.
    engine::Ref<engine::Object> alert;
    engine::Ref<LocalizedTextContainer> alertCount;
};
