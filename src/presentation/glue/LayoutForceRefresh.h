#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

/// Lays a rectangle out ahead of its canvas: on demand, now and then, or in every frame for a while.
class LayoutForceRefresh : public engine::Component {
public:
    enum class RefreshMode {
        /// At once.
        Forced,
        /// Left to the canvas, which lays everything out late in each frame.
        MarkDirty,
    };

    static void describe(engine::Type<LayoutForceRefresh>& type);

    void Refresh();
    /// Does nothing while an earlier call's real seconds are still running.
    void RefreshForTime(float seconds);

private:
    void onEnable() override;
    void onDisable() override { autoRefreshing.kill(); }
    void onFrame() override;

    engine::Ref<engine::Object> root;
    /// Real seconds between two automatic refreshes.
    float refreshRate = 0.1f;
    RefreshMode mode = RefreshMode::MarkDirty;
    bool autoRefresh = true;

    engine::Tween autoRefreshing;
    engine::Tween refreshingThroughTime;
};
