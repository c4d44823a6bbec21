/*
 * Turns a textual path into an object, starting from a declared name, the referring object or
 * another template. From the first two it walks step by step, and each step must end at exactly
 * one object or it throws, so an ambiguous path is not settled by chance.
 */
#include "engine/templates/ObjectNames.h"

#include "engine/base/Strings.h"
#include "engine/scene/Component.h"
#include "engine/templates/Templates.h"

#include <stdexcept>

namespace engine {
namespace {

Object& stepFrom(Object& start, std::string_view step) {
    if (step == ".") {
        return start;
    }
    if (step == ".." && start.parent()) {
        return *start.parent();
    }
    std::vector<Object*> matches;
    start.visit(
        [&](Object& object) {
            if (&object != &start && object.name() == step) {
                matches.push_back(&object);
            }
        },
        Search::IncludeInactive);
    // A direct child outranks deeper objects of the same name. With one child "Hand" and another
    // "Hand" two levels down, the child is taken; two such children still throw.
    if (start.findChild(step)) {
        std::erase_if(matches, [&start](const Object* match) { return match->parent() != &start; });
    }
    if (matches.size() != 1) {
        throw std::invalid_argument(
            fmt::format("'{}' holds {} objects named '{}'", start.name(), matches.size(), step));
    }
    return *matches.front();
}

} // namespace

void ObjectNames::declare(Object& object) {
    // A multimap keeps repeated names, so a duplicate throws only when a path starts with it.
    objects.emplace(object.name(), &object);
}

Object* ObjectNames::resolve(std::string_view path, Object* from) const {
    if (path.starts_with('@')) {
        // Checked apart, because a missing template must throw, while a faulty one comes back as
        // null.
        if (!templates().exists(path.substr(1))) {
            throw std::invalid_argument(fmt::format("there is no template '{}'", path.substr(1)));
        }
        return loadTemplate(path.substr(1));
    }
    const std::string_view first = path.substr(0, path.find('/'));
    if (from && (first == "." || first == "..")) {
        return &descend(*from, path);
    }
    return &descend(declared(first), path.substr(first.size()));
}

Object& ObjectNames::descend(Object& start, std::string_view path) {
    Object* reached = &start;
    for (const std::string_view step : pieces(path, "/")) {
        reached = &stepFrom(*reached, step);
    }
    return *reached;
}

Object& ObjectNames::declared(std::string_view name) const {
    if (const std::size_t count = objects.count(name); count != 1) {
        throw std::invalid_argument(fmt::format("this file declares {} objects named '{}'", count, name));
    }
    return *objects.find(name)->second;
}

} // namespace engine
