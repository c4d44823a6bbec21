/*
 * Connects a collider to the `Contacts` service, which it joins when enabled and leaves when
 * disabled. `Contacts` calls `refreshListeners` before it looks for overlaps, then `tellListeners`
 * to deliver what it found. `collidersWithin` asks the same service directly and doesn't wait for
 * a step.
 */
#include "engine/contacts/CircleCollider.h"

#include "engine/base/Services.h"
#include "engine/contacts/Contacts.h"

namespace engine {

void CircleCollider::describe(Type<CircleCollider>& type) {
    type.field("radius", &CircleCollider::radius);
    type.field("offset", &CircleCollider::offset);
}

Circle CircleCollider::worldCircle() const {
    const Affine& placement = object().localToWorld();
    // Compares squared axis lengths, so one square root is enough. Scales of 3 and 2 turn a radius
    // of 0.5 into 1.5.
    const float squaredScale =
        std::max(glm::dot(placement.x, placement.x), glm::dot(placement.y, placement.y));
    return {placement.point(offset), radius * std::sqrt(squaredScale)};
}

void CircleCollider::onEnable() {
    service<Contacts>().add(*this);
}

void CircleCollider::onDisable() {
    service<Contacts>().remove(*this);
}

void CircleCollider::refreshListeners() {
    // Components are only ever appended, so with the same last one there can be no new listener.
    const auto& components = object().components();
    if (newestComponentSeen == components.back().get()) {
        return;
    }
    newestComponentSeen = components.back().get();
    listeners.clear();
    for (const auto& component : components) {
        if (auto* callbacks = dynamic_cast<ContactListener*>(component.get())) {
            // The plain `callbacks` pointer is valid only while the `Ref` beside it is not null,
            // so both are stored together.
            listeners.push_back({component.get(), callbacks});
        }
    }
}

void CircleCollider::tellListeners(Callback callback, CircleCollider& other) const {
    for (const auto& [component, callbacks] : listeners) {
        // Checked anew for each listener, because the callback before it may have disabled or
        // destroyed this component or `other`.
        if (component && component->isActiveAndEnabled() && other.isAlive()) {
            log::exceptionsOf(component->type().name(), [&] { (callbacks->*callback)(other); });
        }
    }
}

std::vector<Ref<CircleCollider>> collidersWithin(Vec2 center, float radius, LayerMask layers) {
    std::vector<Ref<CircleCollider>> found;
    for (CircleCollider* collider : service<Contacts>().enabledColliders()) {
        // Tests every enabled collider, so the cost grows with their number; a circle that merely
        // touches the rim is left out.
        if (layers.contains(collider->layer()) && collider->worldCircle().overlaps({center, radius})) {
            found.emplace_back(collider);
        }
    }
    return found;
}

} // namespace engine
