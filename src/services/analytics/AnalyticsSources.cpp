#include "services/analytics/AnalyticsSources.h"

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

std::optional<Achievement> achievementIn(const engine::Value& /*payload*/) {
    // TODO: read an AchievementHandler and its definition, once there are achievements.
    return std::nullopt;
}

void watchReminders(const std::function<void(int id)>& /*listener*/) {
    // TODO: ask the platform's local notifications, once there are reminders.
}

} // namespace analytics::sources
