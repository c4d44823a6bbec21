#pragma once

#include "engine/contacts/ContactListener.h"
#include "engine/scene/Component.h"

namespace engine {

/// A circle in the world's x-y plane.
struct Circle {
    Vec2 center{0};
    float radius = 0;

    /// Circles that only meet at their rims, as neighbours on a grid do, do not overlap.
    bool overlaps(const Circle& other) const {
        const Vec2 gap = other.center - center;
        const float reach = radius + other.radius;
        return glm::dot(gap, gap) < reach * reach;
    }
};

/// A round area that reports what overlaps it and pushes nothing away. Depth plays no part.
class CircleCollider : public Component {
public:
    static void describe(Type<CircleCollider>& type);

    Layer layer() const { return object().layer(); }
    /// Where the area is now. It grows with the larger of the object's x and y scales.
    Circle worldCircle() const;

    float radius = 0.5f;
    Vec2 offset{0};

private:
    friend class Contacts;
    using Callback = void (ContactListener::*)(CircleCollider&);

    struct Listener {
        Ref<Component> component;
        ContactListener* callbacks;
    };

    void onEnable() override;
    void onDisable() override;

    void refreshListeners();
    void tellListeners(Callback callback, CircleCollider& other) const;

    /// Rises with each enabling of any collider; 0 while disabled.
    std::uint64_t ticket = 0;
    std::vector<Listener> listeners;
    Ref<Component> newestComponentSeen;
};

/// The enabled colliders on `layers` that reach into the circle right now, in the order they were enabled.
std::vector<Ref<CircleCollider>> collidersWithin(Vec2 center, float radius,
                                                 LayerMask layers = LayerMask::all());

} // namespace engine
