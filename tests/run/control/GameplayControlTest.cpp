#include "support/RunTest.h"

namespace {

class GameplayControlTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        team = run().GetPlayerCharacterList();
        ASSERT_EQ(team.size(), 3U);
    }

    GameplayControl::Team team;
};

TEST_F(GameplayControlTest, AnAbandonedOrResetRunNeverRespawnsEndsOrWinsLater) {
    const struct {
        std::string_view name;
        std::function<void(const GameplayControl::Team&)> begin;
        std::vector<std::string_view> neverAfterwards;
    } pendingSteps[] = {
        {"respawn",
         [](const GameplayControl::Team& all) {
             startRun(all);
             run().playerDied(nullptr);
         },
         {"CharacterDied", "CharacterSpawnFinished"}},
        {"end of the run",
         [](const GameplayControl::Team& all) {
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

    for (const auto& [stepName, begin, neverAfterwards] : pendingSteps) {
        for (const auto& [cancelName, cancel] : cancellers) {
            begin(team);
            stepSeconds(0.2);
            cancel();
            forgetPosts();
            stepSeconds(3);
            for (const std::string_view notification : neverAfterwards) {
                EXPECT_EQ(heard(notification), 0) << cancelName << " with the " << stepName << " to come";
            }
        }
    }
}

} // namespace
