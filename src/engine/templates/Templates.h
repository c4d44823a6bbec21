#pragma once

#include "engine/base/Services.h"
#include "engine/scene/Object.h"
#include "engine/templates/Asset.h"

namespace engine {

/// Loads and keeps the XML files of the content: templates, scenes and data assets. Paths have no ".xml".
///
/// Each file is read once, so each fault in it is logged once, with its line. What is sound in it still
/// loads.
class Templates {
public:
    bool exists(std::string_view path) const;

    /// Loads a file of any kind, for its faults alone.
    void check(std::string_view path) { entryFor(path); }

    /// The root of a template or scene: a tree that never runs, to look at or to `instantiate`.
    Object* object(std::string_view path);
    std::shared_ptr<Asset> asset(std::string_view path);

    /// True while the file is being read, which is when a template must not be included.
    bool isLoading(std::string_view path) const;

private:
    struct Entry {
        std::unique_ptr<Object> holder;
        std::shared_ptr<Asset> asset;
        bool loading = true;
    };

    Entry& entryFor(std::string_view path);
    static void load(std::string_view path, Entry& entry);

    std::map<std::string, Entry, std::less<>> entries;
};

inline Templates& templates() {
    return service<Templates>();
}

/// The template at `path`; null, with an error logged, when there is none.
inline Object* loadTemplate(std::string_view path) {
    return templates().object(path);
}

/// The data asset at `path`; null when it is not a `T`, and with an error logged when there is none.
template <class T>
std::shared_ptr<T> loadAsset(std::string_view path) {
    return std::dynamic_pointer_cast<T>(templates().asset(path));
}

} // namespace engine
