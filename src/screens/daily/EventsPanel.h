#pragma once

#include "backend/PlayFabDailyLevelData.h"
#include "run/roster/PlayerCharacter.h"
#include "screens/panels/PanelScreen.h"
#include "terrain/WorldType.h"

#include <optional>

namespace engine {
class Image;
}
class LocalizedTextContainer;
class ObjectivesCharacterDisplay;
class Pulsate;

/// The daily levels: the cycle's level with its fixed team, its price in tickets, the time left and play.
/// Once the cycle of the player's last daily run is over, it first asks the backend for that leaderboard's
/// reward and shows the final rank, the score and the chest, with a claim. With no tickets, a video may give
/// some.
///
/// Every entry loads the daily record again.
class EventsPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/EventsPanel";
    static constexpr std::array<std::string_view, 2> panelGroup{resourcePath, "UI/BottomEdgeNavigation"};
    static constexpr std::string_view firstVisitTutorial = "newTute09b";

    static void describe(engine::Type<EventsPanel>& type);

    /// Asked at boot: when the cycle of a pending reward is over, shows this screen and answers true.
    static bool CanPlayerCollectDailyRewards();
    /// True between the move in and the move out.
    static bool IsOpen;

    void panelWillMoveIn() override;
    void panelDidMoveIn() override { IsOpen = true; }
    void panelDidMoveOut() override { IsOpen = false; }

    // Buttons
    void StartGame();
    void watchAdForTicketsPressed();
    void fakeClaimReward();
    void storeButtonWasPressed();
    void leaderboardButtonWasPressed();
    void backButtonWasPressed();

    bool showsReward() const { return theReward.has_value(); }
    int shownDay() const { return eventNum; }
    const DailyLevelItem* shownLevel() const { return todaysLevel; }

private:
    void onCreate() override;

    void initEventsPanel();
    void setupDailyEvent(int day, int seed, platform::TimeSpan timeLeft);
    void InitDisplay();
    void TryRedeemLeaderboardReward(int day, int seed, platform::TimeSpan timeLeft);
    void showReward(const LeaderboardRewardForGame& reward, int rewardDay);
    void showTeam(const DailyLevelItem& level);
    void showWorldOf(const DailyLevelItem& level);
    void showTicketBalance();
    void forceCompleteTutorials();

    std::vector<engine::Ref<ObjectivesCharacterDisplay>> teamCharacters;
    engine::Ref<LocalizedTextContainer> currTickets;
    engine::Ref<LocalizedTextContainer> ticketsCost;
    engine::Ref<LocalizedTextContainer> eventTimer;
    engine::Ref<LocalizedTextContainer> levelName;
    engine::Ref<LocalizedTextContainer> descDetails;
    engine::Ref<engine::Object> rewardFX;
    engine::Ref<engine::Object> playButton;
    engine::Ref<engine::Object> claimButton;
    engine::Ref<engine::Object> watchAdButton;
    engine::Ref<engine::Object> topBarObject;
    engine::Ref<engine::Object> playIcon;
    engine::Ref<engine::Object> shopIcon;
    engine::Ref<engine::Object> teamHolder;
    engine::Ref<engine::Object> chestHolder;
    engine::Ref<engine::Image> levelImage;
    engine::Ref<engine::Image> chestImage;
    engine::Ref<Pulsate> buyButtonPulsate;

    int eventNum = 0;
    int theSeed = 0;
    int cycleLength = 3;
    platform::TimeSpan timeSpan;
    std::vector<CharacterPtr> theTeam;
    const DailyLevelItem* todaysLevel = nullptr;
    std::optional<LeaderboardRewardForGame> theReward;
    WorldType worldType = WorldType::NONE;
};
