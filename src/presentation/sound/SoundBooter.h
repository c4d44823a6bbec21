#pragma once

#include "core/boot/BootableBehaviour.h"
#include "presentation/sound/SoundController.h"

/// The boot step of the sound service.
class SoundBooter : public BootableBehaviour {
public:
    void bootstrap(engine::Action completion) override { SoundController::instance()->bootstrap(completion); }
};
