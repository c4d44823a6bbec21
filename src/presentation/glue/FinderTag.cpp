/*
 * Looks objects up by the text of their FinderTag, either through all scenes or below one root.
 * Both searches only gather candidates and share one filter. No result is kept between calls, so
 * each call searches anew.
 */
#include "presentation/glue/FinderTag.h"

#include "engine/scene/Scenes.h"

namespace {

// Keeps the order of the candidates and returns an empty list when none matches. An object with
// two matching tags would be listed twice.
std::vector<engine::Ref<engine::Object>> objectsWith(std::string_view tag,
                                                     const std::vector<FinderTag*>& among) {
    std::vector<engine::Ref<engine::Object>> found;
    for (const FinderTag* candidate : among) {
        if (candidate->EqualsThisTag(tag)) {
            found.emplace_back(candidate->object());
        }
    }
    return found;
}

} // namespace

std::vector<engine::Ref<engine::Object>> TagFinder::GetWithFinderTag(std::string_view tag) {
    return objectsWith(tag, engine::scenes().findAll<FinderTag>());
}

std::vector<engine::Ref<engine::Object>> TagFinder::GetLocalTags(const engine::Object& root,
                                                                 std::string_view tag) {
    return objectsWith(tag, root.findAllInChildren<FinderTag>());
}
