#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Painter;

/// The base of what a canvas draws, and the pointer can hit, in an object's rectangle.
class Graphic : public Component {
public:
    static void describe(Type<Graphic>& type);

    Color color() const { return tint; }
    void setColor(Color color) { tint = color; }
    float alpha() const { return tint.a; }
    void setAlpha(float alpha) { tint.a = alpha; }

    /// Whether the graphic catches the pointer, however transparent it is.
    bool isHitTarget() const { return hitTarget; }
    void setHitTarget(bool catches) { hitTarget = catches; }

    /// The object's rectangle in its own space; empty without one.
    Box box() const;

    /// The size that a layout gives the graphic when it is free to.
    virtual float preferredWidth() const { return 0; }
    virtual float preferredHeight(float /*width*/) const { return 0; }

    /// Draws `box()`, placed by the object, in `color()`. The canvas has set the painter up afresh with the
    /// clipping, fading and greying of the objects above.
    virtual void paint(Painter& painter) const = 0;

protected:
    explicit Graphic(bool catchesPointer = false) : hitTarget(catchesPointer) {}

private:
    Color tint;
    bool hitTarget;
};

} // namespace engine
