/*
 * Schedules local reminders when the game is paused and cancels them when it starts or resumes.
 * Both kinds of reminder draw their texts from a freshly shuffled copy of a fixed list of keys,
 * translate them and pass through the same scheduling call. That call registers the notification
 * channel before the first reminder of the process. Pausing only adds reminders, so the cancelling
 * at start and on resume is what keeps them from piling up.
 */
#include "services/reminders/LocalNotificationsController.h"

#include "core/collections/ListExtensions.h"
#include "core/text/Dates.h"
#include "platform/Platform.h"
#include "presentation/localization/SimplifiedLocControl.h"
#include "run/roster/CharacterSaveController.h"

#include <array>
#include <vector>

namespace {

// There are more texts than entries in `comeBackDays`, so one batch never repeats a text.
const std::array<TextKey, 4> comeBackKeys{
    TextKey("local_notification_come_back_generic_1"),
    TextKey("local_notification_come_back_generic_2"),
    TextKey("local_notification_come_back_generic_3"),
    TextKey("local_notification_come_back_generic_4"),
};

const std::array<TextKey, 6> characterRestoredKeys{
    TextKey("local_notification_character_restored_1"), TextKey("local_notification_character_restored_2"),
    TextKey("local_notification_character_restored_3"), TextKey("local_notification_character_restored_4"),
    TextKey("local_notification_character_restored_5"), TextKey("local_notification_character_restored_6"),
};

// Used both to register the channel and to schedule on it; the two must stay the same.
constexpr std::string_view channelId = "default_channel";
constexpr std::string_view comeBackIcon = "reminder";
constexpr std::string_view characterRestoredIcon = "heart_restore";
constexpr int comeBackHour = 11;
constexpr int comeBackDays[] = {1, 3, 7};

/// The channel is registered once in a process, before its first reminder.
struct ChannelRegistration {
    bool hasRegisteredAndroidNotificationChannel = false;
};

// The key lists are constant and handed out as spans, so the shuffling is done on a copy.
std::vector<TextKey> shuffledCopy(std::span<const TextKey> keys) {
    std::vector<TextKey> copy(keys.begin(), keys.end());
    ListExtensions::Shuffle(copy);
    return copy;
}

} // namespace

std::span<const TextKey> LocalNotificationsController::comeBackGenericLocIds() {
    return comeBackKeys;
}

std::span<const TextKey> LocalNotificationsController::characterRestoreLocIds() {
    return characterRestoredKeys;
}

void LocalNotificationsController::onCreate() {
    registerSelf();
    // Reminders left by an earlier run are still on the device, since they outlive the process.
    ClearAllPreviouslyScheduledNotifications();
}

void LocalNotificationsController::ClearAllPreviouslyScheduledNotifications() {
    ZDebug::Log("[LocalNotificationsController] Clearing all previously scheduled notifications");
    platform::localNotifications().cancelAll();
}

// The reminders follow the device's own clock and date, not the trusted time.
void LocalNotificationsController::TryScheduleNotifications() {
    // One reading of the clock serves both kinds of reminder, so all times in a batch count from
    // the same moment.
    const platform::DateTime now = platform::clock().localNow();
    scheduleComeBackReminders(now);
    scheduleCharacterReminders(now);
}

// By date: a pause at 23:50 gives reminders at 11:50 one, three and seven days later.
void LocalNotificationsController::scheduleComeBackReminders(platform::DateTime now) {
    const std::vector<TextKey> keys = shuffledCopy(comeBackKeys);
    if (keys.empty()) {
        return;
    }
    // Only the hour is replaced; the minute and second are those of the pause. Days are added to
    // the calendar date, so a pause at 00:10 on a Monday gives the first reminder at 11:10 on
    // Tuesday, nearly 35 hours later.
    const platform::DateTime base(now.year(), now.month(), now.day(), comeBackHour, now.minute(),
                                  now.second());
    for (std::size_t index = 0; index < std::size(comeBackDays); ++index) {
        // The text is translated now, not when the reminder appears, so it stays in the language
        // in use at the pause. The modulo keeps the index valid if the days ever outnumber the
        // texts.
        TryScheduleNotification(base.addDays(comeBackDays[index]),
                                SimplifiedLocControl::localString(keys[index % keys.size()]), comeBackIcon);
    }
}

void LocalNotificationsController::scheduleCharacterReminders(platform::DateTime now) {
    const std::vector<TextKey> keys = shuffledCopy(characterRestoredKeys);
    const engine::Ref<CharacterSaveController> roster = CharacterSaveController::instance();
    // Without a roster only the character reminders are left out; the come-back ones are already
    // scheduled by then.
    if (keys.empty() || !roster) {
        return;
    }
    // Counts reminders, not characters, so a skipped character uses up no text. With six texts the
    // seventh reminder starts the shuffled order again.
    std::size_t reminded = 0;
    for (const CharacterPtr& character : roster->charactersInOrder()) {
        // Locked characters, those with lives and those without a cooldown answer 0 or less.
        const std::int64_t secondsLeft = roster->GetCharacterCooldownTimeLeftInSeconds(character);
        if (secondsLeft <= 0) {
            continue;
        }
        const std::string name = SimplifiedLocControl::localString(character->id + "_name");
        // A character with 5400 seconds left, at a pause at 20:00, is announced at 21:30.
        TryScheduleNotification(now.addSeconds(static_cast<double>(secondsLeft)),
                                SimplifiedLocControl::localString(keys[reminded % keys.size()], name),
                                characterRestoredIcon);
        ++reminded;
    }
}

void LocalNotificationsController::TryScheduleNotification(platform::DateTime timeToSchedule,
                                                           std::string_view notificationText,
                                                           std::string_view androidIconName) {
    ZDebug::Log(
        "[LocalNotificationsController] Going to try and schedule the following notification to happen "
        "at time '{}': {}",
        text::formatDate(timeToSchedule), notificationText);
    TryScheduleNotificationAndroid(timeToSchedule, notificationText, androidIconName);
}

void LocalNotificationsController::TryScheduleNotificationAndroid(platform::DateTime timeToSchedule,
                                                                  std::string_view notificationText,
                                                                  std::string_view iconName) {
    platform::LocalNotifications& device = platform::localNotifications();
    // The exchange returns the old flag and sets it in one step, so the registration is entered on
    // the first call only. It has to come before `schedule`, which names the channel.
    if (!std::exchange(engine::service<ChannelRegistration>().hasRegisteredAndroidNotificationChannel,
                       true)) {
        device.registerChannel({.id = std::string(channelId),
                                .name = "Default Channel",
                                .description = "All notifications",
                                .importance = 3});
    }
    device.schedule({.text = std::string(notificationText),
                     .smallIcon = std::string(iconName),
                     .fireTime = timeToSchedule,
                     .channel = std::string(channelId)});
}

void LocalNotificationsController::TryRequestPermission(const std::function<void(bool)>& callback) {
    // An empty function would throw when called, and the default argument is one.
    if (callback) {
        callback(false);
    }
}
