#pragma once

#include "core/objects/SingletonBehaviour.h"

/// Takes every touch for a second after a tutorial has moved the player on, so that a hurried tap lands on
/// nothing it was not meant for.
class TuteBlocker : public SingletonBehaviour<TuteBlocker> {
public:
    static void describe(engine::Type<TuteBlocker>& type);

    static void showTuteBlocker();
    static bool IsBlockerVisible();
    void hideTuteBlocker();

private:
    void show();

    engine::Ref<engine::Object> blocker;
    bool isVisible = false;
};
