/*
 * Repeats a layout on timers that run in real time, so slowed or paused game time does not hold
 * them up. Both the endless timer and the timed burst end in Refresh, which acts only in Forced
 * mode with a root set; in MarkDirty mode they run without effect.
 */
#include "presentation/glue/LayoutForceRefresh.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"

void LayoutForceRefresh::describe(engine::Type<LayoutForceRefresh>& type) {
    type.field("root", &LayoutForceRefresh::root);
    type.field("refreshRate", &LayoutForceRefresh::refreshRate);
    type.field("mode", &LayoutForceRefresh::mode);
    type.field("autoRefresh", &LayoutForceRefresh::autoRefresh);
    type.method("Refresh", &LayoutForceRefresh::Refresh);
    type.method("RefreshForTime", &LayoutForceRefresh::RefreshForTime);
}

void LayoutForceRefresh::Refresh() {
    if (mode == RefreshMode::Forced && root) {
        engine::layOut(*root);
    }
}

void LayoutForceRefresh::RefreshForTime(float seconds) {
    // The timer itself is the flag that onFrame reads. A second call does not extend it: 3 seconds
    // asked for halfway through a 1 second run are dropped.
    if (!refreshingThroughTime) {
        refreshingThroughTime = engine::tween::timer(seconds).realTime();
    }
}

void LayoutForceRefresh::onEnable() {
    // Read only on enabling, so a later change waits for the next one. A rate of 0.1 refreshes
    // about ten times a second.
    if (autoRefresh) {
        autoRefreshing = engine::tween::timer(refreshRate)
                             .loops(engine::Tween::endless)
                             .realTime()
                             .onLoop([this] { Refresh(); })
                             .ownedBy(*this);
    }
}

void LayoutForceRefresh::onFrame() {
    if (refreshingThroughTime) {
        Refresh();
    }
}
