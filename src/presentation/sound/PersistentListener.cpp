/*
 * Keeps one audio listener enabled and moves it to the player character's position each frame once
 * a run has that character ready.
 */
#include "presentation/sound/PersistentListener.h"

#include "engine/scene/Scenes.h"
#include "run/control/GameplayControl.h"

void PersistentListener::describe(engine::Type<PersistentListener>& type) {
    type.field("listener", &PersistentListener::listener);
}

void PersistentListener::onCreate() {
    // A copy that finds another one already there switches its listener off before it destroys its
    // own object.
    const bool isOnlyOne = engine::scenes().findAll<PersistentListener>().size() <= 1;
    listener->setEnabled(isOnlyOne);
    if (!isOnlyOne) {
        object().destroyNow();
    }
}

void PersistentListener::onFrame() {
    const GameplayControl* run = GameplayControl::instance();
    if (run && run->IsPlayerCharacterReady()) {
        object().setPosition(run->characterWorldPosition());
    }
}

void SoundControllerParent::describe(engine::Type<SoundControllerParent>& type) {
    type.field("theListener", &SoundControllerParent::theListener);
    type.method("enableListener", &SoundControllerParent::enableListener);
}
