// The game's client against a service of its own: the queue's rules, retries, remote rows and the sign-ins.
#include "backend/AppleSignInController.h"
#include "backend/BackendClientFixture.h"
#include "core/config/BuildTimeConfigs.h"
#include "core/config/CommandDispatch.h"
#include "core/config/EnvironmentController.h"
#include "core/config/SharedCommands.h"
#include "platform/Platform.h"

namespace {

using platform::BackendRequest;
using platform::Interference;
using platform::Json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using ClientFlows = BackendClientTest;

/// Counts each server function as it is sent.
struct Sends {
    // The hook keeps `this`, so the object has to stay where it was built for as long as the hook
    // is set.
    Sends() {
        platform::backend().interfere = [this](const BackendRequest& request) {
            // Calls that aren't server functions are left out of the lists, yet they still reach
            // `respond` below.
            if (!request.functionName().empty()) {
                names.push_back(request.functionName());
                ids.push_back(request.id);
            }
            // Looked up at each request, so a test can swap `respond` halfway; with none set, the
            // request goes through untouched.
            return respond ? respond(request) : Interference{};
        };
    }
    // Clears the hook before the object it points to is gone. It doesn't put an earlier hook back,
    // so a test should hold only one of these at a time.
    ~Sends() { platform::backend().interfere = {}; }

    int count(std::string_view name) const { return static_cast<int>(std::ranges::count(names, name)); }

    // Grows in step with `ids`: the same index is the same send, and a retry adds another entry to
    // both.
    std::vector<std::string> names;
    std::vector<std::string> ids;
    std::function<Interference(const BackendRequest&)> respond;
};

// A reward waits in the outbox, whatever happens to the connection; a price paid out of reach is the offline
// log's to charge, so the queue drops its call.
TEST_F(ClientFlows, AfterALostConnectionTheQueueDropsOnlyWhatTheOfflineLogChargesAndRunsTheRest) {
    Sends sends;
    std::vector<std::pair<std::string, bool>> answers;
    // Builds a completion that keeps its own copy of the name, since it runs long after the call
    // that made it; `answers` is held by reference and must outlive the queue's work.
    const auto note = [&answers](std::string name) {
        return [&answers, name](bool success) { answers.emplace_back(name, success); };
    };
    platform::reachability().setReachable(false);
    controller->CallTryRedeemGenericRewardFunction(ChangeSource::DailyMissionReward, "mission_1",
                                                   "crystals:5", note("reward"));
    controller->CallProgressiveContinueFunction("CR", 5, note("revive"));
    controller->CallSetCharacterXPFunction("delvi", 10, note("experience"));
    // No frame is stepped between losing the connection and getting it back, so all three calls
    // are made while offline and their outcome is seen only as `settle` runs.
    platform::reachability().setReachable(true);
    settle(8);

    EXPECT_EQ(sends.count("TryRedeemGenericReward"), 1);
    EXPECT_EQ(sends.count("PayForProgressiveContinue"), 0);
    EXPECT_EQ(sends.count("SetCharacterXP"), 1);
    // Compared without order, because the dropped call may answer before or after those that are
    // sent.
    EXPECT_THAT(answers, testing::UnorderedElementsAre(std::pair<std::string, bool>("reward", true),
                                                       std::pair<std::string, bool>("revive", false),
                                                       std::pair<std::string, bool>("experience", true)));
    logs.takeWarnings();
    logs.takeErrors();

    // Once drained, the flag is clear: the next revive is charged.
    controller->CallProgressiveContinueFunction("CR", 5, note("second revive"));
    settle(4);
    EXPECT_EQ(answers.back(), (std::pair<std::string, bool>("second revive", true)));
}

TEST_F(ClientFlows, AFailingCallIsTriedThreeTimesWithOneIdAndARefusalOnlyOnce) {
    Sends sends;
    // Each try is lost on its way, so only the limit on tries ends the call.
    sends.respond = [](const BackendRequest&) { return Interference::loseRequest(); };
    std::vector<bool> answers;
    // The first try goes out within the call itself, before any frame, so its time is noted here.
    // The loop adds the two retries, which makes the three entries that are required below.
    std::vector<double> sentAt{engine::time::now()};
    controller->CallFunctionWithRetry(
        "AddTicketsFromAd", Json::object({{"ticketCount", 2}}),
        [&](const PlayFabController::FunctionResult&) { answers.push_back(true); },
        [&](const platform::BackendError* error) { answers.push_back(error != nullptr); });
    // Twenty seconds leave room for two waits of 5 seconds and for a fourth try, which must not
    // come.
    for (int frames = 0; frames < 60 * 20; ++frames) {
        const std::size_t before = sends.names.size();
        frame();
        if (sends.names.size() > before) {
            sentAt.push_back(engine::time::now());
        }
    }
    EXPECT_EQ(sends.count("AddTicketsFromAd"), 3);
    EXPECT_THAT(answers, ElementsAre(true)) << "the error callback once, with the last error";
    ASSERT_EQ(sentAt.size(), 3U);
    EXPECT_GE(sentAt[1] - sentAt[0], 5);
    EXPECT_GE(sentAt[2] - sentAt[1], 5);
    // The set folds equal ids together, so a size of 1 means that all three tries carried the same
    // one, by which a repeat can be told from a new call.
    EXPECT_EQ(std::set<std::string>(sends.ids.begin(), sends.ids.end()).size(), 1U);
    EXPECT_THAT(logs.takeWarnings(), Contains(HasSubstr("Will retry in '5' seconds")));

    // Starts the count again for the second half, which uses another function and another answer.
    sends.names.clear();
    // The request itself succeeds here; the refusal is in the function's result. Such an answer is
    // final, unlike a lost request.
    sends.respond = [](const BackendRequest&) {
        return Interference::answer(
            {.result = Json::object(
                 {{"functionResult", Json::object({{"ErrorOccurred", true}, {"ErrorText", "Not today"}})}})});
    };
    std::optional<bool> redeemed;
    controller->CallTryRedeemGenericRewardFunction(ChangeSource::AchievementReward, "first_hop", "crystals:1",
                                                   [&](bool success) { redeemed = success; });
    // Longer than the 5 seconds before a retry, so a second send would be seen.
    settle(12);
    EXPECT_EQ(sends.count("TryRedeemGenericReward"), 1);
    // Also fails if the completion never ran, because `redeemed` would still be empty.
    EXPECT_EQ(redeemed, false);
    EXPECT_THAT(logs.takeErrors(), Contains(HasSubstr("Not today")));
}

// Gives the service one remote row, a `setConfig` command, and registers the shared commands for
// it. The base class has already started the client and settled by then, so what the tests see
// comes from their own calls to `check`.
class RemoteRows : public BackendClientTest {
protected:
    RemoteRows()
        : BackendClientTest(TestBackend::Transport::InProcess,
                            R"({"remote": [["setConfig", "Greeting", "Hello there"]]})") {
        SharedCommands::registerSharedCommands();
    }

