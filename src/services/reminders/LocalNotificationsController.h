#pragma once

#include "core/objects/SingletonBehaviour.h"
#include "platform/time/DateTime.h"
#include "presentation/ContentKey.h"

#include <functional>
#include <span>
#include <string_view>

/// Leaves reminders on the device while the player is away: each time the game goes to the background, three
/// to come back (one, three and seven days later, in the late morning) and one for each character that waits
/// out a cooldown. Each start and each return takes them all back, so a reminder only ever comes while the
/// game is not in use.
class LocalNotificationsController : public SingletonBehaviour<LocalNotificationsController> {
public:
    static void describe(engine::Type<LocalNotificationsController>& /*type*/) {}

    /// In the order in which they are drawn from.
    static std::span<const TextKey> comeBackGenericLocIds();
    /// Each holds "<1>" for the character's name.
    static std::span<const TextKey> characterRestoreLocIds();

    static void ClearAllPreviouslyScheduledNotifications();
    static void TryScheduleNotifications();
    /// `timeToSchedule` is local time.
    static void TryScheduleNotification(platform::DateTime timeToSchedule, std::string_view notificationText,
                                        std::string_view androidIconName);
    static void TryScheduleNotificationAndroid(platform::DateTime timeToSchedule,
                                               std::string_view notificationText, std::string_view iconName);
    /// Asks for no permission: the device needs none to remind. A given callback hears false at once.
    static void TryRequestPermission(const std::function<void(bool)>& callback = {});

private:
    void onCreate() override;
    void onPause() override { TryScheduleNotifications(); }
    void onResume() override { ClearAllPreviouslyScheduledNotifications(); }

    static void scheduleComeBackReminders(platform::DateTime now);
    static void scheduleCharacterReminders(platform::DateTime now);
};
