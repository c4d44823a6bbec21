// The report that the end of a run sends, and what its reply does to the wallet and the team.
#include "backend/PlayFabController.h"
#include "platform/Platform.h"
#include "progression/wallet/WealthController.h"
#include "run/player/PlayerCharacterControl.h"
#include "run/roster/CharacterSaveController.h"
#include "run/roster/PlayerCharacter.h"
#include "screens/panels/PanelHelper.h"
#include "screens/panels/PanelMover.h"
#include "screens/run/GameContinuePanel.h"
#include "support/RunTest.h"

namespace {

using platform::Json;

// Plays short runs to their end and compares what three sides hold: the report caught on its way
// out, the client's wallet and saved experience, and the service's inventory. SetUp hooks the
// backend so that each LevelCompleted request is parsed into `reports` and still goes through. A
// test starts a run, forces its end, then steps the game's time before checking, since the reply
// and what it changes arrive over later frames. The inventory is asked of the service directly, so
// a client that merely agrees with itself doesn't pass.
class RunReportTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        // Logins and inventories count only once the first-time tutorial is done.
        PlayFabController::instance()->SetTutorialRailroadComplete(true, {});
        stepSeconds(3);
        // The report is JSON text inside the function's own arguments, hence the second parse.
        // Text that doesn't parse is stored as an empty Json, so the send still counts and the
        // field checks fail through their fallbacks.
        platform::backend().interfere = [this](const platform::BackendRequest& request) {
            if (request.functionName() == "LevelCompleted") {
                reports.push_back(
                    Json::parse(request.arguments["arguments"]["data"].stringOr()).value_or(Json()));
            }
            // An empty Interference leaves the request alone: the service carries it out and its
            // real reply reaches the client.
            return platform::Interference{};
        };
        team = run().GetPlayerCharacterList();
        ASSERT_FALSE(team.empty());
    }

    // The hook captures `this`, so it has to go before the fixture does.
    void TearDown() override { platform::backend().interfere = {}; }

    /// A run of the first desert level that has scored `score` and picked up three crystals.
    void playTo(int score) {
        startRun(team, "desertlevel01");
        stepSeconds(0.5);
        // The score is written straight into the character, which needs the run to be up already.
        // It gives the report and the experience a known number to be checked against.
        run().character->Score = score;
        for (int pickup = 0; pickup < 3; ++pickup) {
            run().IncCrystals();
        }
    }

    /// The service's own copy, asked outside the client's queue.
    platform::BackendReply inventory() {
        std::optional<platform::BackendReply> answer;
        platform::backend().send({platform::BackendCall::GetInventory},
                                 [&](const platform::BackendReply& reply) { answer = reply; });
        EXPECT_TRUE(stepUntil([&] { return answer.has_value(); }, 5));
        // With no answer in time the expectation above has already failed, and callers get an
        // empty reply whose missing fields read as their fallbacks, such as -1 crystals.
        return answer.value_or(platform::BackendReply{});
    }

    // Experience is kept as text in the custom data of the item named "character_" plus the
    // member's id. An owned character without that entry counts as 0, while -1 means that the
    // inventory has no such character.
    int serviceXP(const GameplayControl::Member& member) {
        const platform::BackendReply reply = inventory();
        for (const Json& item : reply.result["inventory"].elements()) {
            if (item["itemId"].stringOr() == "character_" + member->id) {
                return std::stoi(item["customData"]["XP"].stringOr("0"));
            }
        }
        return -1;
    }

    GameplayControl::Team team;
    // One entry for each send, so a report that was tried twice would show up as two; the tests'
    // size checks rely on this.
    std::vector<Json> reports;
};

TEST_F(RunReportTest, EveryEndOfARunIsReportedAndADailyRunNeverCountsAsWon) {
    const struct {
        std::string_view name;
        // A plain function pointer, so the lambdas in the table can't capture anything; they reach
        // the run through run().
        void (*end)();
        bool won;
        bool daily;
    } ends[] = {
        {"a win", [] { run().ForceWinGame(); }, true, false},
        {"a loss", [] { run().ForceFailGame(); }, false, false},
        {"a daily run",
         [] {
             // The type changes only after the run has been played, just before it ends.
             run().SetGameType(GameType::DAILY_GAME);
             run().ForceFailGame();
         },
         false, true},
    };
    for (const auto& [name, end, won, daily] : ends) {
        reports.clear();
        playTo(120);
        end();
        stepSeconds(4);

        ASSERT_EQ(reports.size(), 1U) << name;
        const Json& report = reports.front();
        EXPECT_EQ(report["LevelName"].stringOr(), "desertlevel01") << name;
        // The fallback is the opposite of the expected value, so a report that lacks the field
        // fails: for a win, a missing DidWin reads as false against true. IsDailyLevel is checked
        // the same way.
        EXPECT_EQ(report["DidWin"].boolOr(!won), won) << name;
        EXPECT_EQ(report["IsDailyLevel"].boolOr(!daily), daily) << name;
        EXPECT_EQ(report["Score"].integerOr(0), 120) << name;
        EXPECT_EQ(report["CrystalsCollected"].integerOr(0), 3) << name;
        EXPECT_EQ(report["CharactersUsed"].elements().size(), team.size()) << name;
        // The daily run is ended as a loss like the case before it, yet its report must list no
        // deaths.
        if (daily) {
            EXPECT_TRUE(report["CharacterDeaths"].elements().empty()) << name;
        }
    }
    // The service took each report: a refusal would have left an error in the log.
    EXPECT_TRUE(logs.takeErrors().empty());
}

