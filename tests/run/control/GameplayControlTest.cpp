/*
 * Puts the run through its awkward moments: cancelled while a step is still to come, started with
 * a broken team, caught in a web, and killed by a trap. The tests act through direct calls on
 * run(), posted notifications or signals sent with PLSR, then step the game so that delayed work
 * can happen. They judge the result by the run's flags, the notifications heard, the logged errors
 * and the objects in the scene. The team comes from the run that the base class sets up, and the
 * tests that start runs build their own teams from it.
 */
#include "core/notifications/NotificationServer.h"
#include "engine/render/Renderer.h"
#include "engine/templates/Templates.h"
#include "run/abilities/CharacterAbility.h"
#include "run/player/PlayerCharacterControl.h"
#include "run/powerups/PowerupController.h"
#include "run/roster/PlayerCharacter.h"
#include "support/RunTest.h"
#include "terrain/grid/TerrainTile.h"
#include "terrain/pieces/GamePieceController.h"
#include "ui_framework/PLSR.h"
#include "ui_framework/views/UIView.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class GameplayControlTest : public RunTest {
protected:
    void SetUp() override {
        // Must come first, because the team is read from the run that it prepares.
        RunTest::SetUp();
        team = run().GetPlayerCharacterList();
        // The tests index the team up to 2, so any other size must stop them here.
        ASSERT_EQ(team.size(), 3U);
    }

    /// The figures of members that stand ready under the player, in play or not.
    static std::size_t figures() {
        // Inactive objects are searched too, so a result of 0 means that no figure exists, not
        // merely that none is in play.
        return run()
            .character->object()
            .findAllInChildren<CharacterAbility>(engine::Search::IncludeInactive)
            .size();
    }

    GameplayControl::Team team;
};

TEST_F(GameplayControlTest, AnAbandonedOrResetRunNeverRespawnsEndsOrWinsLater) {
    // Each entry begins a run with one step still to come, and names the notifications that would
    // give that step away.
    const struct {
        std::string_view name;
        std::function<void(const GameplayControl::Team&)> begin;
        std::vector<std::string_view> neverAfterwards;
    } pendingSteps[] = {
        {"respawn",
         [](const GameplayControl::Team& all) {
             // With the whole team, others are left after the first death, so a respawn is what
             // comes next.
             startRun(all);
             run().playerDied(nullptr);
         },
         {"CharacterDied", "CharacterSpawnFinished"}},
        {"end of the run",
         [](const GameplayControl::Team& all) {
             // With a single member the death leaves nobody to follow, so the run heads for its
             // end instead.
             startRun({all.front()});
             run().playerDied(nullptr);
         },
         {"GameDidEndNotification", "ProgressiveContinueSuccess"}},
        {"win",
         [](const GameplayControl::Team& all) {
             startRun(all);
             run().ForceWinGame();
         },
         {"LevelVictory", "GameDidEndNotification"}},
    };
    const struct {
        std::string_view name;
        void (*cancel)();
    } cancellers[] = {
        {"abandoning", [] { run().SilentKillGame(true); }},
        {"resetting", [] { run().resetLevel(); }},
    };

    // Every step meets every way of cancelling: three times two, six runs in all.
    for (const auto& [stepName, begin, neverAfterwards] : pendingSteps) {
        for (const auto& [cancelName, cancel] : cancellers) {
            begin(team);
            // Long enough for the step to be under way, but short enough that it is still pending
            // when the run is cancelled.
            stepSeconds(0.2);
            cancel();
            // Forgotten only after the cancelling, so that posts made by the start of the run or
            // by the cancelling itself do not count.
            forgetPosts();
            // Gives a step that survived the cancelling time to show itself.
            stepSeconds(3);
            for (const std::string_view notification : neverAfterwards) {
                EXPECT_EQ(heard(notification), 0) << cancelName << " with the " << stepName << " to come";
            }
        }
    }
}

TEST_F(GameplayControlTest, ATeamWithAGapFailsTheRunBeforeAnyFigureIsMade) {
    // A copy, so that taking away its prefab leaves the team's own member whole for the other
    // cases.
    auto figureless = std::make_shared<PlayerCharacter>(*team[1]);
    figureless->prefab = nullptr;
    // A member without a figure is reported just like an empty slot, by its index. An empty team
    // fails differently, since even index 0 is invalid.
    const struct {
        std::string_view name;
        GameplayControl::Team members;
        std::string_view error;
    } teams[] = {
        {"an empty slot", {team[0], nullptr, team[2]}, "within _playCharList at index '1' is null"},
        {"a member without a figure",
         {team[0], figureless, team[2]},
         "within _playCharList at index '1' is null"},
        {"nobody", {}, "invalid index value of '0' while _playCharList.Count is '0'"},
    };

    for (const auto& [name, members, error] : teams) {
        forgetPosts();
        startRun(members);
        stepFrames(1);

        // One matcher means exactly one error for each team, so errors must not carry over from
        // the team before.
        EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr(error))) << name;
        // The first member is sound in two of the teams, yet gets no figure either: the whole team
        // is checked before any is made.
        EXPECT_EQ(figures(), 0U) << name;
        EXPECT_FALSE(run().playerIsAlive) << name;
        EXPECT_FALSE(run().gameIsActive) << name;
        EXPECT_TRUE(run().gameHasEnded) << name;
        // A run that fails this way still reports its end, once, although it never reported a
        // start.
        EXPECT_EQ(heard("GameDidEndNotification"), 1) << name;
        EXPECT_EQ(heard("GameDidStartNotification"), 0) << name;
    }
}

