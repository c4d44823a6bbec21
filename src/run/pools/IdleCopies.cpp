/*
 * Keeps spare copies of template objects in first-in, first-out queues, one per name, so that take
 * can hand out a waiting copy and fall back on making one.
 */
#include "run/pools/IdleCopies.h"

#include "core/objects/InactiveCopy.h"

void IdleCopies::stock(const engine::Object& original, int count, engine::Object& shelf) {
    auto& queue = queues[original.name()];
    for (int made = 0; made < count; ++made) {
        queue.emplace_back(inactiveCopyOf(original, shelf));
    }
}

engine::Object& IdleCopies::take(const engine::Object& original, engine::Object& shelf) {
    auto& queue = queues[original.name()];
    while (!queue.empty()) {
        engine::Object* copy = queue.front();
        queue.pop_front();
        // A null entry is dropped and the next one tried, so a new copy is made only once the
        // queue has run empty.
        if (copy) {
            copy->setLocalRotation(original.localRotation());
            copy->setLocalScale(original.localScale());
            return *copy;
        }
    }
    return inactiveCopyOf(original, shelf);
}

void IdleCopies::putBack(engine::Object& copy, std::string_view name, engine::Object& shelf) {
    copy.setActive(false);
    copy.setParent(&shelf, engine::Keep::Local);
    queues[name].emplace_back(copy);
}
