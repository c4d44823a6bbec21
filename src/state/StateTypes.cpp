#include "state/StateTypes.h"

#include "state/pause/ApplicationPauseController.h"
#include "state/store/GameStateController.h"
#include "state/time/CloudTime.h"
#include "state/time/TimeController.h"

void registerStateTypes() {
    engine::registerType<ApplicationPauseController>();
    engine::registerType<CloudTime>();
    engine::registerType<GameStateController>();
    engine::registerType<TimeController>();
}
