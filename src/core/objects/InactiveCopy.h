#pragma once

#include "engine/scene/Object.h"

/// Copies `original` under `parent`, switched off and with the original's name. None of the copy's components
/// runs until it is activated, so stocking up on effects shows and sounds nothing.
inline engine::Object& inactiveCopyOf(const engine::Object& original, engine::Object& parent) {
    engine::Object& shelter = engine::Object::create("Shelter", &parent);
    shelter.setActive(false);
    engine::Object& copy = engine::instantiate(original, &shelter);
    copy.setName(original.name());
    copy.setActive(false);
    copy.setParent(&parent, engine::Keep::Local);
    shelter.destroyNow();
    return copy;
}
