/*
 * Pausing the engine makes the reminders service schedule notifications, and resuming it cancels
 * them. The tests pause and resume around a fake clock and read what the fake platform holds in
 * between: three texts asking the player to come back, and one reminder for each character waiting
 * out a cooldown. Localization, the roster and the reminders service are brought up in that order
 * in the fixture, and the characters are added by each test before it pauses.
 */
#include "core/config/CommandDispatch.h"
#include "core/text/Text.h"
#include "presentation/localization/LocalizationBooter.h"
#include "presentation/localization/SimplifiedLocControl.h"
#include "run/roster/CharacterSaveController.h"
#include "services/reminders/LocalNotificationsController.h"
#include "support/GameStateTest.h"

#include <set>

namespace {

using platform::DateTime;
using platform::TimeSpan;
using testing::AnyOfArray;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using Scheduled = std::pair<int, platform::LocalNotification>;

/// The reminders service from its template, over a roster of characters whose cooldowns the test starts. The
/// device's clock runs two hours ahead of UTC.
class ReminderTest : public GameStateTest {
protected:
    ReminderTest() {
        // With an offset other than zero, a fire time worked out in UTC would be two hours off and
        // fail the comparisons in local time.
        testPlatform.clock.setUtcOffset(TimeSpan::fromHours(2));
        spawnTemplate("Templates/Services/Localization").get<LocalizationBooter>()->bootstrap([] {});
        platform::preferences().setInt("FTUEComplete", 1);
        // The roster's prefab list names this file, so it is written before the roster is spawned.
        content.write("Hero.xml", "<Object/>");
        roster = spawn(R"(<Object><CharacterSaveController characterPrefabs="@Hero"/></Object>)")
                     .get<CharacterSaveController>();
        roster->bootstrap();
        spawnTemplate("Templates/Services/Reminders");
    }

    /// A free character with two lives and a cooldown of that many seconds, or a locked one.
    void define(std::string_view id, int cooldownSeconds, bool locked = false) {
        // The first number is 25 for a locked character and 0 for a free one; the cooldown goes in
        // near the end of the row.
        Command row =
            Command::fromLine(fmt::format("defineCharacterItem|{}|{}||hero|desert|dig|1|100|10|2|5|{}|0|1",
                                          id, locked ? 25 : 0, cooldownSeconds),
                              true, "|");
        ASSERT_TRUE(CommandDispatch::dispatcher().executeCommand(row) && row.success());
        // Run after each row, so that a character defined late is in the roster before a test
        // drains it.
        roster->InitSaveCharacters();
    }

    // Taking away all the lives is what sets a character waiting; one that is defined but never
    // drained gets no reminder.
    void drain(std::string_view id) {
        const CharacterPtr character = roster->GetCharacterID(id);
        roster->AdjustCharacterLives(character, -roster->GetCharacterLives(character));
    }

    void goAway() { runningEngine.setPaused(true); }
    void comeBack() { runningEngine.setPaused(false); }

    // Refers to the fake's own list, so its content changes with each pause and return.
    const platform::LocalNotifications::Pending& pending() const {
        return testPlatform.notifications.scheduled;
    }

    // Keeps the order of scheduling, which lets a test pair the index of an entry with the
    // character it drained.
    std::vector<Scheduled> withIcon(std::string_view icon) const {
        std::vector<Scheduled> found;
        std::ranges::copy_if(pending(), std::back_inserter(found),
                             [icon](const Scheduled& entry) { return entry.second.smallIcon == icon; });
        return found;
    }

    static std::vector<std::string> englishTexts(std::span<const TextKey> keys) {
        std::vector<std::string> texts;
        for (const TextKey& key : keys) {
            texts.push_back(SimplifiedLocControl::localString(key));
        }
        return texts;
    }

    DateTime localNow() const { return testPlatform.clock.localNow(); }

