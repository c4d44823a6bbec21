/*
 * Runs the boot step that waits about a second at most for the crash reporter's dependency check.
 * The fixture starts it before each test body and counts completions; a test then steps time and
 * lets the fake service answer from a second thread. The cases are an answer in time, one after
 * the limit and a refusal, and in each the boot completes exactly once.
 */
#include "services/crash/CrashlyticsBooter.h"

#include "support/ComponentTest.h"

#include <thread>

namespace {

using platform::DependencyStatus;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The boot step, started at once; the crash reporter answers its check when and where a test says.
class CrashlyticsBooterTest : public ComponentTest {
protected:
    CrashlyticsBooterTest() {
        // Set first, because the first test expects bootstrap to have cleared it.
        booter.needsCompletion = true;
        booter.bootstrap([this] {
            ++completions;
            completedOnMainThread = std::this_thread::get_id() == mainThread;
        });
    }

    /// As a service does whose answer comes on a thread of its own.
    void answerFromAnotherThread(DependencyStatus status) {
        // Joining at once means the answer has been delivered before the test steps another frame.
        std::thread([this, status] { testPlatform.crashReporting.answer(status); }).join();
    }

    CrashlyticsBooter& booter = make<CrashlyticsBooter>();
    const std::thread::id mainThread = std::this_thread::get_id();
    int completions = 0;
    bool completedOnMainThread = false;
};

TEST_F(CrashlyticsBooterTest, AnAnswerWithinTheSecondCompletesOnceOnTheMainThread) {
    EXPECT_FALSE(booter.needsCompletion);
    stepSeconds(0.3);
    EXPECT_EQ(completions, 0);
    answerFromAnotherThread(DependencyStatus::Available);
    stepFrames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(completedOnMainThread);
    EXPECT_TRUE(CrashlyticsBooter::isReporting());

    // Passes the one-second limit, which must neither complete again nor warn once an answer has
    // come.
    stepSeconds(1);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(logs.takeWarnings(), IsEmpty());
}

TEST_F(CrashlyticsBooterTest, WithoutAnAnswerTheBootGoesOnAfterASecondAndALateAnswerOnlyKeepsTheApp) {
    // 0.98 s and then 0.04 s more, 1.02 s in all, put the limit between the two checks.
    stepSeconds(0.98);
    EXPECT_EQ(completions, 0);
    stepSeconds(0.04);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(logs.takeWarnings(), ElementsAre(HasSubstr("hasn't finished booting after 1 second")));
    EXPECT_FALSE(CrashlyticsBooter::isReporting());

    stepSeconds(2);
    answerFromAnotherThread(DependencyStatus::Available);
    stepFrames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(CrashlyticsBooter::isReporting());
}

TEST_F(CrashlyticsBooterTest, AServiceThatCannotRunIsReportedAndTheBootGoesOn) {
    answerFromAnotherThread(DependencyStatus::UnavailableMissing);
    stepFrames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(
        logs.takeErrors(),
        ElementsAre("[CrashlyticsBooter] Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_FALSE(CrashlyticsBooter::isReporting());
    EXPECT_EQ(testPlatform.crashReporting.appsAsked, 0);
}

TEST_F(CrashlyticsBooterTest, OnlyADevelopmentBuildCrashesOnPurpose) {
    // The call has to return for the next line to run at all.
    CrashlyticsBooter::forceAppCrash();
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("forceAppCrash is for development builds only")));
}

} // namespace
