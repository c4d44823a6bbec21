/*
 * Gives each `Tracked` a slot and the generation that slot has reached; a `Ref` keeps a copy of
 * both and reads as null once they differ. Slots are reused through a free list, so the table
 * grows only to the largest number of objects alive at once. `CopyMap` borrows a field in the
 * originals for its lookups.
 */
#include "engine/base/Ref.h"

#include "engine/base/TypeName.h"

#include <stdexcept>

namespace engine {
namespace {

std::vector<std::uint32_t> freeSlots;

} // namespace

void detail::throwNullReference(const std::type_info& handleType) {
    throw std::logic_error("use of a null " + fullTypeName(handleType));
}

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(detail::generations.size()));
        detail::generations.push_back(1);
    }
    identity = {freeSlots.back(), detail::generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Tracked::~Tracked() {
    expire();
}

void Tracked::expire() {
    if (isAlive()) {
        // Raising the generation before the slot is reused cuts off old handles. It also makes
        // `isAlive` false, so the destructor can't free the slot again after an early `expire`.
        ++detail::generations[identity.slot];
        freeSlots.push_back(identity.slot);
    }
}

CopyMap::~CopyMap() {
    for (const Tracked* original : originals) {
        // Writes to the originals, so they must outlive the map.
        original->copyInProgress = nullptr;
    }
}

void CopyMap::add(const Tracked& original, Tracked& copy) {
    original.copyInProgress = &copy;
    originals.push_back(&original);
}

} // namespace engine
