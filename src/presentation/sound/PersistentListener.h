#pragma once

#include "engine/audio/AudioListener.h"

/// The game's one pair of ears, under which the pooled sources hang. In a run it stays with the player.
class PersistentListener : public engine::Component {
public:
    static void describe(engine::Type<PersistentListener>& type);

private:
    void onCreate() override;
    void onFrame() override;

    engine::Ref<engine::AudioListener> listener;
};

/// Switches a listener on from an event.
class SoundControllerParent : public engine::Component {
public:
    static void describe(engine::Type<SoundControllerParent>& type);

    void enableListener() { theListener->setEnabled(true); }

private:
    engine::Ref<engine::AudioListener> theListener;
};
