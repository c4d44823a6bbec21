// A reply that the backend sent as the connection was lost still arrives.
#include "backend/PlayFabController.h"
#include "platform/Platform.h"
#include "support/BootedGameTest.h"

namespace {

using platform::BackendRequest;
using platform::Interference;

using LateReply = BootedGameTest;

// A downward sync sends each owned character's lives back up, which cannot go once the connection is lost:
// the late reply is left for the next login, with a warning and no error.
TEST_F(LateReply, AnInventoryCheckAnsweredAsTheConnectionIsLostSendsNothingBackUp) {
    boot();
    PlayFabController::instance()->SetTutorialRailroadComplete(true, {});
    stepSeconds(3);
    logs.takeWarnings();
    std::vector<std::string> sent;
    platform::backend().interfere = [&sent](const BackendRequest& request) {
        sent.push_back(request.functionName());
        return Interference{};
    };
    std::optional<bool> answered;
    PlayFabController::instance()->CallCheckPlayerInventoryForUpdatesFunction(
        [&answered](bool success) { answered = success; });
    // Lost in the frame that sent it, before its reply is read.
    ASSERT_TRUE(stepUntil([&sent] { return !sent.empty(); }, 3));
    platform::reachability().setReachable(false);
    stepSeconds(8);

    EXPECT_EQ(answered, false);
    EXPECT_THAT(sent, testing::ElementsAre("CheckPlayerInventoryForUpdates"));
    EXPECT_THAT(logs.takeErrors(), testing::IsEmpty());
    EXPECT_THAT(logs.takeWarnings(),
                testing::Contains(testing::HasSubstr("answered after the connection was lost")));
    platform::backend().interfere = {};
}

} // namespace