TEST_F(RunReportTest, TheReplyToAWinPaysTheWalletAndGivesTheTeamItsExperienceAtOnce) {
    // Kept in the team's order, so that before[slot] belongs to team[slot] below.
    std::vector<int> before;
    for (const GameplayControl::Member& member : team) {
        before.push_back(CharacterSaveController::instance()->GetCharacterXP(member));
    }
    const std::int64_t crystalsBefore = WealthController::instance()->crystalCount();
    playTo(300);
    run().ForceWinGame();
    stepSeconds(6);

    ASSERT_EQ(reports.size(), 1U);
    const std::int64_t crystals = WealthController::instance()->crystalCount();
    // The three pickups alone would give exactly crystalsBefore + 3, so the strict comparison
    // passes only if the reply's award was paid too.
    EXPECT_GT(crystals, crystalsBefore + 3) << "the pickups and the first completion's award";
    EXPECT_EQ(inventory().result["virtualCurrency"]["CR"].integerOr(-1), crystals);
    for (std::size_t slot = 0; slot < team.size(); ++slot) {
        const int now = CharacterSaveController::instance()->GetCharacterXP(team[slot]);
        EXPECT_GT(now, before[slot]) << team[slot]->id;
        EXPECT_EQ(now, serviceXP(team[slot])) << team[slot]->id;
    }
}

// Out of reach the team is given its experience at once, as the backend will give it; once the report has
// reached the backend, both sides hold it once.
TEST_F(RunReportTest, AWinOutOfReachGivesTheTeamItsExperienceAtOnceAndOnceOnEachSide) {
    std::vector<int> before;
    for (const GameplayControl::Member& member : team) {
        before.push_back(CharacterSaveController::instance()->GetCharacterXP(member));
    }
    // Cut before the run starts, so the experience checked two seconds after the win can't have
    // come from a reply.
    platform::reachability().setReachable(false);
    // A third of it, under the cost of any member's level.
    playTo(30);
    run().ForceWinGame();
    stepSeconds(2);
    for (std::size_t slot = 0; slot < team.size(); ++slot) {
        EXPECT_EQ(CharacterSaveController::instance()->GetCharacterXP(team[slot]), before[slot] + 10)
            << team[slot]->id;
    }
    platform::reachability().setReachable(true);
    stepSeconds(8);

    ASSERT_EQ(reports.size(), 1U);
    for (std::size_t slot = 0; slot < team.size(); ++slot) {
        // Still +10 and not +20: the reply to the late report must not add the same 30 / 3 a
        // second time.
        EXPECT_EQ(CharacterSaveController::instance()->GetCharacterXP(team[slot]), before[slot] + 10)
            << team[slot]->id;
        EXPECT_EQ(serviceXP(team[slot]), before[slot] + 10) << team[slot]->id;
    }
    logs.takeErrors();
}

TEST_F(RunReportTest, APaidReviveIsChargedOnTheBackendAsWell) {
    WealthController& wallet = *WealthController::instance();
    // This changes the client's wallet only. The balance reply to the sync that follows makes the
    // wallet push its surplus of 30 up, and the service must hold it before a charge there can be
    // measured.
    wallet.AddLocalValues(30, 0, 0, 0);
    PlayFabController::instance()->ForceSyncMoneyDownwardNow();
    stepSeconds(4);
    ASSERT_EQ(inventory().result["virtualCurrency"]["CR"].integerOr(-1), 30);

    startRun(team, "desertlevel01");
    stepSeconds(0.5);
    // One death for each member uses up the whole team, which is what brings the offer to
    // continue. Each turn waits until a character is alive again, so that no death falls on a run
    // without one.
    for (std::size_t member = 0; member < team.size(); ++member) {
        ASSERT_TRUE(stepUntil([] { return run().playerIsAlive; }, 5));
        // Past the short protection that follows a respawn.
        stepSeconds(3);
        run().playerDied(nullptr);
    }
    // Looked up afresh on each call, because the panel may not exist until the offer is made; the
    // wait below therefore tests for null before asking whether it is open.
    const auto offer = [] {
        return PanelHelper::instance()->panelWithResourcePath(GameContinuePanel::resourcePath);
    };
    ASSERT_TRUE(stepUntil([&] { return offer() && offer()->isOpen(); }, 5)) << "no revive was offered";
    stepSeconds(1);
    offer()->object().get<GameContinuePanel>()->BuyContinue();
    stepSeconds(4);

    // The first revive of the game's configuration costs 20 crystals.
    EXPECT_TRUE(run().playerIsAlive);
    EXPECT_EQ(wallet.crystalCount(), 10);
    // 30 - 20 = 10 on the service too. Had only the wallet been charged, this would still read 30.
    EXPECT_EQ(inventory().result["virtualCurrency"]["CR"].integerOr(-1), 10);
}

} // namespace
