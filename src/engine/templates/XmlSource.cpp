#include "engine/templates/XmlSource.h"

#include "engine/base/Strings.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/templates/Templates.h"

namespace engine {
namespace {

bool isElement(pugi::xml_node node) {
    return node.type() == pugi::node_element;
}

} // namespace

std::string_view XmlSource::text() const {
    return part ? *part : element.attribute("value").as_string(element.child_value());
}

std::string_view XmlSource::key() const {
    if (part || !element.attribute("key")) {
        throw std::invalid_argument("each item needs a key");
    }
    return element.attribute("key").value();
}

bool XmlSource::isPlainText() const {
    return part || !text().empty();
}

void XmlSource::forEachItem(const Visitor& visit, std::string_view separators) const {
    if (isPlainText()) {
        for (const std::string_view piece : pieces(text(), separators)) {
            withText(piece, visit);
        }
        return;
    }
    for (const pugi::xml_node item : element.children()) {
        context.file.attempt(item, element.name(), [&] { visit(XmlSource(context, item)); });
    }
}

void XmlSource::withText(std::string_view text, const Visitor& visit) const {
    visit(XmlSource(context, element, text));
}

void XmlSource::fill(const TypeInfo& type, void* record) const {
    if (part) {
        throw std::invalid_argument(fmt::format("a {} is written as an element", type.name()));
    }
    fillFromAttributes(type, record, type.hasField("key") ? "" : "key");
    for (const pugi::xml_node child : element.children()) {
        if (!isElement(child)) {
            context.file.report(element, fmt::format("stray text '{}'", child.value()));
            continue;
        }
        context.file.attempt(child, child.name(),
                             [&] { type.readField(record, child.name(), XmlSource(context, child)); });
    }
}

void XmlSource::fillFromAttributes(const TypeInfo& type, void* record, std::string_view except) const {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (attribute.name() != except) {
            context.file.attempt(element, attribute.name(), [&] {
                type.readField(record, attribute.name(), XmlSource(context, element, attribute.value()));
            });
        }
    }
}

Tracked* XmlSource::reference(bool (*fit)(const Tracked&), const std::type_info& wanted) const {
    const std::size_t colon = text().find(':');
    const std::string_view chosenType = colon == text().npos ? "" : text().substr(colon + 1);
    if (text().empty()) {
        return nullptr;
    }
    Object* object = context.names.resolve(text().substr(0, colon), context.owner);
    if (!object) {
        throw std::invalid_argument(fmt::format("'{}' could not be loaded", text()));
    }
    if (chosenType.empty() && fit(*object)) {
        return object;
    }

    std::vector<Component*> matches = object->getAll<Component>();
    std::erase_if(matches, [&](const Component* component) {
        return !fit(*component) || (!chosenType.empty() && &component->type() != typeNamed(chosenType));
    });
    if (matches.size() != 1) {
        throw std::invalid_argument(fmt::format("'{}' has {} components of type {}", object->name(),
                                                matches.size(),
                                                chosenType.empty() ? shortTypeName(wanted) : chosenType));
    }
    return matches.front();
}

std::shared_ptr<Asset> XmlSource::asset(const TypeInfo& type) const {
    if (!isPlainText()) {
        if (!type.makeAsset) {
            throw std::invalid_argument(fmt::format("a {} cannot be written out here", type.name()));
        }
        std::shared_ptr<Asset> made = type.makeAsset();
        fill(type, dynamic_cast<void*>(made.get()));
        return made;
    }
    if (text().empty()) {
        return nullptr;
    }
    if (!templates().exists(text())) {
        throw std::invalid_argument(fmt::format("there is no asset '{}'", text()));
    }
    return templates().asset(text());
}

} // namespace engine
