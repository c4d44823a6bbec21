/*
 * Checks that scheduled notifications pop up once their local time has come. schedule() stores an
 * entry and returns its id, and deliverDue() passes due entries to the notifier and tells the
 * listeners their ids. The tests move a manual clock by hand and read what the recording notifier
 * was given, so nothing appears on a real desktop.
 */
#include "platform/notifications/DesktopNotifications.h"

#include "platform/time/ManualClock.h"
#include "support/FakeDeviceServices.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace platform {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type it prints.
void PrintTo(const DesktopNotifier::Popup& popup, std::ostream* stream) {
    *stream << "{" << popup.summary << " | " << popup.body << " | " << popup.iconPath << "}";
}

} // namespace platform

namespace {

using platform::DateTime;
using platform::TimeSpan;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Popup = platform::DesktopNotifier::Popup;

class DesktopNotificationsTest : public testing::Test {
protected:
    DesktopNotificationsTest() {
        // Two hours east of UTC, so that a time read as UTC would fall due two hours early.
        clock.setUtcOffset(TimeSpan::fromHours(2));
        notifications.registerChannel({.id = "default_channel", .name = "Default Channel"});
        notifications.addReceivedListener([this](int id) { received.push_back(id); });
    }

    // Without a title the text becomes the popup's summary and the body stays empty. The icon name
    // turns into a path: "reminder" becomes "/game/Art/Notifications/reminder.svg".
    int schedule(std::string text, DateTime localTime, std::string title = {}) {
        return notifications.schedule({.title = std::move(title),
                                       .text = std::move(text),
                                       .smallIcon = "reminder",
                                       .fireTime = localTime,
                                       .channel = "default_channel"});
    }

    LogCapture logs;
    platform::ManualClock clock{DateTime(2027, 1, 4, 10)};
    RecordingNotifier desktop;
    // Built from the clock and the notifier, so both have to be declared above it.
    platform::DesktopNotifications notifications{clock, desktop, "/game/Art/Notifications"};
    std::vector<int> received;
};

TEST_F(DesktopNotificationsTest, PopsUpWhatFallsDueByTheLocalClockInTheOrderOfItsTimes) {
    const DateTime localNow = clock.localNow();
    // Scheduled before the sooner one, so that delivery by time differs from delivery by order of
    // scheduling.
    const int later = schedule("Later", localNow.addHours(2));
    const int sooner = schedule("Sooner", localNow.addHours(1));
    const int nextWeek = schedule("Next week", localNow.addDays(7), "Title");

    clock.advance(TimeSpan::fromMinutes(59));
    notifications.deliverDue();
    EXPECT_THAT(desktop.shown, IsEmpty());

    // Two hours have now passed in total. Both entries are due, the later one to the very minute,
    // which shows that a time equal to now counts.
    clock.advance(TimeSpan::fromMinutes(61));
    notifications.deliverDue();
    EXPECT_THAT(desktop.shown, ElementsAre(Popup{"Sooner", "", "/game/Art/Notifications/reminder.svg"},
                                           Popup{"Later", "", "/game/Art/Notifications/reminder.svg"}));
    EXPECT_THAT(received, ElementsAre(sooner, later));
    ASSERT_EQ(notifications.pending().size(), 1u);
    EXPECT_EQ(notifications.pending()[0].first, nextWeek);

    // Each pops up once; one with a title puts its text below it.
    clock.advance(TimeSpan::fromDays(7));
    notifications.deliverDue();
    notifications.deliverDue();
    ASSERT_EQ(desktop.shown.size(), 3u);
    EXPECT_EQ(desktop.shown[2], (Popup{"Title", "Next week", "/game/Art/Notifications/reminder.svg"}));
}

TEST_F(DesktopNotificationsTest, CancellingTakesEverythingBackAndAnUnknownChannelKeepsNothing) {
    schedule("Tomorrow", clock.localNow().addDays(1));
    // An id comes back even for a dropped notification, so the id alone does not tell a caller
    // that anything was scheduled.
    const int dropped =
        notifications.schedule({.text = "Lost", .fireTime = clock.localNow(), .channel = "elsewhere"});
    EXPECT_THAT(logs.takeWarnings(), ElementsAre(HasSubstr("unknown channel 'elsewhere' is dropped")));
    EXPECT_EQ(notifications.pending().size(), 1u);

    notifications.cancelAll();
    // Goes past the time of the cancelled entry, which would pop up now if it were still held.
    clock.advance(TimeSpan::fromDays(2));
    notifications.deliverDue();

    EXPECT_THAT(notifications.pending(), IsEmpty());
    EXPECT_THAT(desktop.shown, IsEmpty());
    // Ids are never handed out twice.
    EXPECT_GT(schedule("Again", clock.localNow()), dropped);
}

} // namespace
