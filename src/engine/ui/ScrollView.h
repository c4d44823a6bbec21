#pragma once

#include "engine/scene/Rect.h"
#include "engine/types/Event.h"
#include "engine/ui/Handlers.h"
#include "engine/ui/Mask.h"

namespace engine {

/// A window on a larger child, which the player drags, flings or wheels along one axis. It runs on real time.
///
/// Content that is smaller than the window rests against the side that its pivot names.
class ScrollView final : public Mask, public DragHandler, public WheelHandler {
public:
    enum class Direction { Horizontal, Vertical };
    static void describe(Type<ScrollView>& type);

    /// Raised in each frame in which the position has changed. Carries it as a `float`.
    Event onScroll;

    Rect* viewport() const { return object().rect(); }
    Rect* content() const { return contentRect; }

    /// 0 at the bottom or left end, 1 at the top or right; beyond those while pulled past an end.
    float normalizedPosition() const;
    /// Lays the content out, jumps there and stops.
    void setNormalizedPosition(float position);
    /// Jumps to where `item`, which lies in the content, is as near the middle as the ends allow.
    void centerOn(const Object& item);

    void stop();

private:
    /// The values that `shift` may rest at.
    struct Range {
        float least;
        float most;

        float nearest(float value) const { return std::clamp(value, least, most); }
    };

    void onDisable() override;
    void onLateFrame() override;
    void onMayDrag() override { stop(); }
    bool takesDrag(Vec2 movement) const override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent&) override { dragging = false; }
    void onWheel(Vec2 notches) override;

    bool isReady() const { return contentRect && viewport(); }
    int axis() const { return static_cast<int>(direction); }
    /// How far the content's lower edge lies beyond the window's.
    float shift() const;
    void setShift(float shift);
    Range range() const;
    float pointerAlongAxis(Vec2 screenPoint) const;
    void glide(float seconds);

    Ref<Rect> contentRect;
    Direction direction = Direction::Vertical;
    bool elastic = true;
    float wheelStep = 220;

    bool dragging = false;
    float grabOffset = 0;
    float velocity = 0;
    float wheelDistanceLeft = 0;
    float lastShift = 0;
    std::optional<float> lastPosition;
};

} // namespace engine