    engine::Ref<CharacterSaveController> roster;
};

MATCHER_P(FiresAt, localTime, "") {
    return arg.second.fireTime == localTime;
}

TEST_F(ReminderTest, ComeBackRemindersFallAtElevenOnTheDateWithTheMinuteAndSecondOfThePause) {
    // Dates move on by 1, 3 and 7 days and the hour becomes 11, while minute and second are kept.
    // The second case crosses a month's end: 27 February plus 1, 3 and 7 days gives 28 February, 2
    // March and 6 March.
    const std::pair<DateTime, std::array<DateTime, 3>> cases[] = {
        // Late at night the first is less than half a day away: they go by date, not by 24 hours.
        {DateTime(2027, 1, 4, 23, 50, 30),
         {DateTime(2027, 1, 5, 11, 50, 30), DateTime(2027, 1, 7, 11, 50, 30),
          DateTime(2027, 1, 11, 11, 50, 30)}},
        {DateTime(2027, 2, 27, 0, 5, 9),
         {DateTime(2027, 2, 28, 11, 5, 9), DateTime(2027, 3, 2, 11, 5, 9), DateTime(2027, 3, 6, 11, 5, 9)}},
    };
    for (const auto& [pausedAt, expected] : cases) {
        // The table holds local times, so the two hours of the offset come off before the clock is
        // set in UTC.
        testPlatform.clock.setUtc(pausedAt - TimeSpan::fromHours(2));
        goAway();
        // An assertion rather than an expectation, as the loop below indexes three entries.
        ASSERT_THAT(pending(), SizeIs(3));
        std::vector<std::string> texts;
        for (std::size_t index = 0; index < 3; ++index) {
            EXPECT_THAT(pending()[index], FiresAt(expected[index])) << pausedAt.toIso8601();
            EXPECT_EQ(pending()[index].second.smallIcon, "reminder");
            EXPECT_EQ(pending()[index].second.channel, "default_channel");
            EXPECT_EQ(pending()[index].second.title, "");
            texts.push_back(pending()[index].second.text);
        }
        // Three of the four texts, none twice.
        EXPECT_THAT(texts,
                    Each(AnyOfArray(englishTexts(LocalNotificationsController::comeBackGenericLocIds()))));
        EXPECT_NE(texts[0], texts[1]);
        EXPECT_NE(texts[1], texts[2]);
        EXPECT_NE(texts[0], texts[2]);
        // Empties the list, so the next case counts its own three alone.
        comeBack();
    }
}

TEST_F(ReminderTest, EachReturnTakesThemBackAndEachPauseLeavesOneFullSet) {
    // Starting clears whatever an earlier run of the game left.
    EXPECT_EQ(testPlatform.notifications.cancellations, 1);
    // The channel is made by a pause, not at the start.
    EXPECT_THAT(testPlatform.notifications.channels, IsEmpty());

    goAway();
    comeBack();
    EXPECT_THAT(pending(), IsEmpty());
    goAway();
    comeBack();
    goAway();

    // Nobody waits out a cooldown, so there are only the three to come back.
    EXPECT_THAT(pending(), SizeIs(3));
    // One from the start and one from each of the two returns; the last pause cancels nothing.
    EXPECT_EQ(testPlatform.notifications.cancellations, 3);
    // Three pauses still leave a single channel.
    ASSERT_THAT(testPlatform.notifications.channels, SizeIs(1));
    const platform::NotificationChannel& channel = testPlatform.notifications.channels[0];
    EXPECT_EQ(std::tie(channel.id, channel.name, channel.description, channel.importance),
              std::tuple("default_channel", "Default Channel", "All notifications", 3));
}

TEST_F(ReminderTest, EveryCharacterWaitingOutACooldownIsRemindedOfWhenItIsBack) {
    define("c1", 1);
    for (const char* id : {"c2", "c3", "c4", "c5", "c6"}) {
        define(id, 600);
    }
    // Neither this one nor "rested" is drained, so seven of the nine characters are left to be
    // reminded of.
    define("locked", 600, true);
    define("rested", 600);
    define("c7", 900);
    for (const char* id : {"c1", "c2", "c3", "c4", "c5", "c6", "c7"}) {
        drain(id);
    }
    // After 0.4 s, c1 has 0.6 s left, c2 599.6 s and c7 899.6 s. They are rounded up to 1, 600 and
    // 900 whole seconds, counted from the pause.
    testPlatform.clock.advance(TimeSpan::fromSeconds(0.4));
    const DateTime pausedAt = localNow();
    goAway();

    const std::vector<Scheduled> restored = withIcon("heart_restore");
    ASSERT_THAT(restored, SizeIs(7));
    // A cooldown that is down to its last second is reminded of a second later; seconds are whole.
    EXPECT_THAT(restored[0], FiresAt(pausedAt.addSeconds(1)));
    EXPECT_THAT(restored[1], FiresAt(pausedAt.addSeconds(600)));
    EXPECT_THAT(restored[6], FiresAt(pausedAt.addSeconds(900)));
    const std::vector<std::string> templates =
        englishTexts(LocalNotificationsController::characterRestoreLocIds());
    std::vector<std::string> used;
    for (int index = 0; index < 7; ++index) {
        const std::string name = fmt::format("c{}_name", index + 1);
        const std::string& line = restored[index].second.text;
        EXPECT_THAT(line, HasSubstr(name));
        // Putting the placeholder back in place of the name makes the line comparable with the
        // untouched templates.
        used.push_back(text::replace(line, name, "<1>"));
    }
    EXPECT_THAT(used, Each(AnyOfArray(templates)));
    // Once the six texts are used up, the seventh character gets the first one's again.
    EXPECT_EQ(used[6], used[0]);
    // Six distinct entries among the first six mean that no text repeats before all have been
    // used.
    EXPECT_THAT(std::set(used.begin(), used.begin() + 6), SizeIs(6));
    // Character reminders come on top of the usual three and don't replace them.
    EXPECT_THAT(withIcon("reminder"), SizeIs(3));
}

TEST_F(ReminderTest, AskingForPermissionAsksNothingAndAnswersNoAtOnce) {
    // Starts empty, so a value of false afterwards proves that the callback ran before the call
    // returned.
    std::optional<bool> answer;
    LocalNotificationsController::TryRequestPermission([&answer](bool granted) { answer = granted; });
    // The callback may be left out.
    LocalNotificationsController::TryRequestPermission();
    EXPECT_EQ(answer, false);
    EXPECT_THAT(testPlatform.notifications.channels, IsEmpty());
}

} // namespace
