#include "screens/missions/UncollectedMissionsMark.h"

#include "core/notifications/NotificationServer.h"
#include "progression/missions/MissionController.h"

namespace {

// What can change the answer while the mark is on screen.
constexpr std::string_view changes[] = {"MissionDidComplete", "ChallengeClaimed"};

} // namespace

void UncollectedMissionsMark::describe(engine::Type<UncollectedMissionsMark>& type) {
    type.field("mark", &UncollectedMissionsMark::mark);
    type.method("refresh", &UncollectedMissionsMark::refresh);
}

void UncollectedMissionsMark::onEnable() {
    for (const std::string_view change : changes) {
        // A mission is marked complete only after its notification has gone round.
        NotificationServer::addObserver(object(), change, [this] { callAfter(0, "refresh"); });
    }
    refresh();
}

void UncollectedMissionsMark::onDisable() {
    for (const std::string_view change : changes) {
        NotificationServer::removeObserver(object(), change);
    }
}

void UncollectedMissionsMark::refresh() {
    const auto missions = MissionController::instance();
    if (mark) {
        mark->setActive(missions && missions->hasUncollectedMissions());
    }
}
