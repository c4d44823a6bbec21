#pragma once

#include "engine/scene/Component.h"
#include "ui_framework/animation/UIAnimationAsset.h"

#include <utility>

namespace Corvane::Pulsira {

/// Snaps its object, or another, to the end of an animation when it is first enabled.
class UIElementFirstState : public engine::Component {
public:
    static void describe(engine::Type<UIElementFirstState>& type) {
        type.field("animationAsset", &UIElementFirstState::animationAsset);
        type.field("otherObject", &UIElementFirstState::otherObject);
    }

private:
    void onCreate() override { makePrivate(animationAsset); }

    void onEnable() override {
        if (!std::exchange(ranScript, true) && animationAsset) {
            animationAsset->PerformAnimation({}, otherObject ? *otherObject : object(), {.instant = true});
        }
    }

    UIAnimation animationAsset;
    engine::Ref<engine::Object> otherObject;
    bool ranScript = false;
};

} // namespace Corvane::Pulsira
