/*
 * Counts how many sets hold a piece of art and has the current atlas, if there is one, prepare it
 * and later release it.
 */
#include "engine/render/ArtSet.h"

#include "engine/render/ArtFile.h"
#include "engine/render/Atlas.h"

namespace engine {

ArtSet::ArtSet(std::vector<Art> arts, float pixelsPerWorldUnit) : held(std::move(arts)) {
    std::erase(held, Art());
    for (const Art& art : held) {
        ++art.file->holders;
    }
    if (Atlas* atlas = Atlas::current()) {
        atlas->prepare(held, pixelsPerWorldUnit / Art::unitsPerWorldUnit);
    }
}

// The counts go down first, because `Atlas::release` drops only art that has no holders left.
ArtSet::~ArtSet() {
    for (const Art& art : held) {
        --art.file->holders;
    }
    if (Atlas* atlas = Atlas::current()) {
        atlas->release(held);
    }
}

ArtSet& ArtSet::operator=(ArtSet other) noexcept {
    // `other` takes the old art away after the new art has been counted, so art in both sets does
    // not reach zero holders.
    held.swap(other.held);
    return *this;
}

} // namespace engine
