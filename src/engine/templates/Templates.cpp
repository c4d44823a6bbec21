/*
 * Loads XML files on first use into entries by path, each a template tree under a holder or a data
 * asset, and serves later lookups from the same entry. Both kinds share one table, so a lookup of
 * the wrong kind logs an error and gives null. A file without a readable root leaves an empty
 * entry and is not tried again.
 */
#include "engine/templates/Templates.h"

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/templates/TreeReader.h"
#include "engine/templates/XmlSource.h"

namespace engine {
namespace {

std::string fileOf(std::string_view path) {
    return fmt::format("{}.xml", path);
}

} // namespace

bool Templates::exists(std::string_view path) const {
    return resources::locate(fileOf(path)).has_value();
}

Object* Templates::object(std::string_view path) {
    const Entry& entry = entryFor(path);
    if (entry.asset) {
        log::error("{} is a data asset, not a template", fileOf(path));
    }
    return entry.holder && !entry.holder->children().empty() ? entry.holder->children().front().get()
                                                             : nullptr;
}

std::shared_ptr<Asset> Templates::asset(std::string_view path) {
    const Entry& entry = entryFor(path);
    if (entry.holder) {
        log::error("{} is a template, not a data asset", fileOf(path));
    }
    return entry.asset;
}

bool Templates::isLoading(std::string_view path) const {
    const auto entry = entries.find(path);
    return entry != entries.end() && entry->second.loading;
}

Templates::Entry& Templates::entryFor(std::string_view path) {
    if (const auto known = entries.find(path); known != entries.end()) {
        return known->second;
    }
    // Entered before it is read, so that two files can refer to each other.
    Entry& entry = entries[std::string(path)];
    load(path, entry);
    entry.loading = false;
    return entry;
}

void Templates::load(std::string_view path, Entry& entry) {
    const XmlFile file(fileOf(path));
    const pugi::xml_node root = file.root();
    if (!root) {
        return;
    }
    const std::string_view kind = root.name();
    if (kind == "Object" || kind == "Scene") {
        // Stored before reading starts, so a file that refers back finds this holder and whatever
        // root it has by then.
        entry.holder = ObjectBuilder::makeHolder(false);
        TreeReader(file).read(*entry.holder, path.substr(path.rfind('/') + 1));
    } else if (const TypeInfo* type = typeNamed(kind); type && type->makeAsset) {
        entry.asset = type->makeAsset();
        entry.asset->assetPath = path;
        const ObjectNames noNames;
        // The asset is already in the entry, so a reference back to this path gets the same
        // instance, perhaps with fields not yet filled.
        XmlSource({file, noNames}, root).fill(*type, dynamic_cast<void*>(entry.asset.get()));
    } else {
        file.report(root, fmt::format("{} is not Object, Scene or a type of data asset", kind));
    }
}

} // namespace engine
