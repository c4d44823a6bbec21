/*
 * Reads game objects and hands analytics plain values, or nothing when the object is absent, so
 * that its callers need not know the wallet, character or achievement classes.
 */
#include "services/analytics/AnalyticsSources.h"

#include "platform/Platform.h"
#include "progression/achievements/AchievementHandler.h"
#include "progression/wallet/WealthController.h"
#include "run/roster/PlayerCharacter.h"

namespace analytics::sources {

std::optional<Balances> balances() {
    const WealthController* wallet = WealthController::instance();
    if (!wallet) {
        return std::nullopt;
    }
    return Balances{wallet->crystalCount(), wallet->starCount(), wallet->ticketCount()};
}

std::optional<std::string> characterIdIn(const engine::Value& payload) {
    const CharacterPtr character = payload.valueOr(CharacterPtr());
    return character ? std::optional(character->id) : std::nullopt;
}

std::optional<Achievement> achievementIn(const engine::Value& payload) {
    const auto handler = payload.valueOr(engine::Ref<AchievementHandler>());
    // Covers a payload of another kind, an empty reference and a handler without info, from which
    // the chain number is read.
    if (!handler || !handler->info) {
        return std::nullopt;
    }
    return Achievement{handler->achievementID(), handler->behaviourKey(), handler->info->chainNumber,
                       handler->reward()};
}

void watchReminders(const std::function<void(int id)>& listener) {
    platform::LocalNotifications& reminders = platform::localNotifications();
    // The reminder that opened the game is told during this call, so the listener has to be ready
    // to run before watchReminders is called.
    if (const std::optional<int> opening = reminders.openedFrom()) {
        listener(*opening);
    }
    reminders.addReceivedListener(listener);
}

} // namespace analytics::sources