    // `times` is the JSON text of a map from a build's version to the time of its rows.
    void check(std::string_view times) {
        controller->CheckRemoteConfigUpdateTimes(times);
        settle(2);
    }

    std::string version = Gen::Vantry::BuildTimeConfigs::configForKey("bundleVersion");
};

TEST_F(RemoteRows, ABuildOlderThanTheBackendsRowsRunsThemAndOneAsNewDoesNot) {
    Sends sends;
    controller->bundledConfigUpdateTime = 1700000500;
    // None of these three may fetch: the first time equals the bundled one, the second is older
    // for this build though newer for another, and the third doesn't mention this build at all.
    check(fmt::format(R"({{"{}": 1700000500}})", version));
    check(fmt::format(R"({{"{}": 0, "0.0.1": 1800000000}})", version));
    check(R"({"0.0.1": 1800000000})");
    EXPECT_EQ(sends.count("GetRemoteConfig"), 0);
    EXPECT_EQ(EnvironmentController::stringForKey("greeting", "none"), "none");

    // One second past the bundled time is enough, so the comparison is strict.
    check(fmt::format(R"({{"{}": 1700000501}})", version));
    EXPECT_EQ(sends.count("GetRemoteConfig"), 1);
    // Rows are lower-cased as they are read, as the built-in ones are.
    EXPECT_EQ(EnvironmentController::stringForKey("greeting", "none"), "hello there");

    // Valid JSON of the wrong shape is reported as an error.
    check(R"(["not", "a map"])");
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("to a valid Dictionary<string, long>")));
}

