#pragma once

#include "screens/navigation/ScreenGroups.h"
#include "screens/panels/PanelScreen.h"
#include "ui_framework/radio/PulsiraRadio.h"

#include <optional>

/// The home between runs: the travellers stand about, each offering what today's draw gave it, beside the
/// ways to the map, quick play, the team, the story events and the achievements.
///
/// Anyone may append an action to "HubEntryActions"; each runs once, the next time the hub has moved in.
class HubPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/HubPanel";
    static constexpr std::array<std::string_view, 3> panelGroup = screenGroups::hub;

    static void describe(engine::Type<HubPanel>& type);

    static void clearToHub();
    /// Ends any run without results, and shows the hub.
    static void HardClearToHub();
    /// Straight from the boot, without announcing a return; only once the first tutorial is done.
    static void bootToHub();

    void panelWillMoveIn() override;
    void panelDidMoveIn() override;

    void worldSelectWasPressed();
    void quickPlayButtonWasPressed();
    void characterSelectWasPressed();
    void achievementsWasPressed();
    void visualNovelSelectWasPressed();
    /// Tells of the newest levels, and then leads to them.
    void newLevelInfoWasPressed();

    std::vector<engine::Action>& entryActions() { return hubEntryActions; }

private:
    void onCreate() override;
    void onDestroy() override;

    engine::Ref<engine::Object> achievementsAlert;
    std::vector<engine::Action> hubEntryActions;
    std::optional<Corvane::Pulsira::PulsiraRadioSystem::Responder> hubEntryActionsResponder;
};

/// A variant of the hub that opens on two fixed dialogues. Nothing in the game leads to it yet.
class HubPanelOpening : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/HubPanelOpening";
    static constexpr std::array<std::string_view, 2> panelGroup{resourcePath, "UI/TopEdgeNavigation"};

    static void describe(engine::Type<HubPanelOpening>& type);

    static void clearToHub();
    void showSpeechBubble();
    void narrativeStarted();
    void narrativeDemo2();

private:
    void playOpening(std::string_view narrativeID);

    engine::Ref<engine::Object> playButton;
    engine::Ref<engine::Object> speechBubble;
};
