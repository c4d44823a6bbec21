#pragma once

#include "engine/scene/Component.h"

/// Marks an object so that `TagFinder` can find it.
class FinderTag : public engine::Component {
public:
    static void describe(engine::Type<FinderTag>& type) {
        type.field("tagForFinder", &FinderTag::tagForFinder);
    }

    bool EqualsThisTag(std::string_view tag) const { return tag == tagForFinder; }

    std::string tagForFinder;
};

/// Finds active objects by their `FinderTag`, in tree order. Case matters.
namespace TagFinder {

std::vector<engine::Ref<engine::Object>> GetWithFinderTag(std::string_view tag);
/// Among `root` and the objects below it.
std::vector<engine::Ref<engine::Object>> GetLocalTags(const engine::Object& root, std::string_view tag);

} // namespace TagFinder
