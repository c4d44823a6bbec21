#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The first active and enabled component of `object` that is a `T`.
template <class T>
T* runningComponent(const Object& object) {
    for (const auto& component : object.components()) {
        if (T* found = component->isActiveAndEnabled() ? dynamic_cast<T*>(component.get()) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

/// The nearest object, from `start` upwards, with a running component of one of the `Handlers`.
template <class... Handlers>
Object* nearestWith(Object* start) {
    while (start && !(runningComponent<Handlers>(*start) || ...)) {
        start = start->parent();
    }
    return start;
}

/// Calls `method` on the enabled `Handler`s of `object`, if there is one. They may do anything to it; when
/// one deactivates it the rest are still called, so a button that closes its panel still makes its sound.
template <class Handler, class... Parameters, class... Args>
void deliver(Ref<Object> object, void (Handler::*method)(Parameters...), const Args&... args) {
    for (std::size_t index = 0; object && index < object->components().size();) {
        const Ref<Component> component = object->components()[index].get();
        if (auto* handler = component->isEnabled() ? dynamic_cast<Handler*>(component.get()) : nullptr) {
            log::exceptionsOf(component->type().name(), [&] { (handler->*method)(args...); });
        }
        // A component that removed itself has left its place to the next.
        index += component ? 1 : 0;
    }
}

} // namespace engine
