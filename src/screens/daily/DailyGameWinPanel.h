#pragma once

#include "run/roster/PlayerCharacter.h"
#include "screens/panels/PanelScreen.h"

#include <optional>

class LocalizedTextContainer;
class SimpleCharacterDisplay;
struct DailyLevelItem;
struct PlayFabDailyLevelData;
struct PlayFabLeaderboardEntry;

/// The results of a daily run: its score and pickups, the player's rank on the cycle's board and the fixed
/// team. It sends the run's report, and leads to a retry for tickets, a video for tickets when there are
/// none, the board and the daily levels. Nothing is granted here; the backend pays the pickups.
class DailyGameWinPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/DailyGameWinPanel";
    static constexpr std::array panelGroup{resourcePath};

    static void describe(engine::Type<DailyGameWinPanel>& type);

    static void show();

    void panelWillMoveIn() override;
    void panelDidMoveIn() override;

    // Buttons, which wait until the panel is in
    void retryButtonWasPressed();
    void watchAdForTicketsPressed();
    void showLeaderboardWasPressed();
    void playConfirmWinWasPressed();
    void backButtonWasPressed() {}

    const DailyLevelItem* retriedLevel() const { return todaysLevel; }

private:
    void sendReport();
    void askForRecord();
    void setupExtraButtons(int dayNum, int seed, int cycleLength);
    void ToggleButtonsAndTickets();
    void updatePlayerScore(const std::optional<std::vector<PlayFabLeaderboardEntry>>& entries);
    void showTeam(const std::vector<CharacterPtr>& team);

    std::vector<engine::Ref<SimpleCharacterDisplay>> teamCharacters;
    engine::Ref<LocalizedTextContainer> crystals;
    engine::Ref<LocalizedTextContainer> stars;
    engine::Ref<LocalizedTextContainer> score;
    engine::Ref<LocalizedTextContainer> rank;
    engine::Ref<LocalizedTextContainer> currTickets;
    engine::Ref<LocalizedTextContainer> ticketsCost;
    engine::Ref<engine::Object> retryButton;
    engine::Ref<engine::Object> watchAdButton;

    int eventNum = 0;
    int theSeed = 0;
    int cycleLength = 3;
    std::vector<CharacterPtr> theTeam;
    const DailyLevelItem* todaysLevel = nullptr;
    bool buttonsCanBePressed = false;
    int runScore = 0;
};
