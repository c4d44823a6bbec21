#pragma once

#include "engine/scene/Object.h"

/// Copies placements between objects. Each does nothing when an object is missing.
namespace TransformUtilities {

/// World position and rotation.
inline void AlignTransforms(engine::Object* copy, const engine::Object* target) {
    if (copy && target) {
        copy->setPosition(target->position());
        copy->setRotation(target->rotation());
    }
}

/// World position and rotation, and local scale.
inline void CopyTransform(engine::Object* copy, const engine::Object* target) {
    if (copy && target) {
        AlignTransforms(copy, target);
        copy->setLocalScale(target->localScale());
    }
}

inline void CopyLocalTransform(engine::Object* copy, const engine::Object* target) {
    if (copy && target) {
        copy->setLocalPosition(target->localPosition());
        copy->setLocalRotation(target->localRotation());
        copy->setLocalScale(target->localScale());
    }
}

inline void ResetTransform(engine::Object* object) {
    if (object) {
        object->setLocalPosition(engine::Vec3(0));
        object->setLocalRotation(engine::Vec3(0));
        object->setLocalScale(engine::Vec3(1));
    }
}

inline void ChildToTransformAndReset(engine::Object* child, engine::Object* parent) {
    if (child && parent) {
        child->setParent(parent, engine::Keep::Local);
        ResetTransform(child);
    }
}

} // namespace TransformUtilities
