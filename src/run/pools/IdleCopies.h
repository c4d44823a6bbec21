#pragma once

#include "core/collections/OrderedMap.h"
#include "engine/scene/Object.h"

#include <deque>

/// The inactive copies that wait in a pool, queued by their template's name under the pool's object.
class IdleCopies {
public:
    /// Makes the name known, and adds `count` copies.
    void stock(const engine::Object& original, int count, engine::Object& shelf);
    bool knows(std::string_view name) const { return queues.contains(name); }

    /// The copy that has waited longest, or a new one: inactive, and turned and scaled like the original.
    engine::Object& take(const engine::Object& original, engine::Object& shelf);
    void putBack(engine::Object& copy, std::string_view name, engine::Object& shelf);

private:
    OrderedMap<std::deque<engine::Ref<engine::Object>>> queues;
};
