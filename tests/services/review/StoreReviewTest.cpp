/*
 * Decides when the store's review dialog may be shown, using dates and a version kept in the
 * preferences. Each test asks through one helper, moves the fake clock and compares the answer
 * with the stored keys and the number of requests the fake store has counted. Three things hold a
 * request back: the first day after the first try, the day after a failure, and a version that has
 * already been asked for.
 */
#include "core/config/BuildTimeConfigs.h"
#include "platform/Platform.h"
#include "services/review/StoreReviewController.h"
#include "support/ComponentTest.h"

namespace {

using platform::ReviewError;
using platform::TimeSpan;
using testing::ElementsAre;
using testing::IsEmpty;

class StoreReviewTest : public ComponentTest {
protected:
    StoreReviewTest() { make<StoreReviewController>(); }

    /// What the result screens hear: whether the flow was shown, or nothing if the callback did not come at
    /// once.
    std::optional<bool> ask() {
        // The callback writes to this local through a reference, so only an answer given during
        // the call is seen.
        std::optional<bool> shown;
        StoreReviewController::TryShowStoreReviewDialog([&shown](bool answer) { shown = answer; });
        return shown;
    }

    static std::string stored(std::string_view key) { return platform::preferences().getString(key); }
    void wait(TimeSpan span) { testPlatform.clock.advance(span); }

    const std::string version = Gen::Vantry::BuildTimeConfigs::configForKey("bundleVersion");
    FakeStoreReview& store = testPlatform.storeReview;
};

TEST_F(StoreReviewTest, AsksAfterTheFirstDayAndOnceForEachVersion) {
    store.available = true;
    // The first ask only starts the count: it stores the date and answers no.
    EXPECT_EQ(ask(), false);
    EXPECT_EQ(stored("SRC_FTD"), "2027/01/04 10:00:00 AM +00:00");
    wait(TimeSpan::fromHours(23.9));
    EXPECT_EQ(ask(), false);
    EXPECT_EQ(store.requests, 0);

    // 23.9 and 0.2 hours make 24.1, just past the day.
    wait(TimeSpan::fromHours(0.2));
    EXPECT_EQ(ask(), true);
    EXPECT_THAT(store.launched, ElementsAre("review-1"));
    EXPECT_EQ(stored("SRC_LSTV"), version);
    EXPECT_EQ(ask(), false);
    // The first day is not counted again.
    EXPECT_EQ(stored("SRC_FTD"), "2027/01/04 10:00:00 AM +00:00");

    // With an older version on record the next ask goes through at once, with no new wait.
    StoreReviewController::setLastSuccessfulTryVersion("0.0.1");
    EXPECT_EQ(ask(), true);
    EXPECT_EQ(store.requests, 2);
}

TEST_F(StoreReviewTest, AFailureWaitsADayAndOnlyAStoreThatIsThereReportsAnError) {
    struct Case {
        bool available;
        ReviewError request;
        ReviewError launch;
        std::vector<std::string> errors;
    };
    const std::string prefix = "[StoreReviewController] TryShowStoreReviewDialogGooglePlay encountered the "
                               "following error trying to ";
    const Case cases[] = {
        {false, ReviewError::None, ReviewError::None, {}},
        {true,
         ReviewError::InternalError,
         ReviewError::None,
         {prefix + "request a review flow: InternalError"}},
        {true, ReviewError::None, ReviewError::NetworkError, {prefix + "launch a review flow: NetworkError"}},
    };
    // Three days back, so the first-day wait can't be what turns a case down.
    StoreReviewController::setFirstTryDate(testPlatform.clock.utcNow() - TimeSpan::fromDays(3));
    for (const Case& attempt : cases) {
        store.available = attempt.available;
        store.requestError = attempt.request;
        store.launchError = attempt.launch;
        // The previous case ended on a failure of its own, whose date would hold this one back.
        platform::preferences().remove("SRC_LFTD");
        const int requestsBefore = store.requests;

        EXPECT_EQ(ask(), false);
        EXPECT_EQ(logs.takeErrors(), attempt.errors);
        EXPECT_EQ(StoreReviewController::LastFailedTryDate(), testPlatform.clock.utcNow());
        // At 23 hours the ask is turned down without reaching the store and without renewing the
        // date; otherwise the one at 23 + 2 = 25 hours would be held back too.
        wait(TimeSpan::fromHours(23));
        EXPECT_EQ(ask(), false);
        EXPECT_EQ(store.requests, requestsBefore + 1);
        wait(TimeSpan::fromHours(2));
        ask();
        EXPECT_EQ(store.requests, requestsBefore + 2);
        // The retry fails as well, and its errors must not be counted in the next case.
        logs.takeErrors();
    }
    EXPECT_THAT(stored("SRC_LSTV"), IsEmpty());
}

TEST_F(StoreReviewTest, ADateThatDoesNotReadCountsAsLongAgoAndARefusalStoresNothing) {
    platform::preferences().setString("SRC_FTD", "yesterday-ish");
    platform::preferences().setString("SRC_LFTD", "2027/13/45 99:00:00 PM +00:00");
    store.available = true;
    // Both waits count as over, so the flow is shown on the first ask.
    EXPECT_EQ(ask(), true);

    platform::preferences().removeAll();
    // A version already asked for is turned down before any date is written.
    StoreReviewController::setLastSuccessfulTryVersion(version);
    EXPECT_EQ(ask(), false);
    EXPECT_FALSE(platform::preferences().has("SRC_FTD"));
    EXPECT_FALSE(platform::preferences().has("SRC_LFTD"));
}

} // namespace
