#include "services/age_gate/AgeGateController.h"

#include "platform/Platform.h"
#include "state/store/GameStateController.h"

int AgeGateController::PlayerAge() {
    const int age = platform::preferences().getInt(GameStateController::AgeGateAgeKey, -1);
    if (age < 0) {
        return -1;
    }
    const auto enteredAt = platform::DateTime::parseIso8601(
        platform::preferences().getString(GameStateController::AgeGateTimeKey));
    if (!enteredAt) {
        return age;
    }
    return age +
           std::max(0, static_cast<int>((platform::clock().utcNow() - *enteredAt).totalDays() / 365.2425));
}
