#include "engine/templates/TreeReader.h"

#include "engine/scene/Component.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/templates/Templates.h"
#include "engine/templates/XmlSource.h"

namespace engine {

void TreeReader::read(Object& holder, std::string_view defaultName) {
    readObject(holder, file.root(), defaultName);
    for (const auto& [component, element] : unread) {
        XmlSource({file, names, &component->object()}, element)
            .fill(component->type(), dynamic_cast<void*>(component));
    }
    ObjectBuilder::finish(*holder.children().front());
}

void TreeReader::readObject(Object& parent, pugi::xml_node element, std::string_view defaultName) {
    Object* object = nullptr;
    if (element.attribute("template")) {
        file.attempt(element, "template", [&] { object = include(parent, element); });
    } else {
        object = &ObjectBuilder::addChild(parent);
    }
    const bool isStandIn = object == nullptr;
    if (isStandIn) {
        object = &ObjectBuilder::addChild(parent);
    }
    if (element.attribute("name") || !defaultName.empty()) {
        object->setName(element.attribute("name") ? element.attribute("name").value() : defaultName);
    }
    names.declare(*object);
    // What the element says about a missing template would only repeat that one fault.
    if (!isStandIn) {
        readContents(*object, element, "template");
    }
}

Object* TreeReader::include(Object& parent, pugi::xml_node element) {
    const std::string_view path = element.attribute("template").value();
    if (templates().isLoading(path)) {
        throw std::invalid_argument(fmt::format("'{}' includes or refers to this file", path));
    }
    const Object* original = names.resolve(fmt::format("@{}", path), nullptr);
    return original ? &ObjectBuilder::addCopy(parent, *original) : nullptr;
}

void TreeReader::readContents(Object& object, pugi::xml_node element, std::string_view ownAttribute) {
    XmlSource({file, names}, element).fillFromAttributes(typeOf<Object>(), &object, ownAttribute);
    std::vector<Component*> inherited = object.getAll<Component>();
    for (const pugi::xml_node child : element.children()) {
        const std::string_view kind = child.name();
        if (kind == "Object") {
            readObject(object, child, "");
        } else if (kind == "Override") {
            file.attempt(child, kind, [&] {
                readContents(ObjectNames::descend(object, child.attribute("object").value()), child,
                             "object");
            });
        } else if (kind.empty()) {
            file.report(element, fmt::format("stray text '{}'", child.value()));
        } else {
            file.attempt(child, kind, [&] { readComponent(object, child, inherited); });
        }
    }
}

// An element overrides the next component of its type that came with an included template, or else adds one.
void TreeReader::readComponent(Object& object, pugi::xml_node element, std::vector<Component*>& inherited) {
    const TypeInfo* type = typeNamed(element.name());
    if (!type) {
        throw std::invalid_argument("there is no such component");
    }
    const auto match =
        std::ranges::find(inherited, type, [](const Component* each) { return &each->type(); });
    if (match == inherited.end()) {
        unread.push_back({&ObjectBuilder::addComponent(object, *type), element});
    } else {
        unread.push_back({*match, element});
        inherited.erase(match);
    }
}

} // namespace engine
