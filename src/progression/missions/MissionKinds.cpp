/*
 * Connects each kind of mission to the notifications it counts. `triggers` names them, the start
 * and stop methods add and remove one observer for each name, and `heard` turns an arriving
 * notification into counter steps.
 */
#include "progression/missions/MissionKinds.h"

#include "core/logging/ZDebug.h"
#include "core/notifications/NotificationServer.h"
#include "core/text/Text.h"
#include "run/control/GameplayControl.h"

#include <cmath>

namespace mission_kinds {

void Listening::startCheckingForProgress() {
    for (const std::string_view trigger : triggers()) {
        // The callback keeps a view of the name, not a copy, so the names must outlive the
        // observer; the lists here are constants that do.
        NotificationServer::addObserver(
            object(), trigger, [this, trigger](const engine::Value& payload) { heard(trigger, payload); });
    }
}

void Listening::stopCheckingForProgress() {
    for (const std::string_view trigger : triggers()) {
        NotificationServer::removeObserver(object(), trigger);
    }
}

bool Listening::inValidWorld() const {
    const auto run = GameplayControl::instance();
    // Outside a run the world tested is `NONE`; without a definition no world counts.
    return info && info->IsCurrThemeValid(run ? run->GetCurrWorldType() : WorldType::NONE);
}

} // namespace mission_kinds

namespace {

constexpr std::array<std::string_view, 4> magnetTriggers{"MagModeOn", "MagModeOff", "PlayerCollectedCrystal",
                                                         "PlayerCollectedStar"};
constexpr std::array<std::string_view, 1> stayTriggers{"PlayerCharacterNoLongerInLevel"};

} // namespace

std::span<const std::string_view> MissionMagnetMode::triggers() const {
    return magnetTriggers;
}

void MissionMagnetMode::heard(std::string_view trigger, const engine::Value& /*payload*/) {
    if (trigger == "MagModeOn") {
        _magModeIsOn = true;
    } else if (trigger == "MagModeOff") {
        // Pickups that arrive after this are ignored until the magnet is on again.
        _magModeIsOn = false;
    } else if (_magModeIsOn && countsAll(trigger == "PlayerCollectedCrystal" ? "crystal" : "star")) {
        incrementCounter(1);
    }
}

bool MissionMagnetMode::countsAll(std::string_view pickup) const {
    // Without arguments both pickups count; with only "crystal", stars do not.
    return !info || info->args.empty() || info->isInArgs(pickup);
}

std::span<const std::string_view> MissionStayAlive::triggers() const {
    return stayTriggers;
}

void MissionStayAlive::heard(std::string_view /*trigger*/, const engine::Value& payload) {
    const float seconds = payload.valueOr<float>(0);
    ZDebug::Log("Time: {}", seconds);
    if (seconds > 0) {
        // Each notification is rounded down by itself: 12.9 adds 12, and two of 1.5 add 2 in
        // total.
        incrementCounter(static_cast<int>(std::floor(seconds)));
    }
}
