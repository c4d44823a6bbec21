#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades, locks or lets the pointer through its object and everything below it.
class CanvasGroup final : public Component {
public:
    static void describe(Type<CanvasGroup>& type);

    float alpha() const { return opacity; }
    void setAlpha(float alpha) { opacity = clamp01(alpha); }

    /// While false, the controls below refuse the player, though they do not look disabled.
    bool isInteractable() const { return interactable; }
    void setInteractable(bool allow) { interactable = allow; }

    /// While false, the pointer goes through to whatever lies behind.
    bool blocksHits() const { return blocking; }
    void setBlocksHits(bool block) { blocking = block; }

private:
    float opacity = 1;
    bool interactable = true;
    bool blocking = true;
};

} // namespace engine
