#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// Puts trees together without running their components. For the engine's loaders, not for game code.
class ObjectBuilder {
public:
    /// A hidden object to hold the top of a scene, or, while it is not `live`, of a template.
    static std::unique_ptr<Object> makeHolder(bool live);

    static Object& addChild(Object& parent);
    static Object& addCopy(Object& parent, const Object& original);
    static Component& addComponent(Object& object, const TypeInfo& type) { return object.attach(type); }

    /// Takes note of fields that were written directly, and runs the callbacks that have become due.
    static void finish(Object& object);

private:
    static Object& copyShape(Object& parent, const Object& original, CopyMap& copies);
    static void copyFields(Object& copy, const Object& original, const CopyMap& copies);
};

} // namespace engine
