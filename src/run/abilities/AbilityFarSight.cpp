#include "run/abilities/AbilityFarSight.h"

#include "core/notifications/NotificationServer.h"
#include "terrain/grid/TerrainMachine.h"

namespace {

constexpr float zoomSeconds = 0.6f;

/// The one easing of the view. It is hosted by the terrain, since the way back starts as the figure leaves
/// play.
class ViewEasing {
public:
    void easeTo(int rows) {
        TerrainMachine* terrain = TerrainMachine::instance();
        if (terrain && terrain->object().isActive()) {
            routine.stop();
            goal = rows;
            routine = terrain->start(terrain->ResizeCam(static_cast<float>(rows), zoomSeconds));
        }
    }

    /// Counts an easing as done, so that a quick restart does not take the wide view for the usual one.
    int visibleRows() const { return routine ? goal : TerrainMachine::instance()->visibleSliceCount; }

private:
    engine::RoutineHandle routine;
    int goal = 0;
};

ViewEasing& view() {
    return engine::service<ViewEasing>();
}

} // namespace

void AbilityFarSight::TurnAbilityOn() {
    CharacterAbility::TurnAbilityOn();
    if (!requireCurrAbility()) {
        return;
    }
    // After a continue the view is still wide, and must not be taken for the usual one.
    if (progressContinued && prevSight) {
        TurnAbilityOff();
    } else {
        prevSight = view().visibleRows();
    }
    ZDebug::Log("Prevsight{}", *prevSight);
    view().easeTo(*prevSight + currAbility->abilityParamI);
}

void AbilityFarSight::TurnAbilityOff() {
    CharacterAbility::TurnAbilityOff();
    if (prevSight) {
        view().easeTo(*prevSight);
    }
}

void AbilityFarSight::onFirstFrame() {
    NotificationServer::addObserver(*this, "ProgressiveContinueSuccess",
                                    [this] { progressContinued = true; });
}

void AbilityFarSight::onDestroy() {
    TurnAbilityOff();
}