TEST_F(GameplayControlTest, AWebHoldsThePlayerUnderATappingHandUntilThreeTapsTearIt) {
    PowerupController::instance()->ClearActivePowerups();
    const auto* prompt = PLSR::GetValue<engine::Ref<Corvane::Pulsira::UIView>>("TapTapTap").get();
    ASSERT_NE(prompt, nullptr);
    const engine::Ref<engine::Object> web = engine::instantiate(
        *engine::Ref<engine::Object>(engine::loadTemplate("Templates/Pieces/Desert/Enemies/Web")));

    // The web is passed along as the object that hit the player, and this hit holds the player
    // instead of killing.
    NotificationServer::postNotification("CharacterIsHit", web);
    stepSeconds(0.5);
    EXPECT_TRUE(run().playerIsAlive);
    EXPECT_TRUE(run().movementPrevented);
    EXPECT_TRUE(prompt->isShown());
    const engine::Vec3 overPlayer = prompt->object().position() - run().character->position();
    EXPECT_NEAR(overPlayer.x, 0, 0.01);
    // The prompt floats 1.5 above the player and is centred on them.
    EXPECT_NEAR(overPlayer.y, 1.5, 0.01);

    PLSR::Send("TapEnter");
    PLSR::Send("TapEnter");
    // Two taps must not be enough. The pause shows that the web still holds before the third one
    // is sent.
    stepSeconds(0.2);
    EXPECT_TRUE(run().movementPrevented);
    PLSR::Send("TapEnter");
    stepSeconds(0.5);
    EXPECT_FALSE(run().movementPrevented);
    EXPECT_TRUE(prompt->isHidden());
    // Once hidden, the prompt's object is switched off as well.
    EXPECT_FALSE(prompt->object().isActive());
}

// The member stands on the trap that kills them, and would hide it; the trap shows over them until they
// leave.
TEST_F(GameplayControlTest, ASpringingTrapIsDrawnOverTheMemberItKillsUntilTheNextOneComes) {
    PowerupController::instance()->ClearActivePowerups();
    TerrainTile& tile = *run().character->currentTile;
    // Turns the tile under the player into the trap, in the same slice and at the same place.
    tile.reset(GamePieceController::pieceWithName("desert_spikes"), *tile.parentSlice, tile.xIndex,
               tile.yIndex);
    stepFrames(2);
    ASSERT_TRUE(tile.animatorObject());
    const auto ordersOf = [](const engine::Object& object) {
        std::vector<int> orders;
        for (const engine::Renderer* part : object.findAllInChildren<engine::Renderer>()) {
            // Orders are only comparable within one sorting layer, so parts on other layers are
            // left out.
            if (part->sortingLayer() == engine::SortingLayer::parse("Default")) {
                orders.push_back(part->sortingOrder());
            }
        }
        return orders;
    };
    // Taken before the hit, so the later check still looks at the member who died and not at the
    // next one.
    const engine::Object& figure = *run().GetPlayerCharacterObject();
    ASSERT_THAT(ordersOf(*tile.animatorObject()), testing::Each(0));

    NotificationServer::postNotification("CharacterIsHit", engine::Ref<engine::Object>(&tile.object()));
    stepFrames(1);
    ASSERT_FALSE(run().playerIsAlive);
    // Order 1 draws the trap over the figure's 0. Each also accepts an empty list, so the trap
    // must be shown to have parts at all.
    EXPECT_THAT(ordersOf(*tile.animatorObject()),
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(1)));
    EXPECT_THAT(ordersOf(figure), testing::Each(0));

    // Between two members the figure may be missing or inactive, so both are checked on every
    // step, for up to five seconds.
    ASSERT_TRUE(stepUntil(
        [] {
            return run().GetPlayerCharacterObject() != nullptr &&
                   run().GetPlayerCharacterObject()->isActive() && run().playerIsAlive;
        },
        5));
    // With the next member in play the trap is back at 0, its order before the hit.
    EXPECT_THAT(ordersOf(*tile.animatorObject()), testing::Each(0));
}

} // namespace
