/*
 * Checks what the client writes to its log about the player, and takes an email account through
 * registering, a second login and deletion. The fixture has already logged in anonymously, and
 * each test runs once per transport, so nothing here may depend on how the service is reached.
 */
#include "backend/BackendClientFixture.h"

#include "platform/Platform.h"

namespace {

using AccountTest = BackendClientOverEachTransport;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

TEST_P(AccountTest, TheLogNamesThePlayerButMasksTheDevice) {
    // Throws away what the fixture's own login wrote, so that the lines below come from `LogIDs`
    // alone.
    logs.takeInfos();
    controller->LogIDs();

    const auto lines = logs.takeInfos();
    EXPECT_THAT(lines, Contains(HasSubstr(platform::backend().playerId())));
    EXPECT_THAT(lines, Not(Contains(HasSubstr(platform::deviceId()))));
}

TEST_P(AccountTest, AnEmailAccountCanBeLoggedInAgainAndDeletedWithItsCredential) {
    std::vector<bool> answers;
    controller->RegisterWithEmail("pat@example.com", "secret!", [&](bool ok) { answers.push_back(ok); });
    settle();
    EXPECT_EQ(PlayFabController::LastUsedLogInType(), PlayFabController::LogInType::Email);
    // Back on the device's own account, the address that is stored still logs its owner in.
    controller->LogInAnonymous({});
    settle();
    controller->LogInWithEmail("pat@example.com", "secret!", [&](bool ok) { answers.push_back(ok); });
    settle();
    controller->CallDeleteAccountFunction([&](bool ok) { answers.push_back(ok); });
    settle();

    // Each completion runs once.
    EXPECT_THAT(answers, testing::ElementsAre(true, true, true));
    // Deletion must also leave neither stored value behind, and the last login kind goes back to
    // Anonymous.
    EXPECT_EQ(platform::preferences().getString("PFC_E"), "");
    EXPECT_FALSE(platform::secureStorage().get("PFC_ECI"));
    EXPECT_EQ(PlayFabController::LastUsedLogInType(), PlayFabController::LogInType::Anonymous);
}

BACKEND_CLIENT_TRANSPORTS(AccountTest);

} // namespace