/// The phone's push messages: the client subscribes for a player old enough, and registers each token.
class PushRegistration : public BackendClientTest {
protected:
    using BackendClientTest::BackendClientTest;

    // Static, because the derived fixtures call it from a callback that runs while their base
    // class is still being constructed.
    static void ageOf(int years) {
        platform::preferences().setInt(GameStateController::AgeGateAgeKey, years);
    }
};

class OldEnoughForPush : public PushRegistration {
protected:
    // The phone's messaging and the stored age must be set before the client starts, since it
    // decides on subscribing as it boots; setting them in a test body would be too late.
    OldEnoughForPush()
        : PushRegistration(TestBackend::Transport::InProcess, {}, [](TestPlatform& phone, TestBackend&) {
              phone.pushMessaging.available = true;
              ageOf(14);
          }) {}
};

// Differs from the fixture above only in the age. With 14 accepted and 12 refused, the tests leave
// open what happens at 13.
class TooYoungForPush : public PushRegistration {
protected:
    TooYoungForPush()
        : PushRegistration(TestBackend::Transport::InProcess, {}, [](TestPlatform& phone, TestBackend&) {
              phone.pushMessaging.available = true;
              ageOf(12);
          }) {}
};

int registrations(const std::vector<platform::BackendCall>& calls) {
    return static_cast<int>(std::ranges::count(calls, platform::BackendCall::RegisterForPush));
}

// The hook writes into the caller's vector through a reference, so each test has to clear it
// before that vector goes out of scope.
std::vector<platform::BackendCall> watchCalls(std::vector<platform::BackendCall>& calls) {
    platform::backend().interfere = [&calls](const BackendRequest& request) {
        calls.push_back(request.call);
        return Interference{};
    };
    return {};
}

TEST_F(OldEnoughForPush, EachTokenIsRegisteredAndAgainAtEachLogin) {
    std::vector<platform::BackendCall> calls;
    watchCalls(calls);
    // The subscription was made while the fixture started up; the calls recorded here begin only
    // after that login.
    ASSERT_EQ(testPlatform.pushMessaging.subscribers.size(), 1U);
    testPlatform.pushMessaging.deliver("token-1");
    settle(1);
    EXPECT_EQ(registrations(calls), 1);
    EXPECT_EQ(controller->firebasePushToken, "token-1");

    // No new token is delivered, so the second registration shows that the client kept the first
    // one and sends it again after a login.
    controller->LogInAnonymous({});
    settle(2);
    EXPECT_EQ(registrations(calls), 2);
    EXPECT_THAT(logs.takeInfos(), Not(Contains(HasSubstr("token-1"))));
    platform::backend().interfere = {};
}

TEST_F(TooYoungForPush, NothingIsSubscribedOrRegistered) {
    std::vector<platform::BackendCall> calls;
    watchCalls(calls);
    controller->LogInAnonymous({});
    settle(2);
    // Messaging is available on this phone, so the age alone accounts for the missing subscriber.
    EXPECT_TRUE(testPlatform.pushMessaging.subscribers.empty());
    EXPECT_EQ(registrations(calls), 0);
    platform::backend().interfere = {};
}

TEST_F(ClientFlows, ATokenGivenAsTextIsRegisteredWithoutHyphensInLowerCaseAndOneInBytesIsRefused) {
    std::vector<std::string> tokens;
    platform::backend().interfere = [&tokens](const BackendRequest& request) {
        if (request.call == platform::BackendCall::RegisterForPush) {
            tokens.push_back(request.arguments["token"].stringOr());
        }
        return Interference{};
    };
    // Only this call yields a token: hyphens go and letters become small, so `AB12-CD34-ef56` is
    // sent as `ab12cd34ef56`. The empty text and the bytes each log an error of their own, in this
    // order, and send nothing.
    controller->RegisterForIosPushNotification(std::string_view("AB12-CD34-ef56"));
    controller->RegisterForIosPushNotification(std::string_view());
    const std::array<std::byte, 2> bytes{std::byte{1}, std::byte{2}};
    controller->RegisterForIosPushNotification(std::span<const std::byte>(bytes));
    settle(1);
    platform::backend().interfere = {};

    EXPECT_THAT(tokens, ElementsAre("ab12cd34ef56"));
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("passed a null or empty value for deviceToken"),
                                               HasSubstr("called on a platform that isn't iOS")));
}

TEST_F(ClientFlows, AppleSignInKeepsItsTokenSecretAndItsLoginFallsBackToTheDevice) {
    std::vector<std::optional<std::string>> tokens;
    testPlatform.appleSignIn.available = true;
    AppleSignInController::SignUp([&](const std::optional<std::string>& token) { tokens.push_back(token); });
    // No frame has run, so the completion is called within `SignUp` itself.
    EXPECT_THAT(tokens, ElementsAre("apple-identity"));
    EXPECT_EQ(platform::secureStorage().get("AAC_AIT"), "apple-identity");
    EXPECT_EQ(AppleSignInController::GetSavedIdentityToken(), "apple-identity");
    // Without a token the sign-up fails: the completion gets no value and an error is logged.
    testPlatform.appleSignIn.token.clear();
    AppleSignInController::SignUp([&](const std::optional<std::string>& token) { tokens.push_back(token); });
    EXPECT_EQ(tokens.back(), std::nullopt);
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("Apple login error")));

    // This build cannot log in with it: the automatic login takes the device's account instead.
    const std::string player = platform::backend().playerId();
    // Makes the automatic login begin with Apple, so that the fallback has something to fall back
    // from.
    PlayFabController::SetLastUsedLogInType(PlayFabController::LogInType::Apple);
    std::optional<bool> loggedIn;
    controller->PerformLogin([&](bool success) { loggedIn = success; });
    settle(3);
    EXPECT_EQ(loggedIn, true);
    EXPECT_EQ(platform::backend().playerId(), player);
    // The fallback is remembered, so the next automatic login starts with the device's account.
    EXPECT_EQ(PlayFabController::LastUsedLogInType(), PlayFabController::LogInType::Anonymous);
    EXPECT_THAT(logs.takeInfos(), Not(Contains(HasSubstr("apple-identity"))));
    logs.takeErrors();
}

class StoreSignIn : public BackendClientTest {
protected:
    StoreSignIn()
        : BackendClientTest(TestBackend::Transport::InProcess, {}, [](TestPlatform&, TestBackend& service) {
              service.options.signIn.storeUserOf = [](const std::string& store, const std::string& token) {
                  // Every code the phone's store hands out names its one player.
                  return store == "google" && token.starts_with("code-")
                             ? std::optional<std::string>("gamer-1")
                             : std::nullopt;
              };
              // The restart comes after the option is set and before the client's first login, so
              // the whole test runs against a service that knows the store's user.
              service.restart();
          }) {}
};

TEST_F(StoreSignIn, TheStoreIsLinkedToThePlayersAccountAndLogsItInFromThenOn) {
    const std::string player = platform::backend().playerId();
    std::vector<bool> answers;
    // The store isn't available yet, so this attempt must answer false and leave the account
    // usable for the next one.
    controller->LogInWithGoogle([&](bool success) { answers.push_back(success); });
    settle(3);
    EXPECT_THAT(answers, ElementsAre(false)) << "the store is not there yet";
    logs.takeErrors();

    testPlatform.storeSignIn.available = true;
    controller->LogInWithGoogle([&](bool success) { answers.push_back(success); });
    settle(3);
    EXPECT_EQ(answers.back(), true);
    EXPECT_EQ(platform::backend().playerId(), player);
    EXPECT_EQ(PlayFabController::LastUsedLogInType(), PlayFabController::LogInType::Google);
    EXPECT_GE(testPlatform.storeSignIn.codesIssued, 2) << "a fresh code for the login after the link";

    // A new phone, signed in to the same store, reaches the same account.
    platform::backend().logOut();
    // Follows the login kind remembered from above, Google, so the same player comes back through
    // the store.
    controller->AutomaticLogin([&](bool success) { answers.push_back(success); });
    settle(3);
    EXPECT_EQ(answers.back(), true);
    EXPECT_EQ(platform::backend().playerId(), player);
    // Codes handed out by the store begin with `code-`, so this covers each of them, whatever
    // follows.
    EXPECT_THAT(logs.takeInfos(), Not(Contains(HasSubstr("code-"))));
}

} // namespace
