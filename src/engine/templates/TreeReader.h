#pragma once

#include "engine/templates/ObjectNames.h"
#include "engine/templates/XmlFile.h"

#include <vector>

namespace engine {

class Component;

/// Builds the tree of objects that a template or scene file describes.
///
/// All objects and components are made first and their fields read afterwards, so that a field can refer to
/// anything in the file.
class TreeReader {
public:
    explicit TreeReader(const XmlFile& file) : file(file) {}

    /// Builds the file's root under `holder`. The root is called `defaultName` unless it has a name.
    void read(Object& holder, std::string_view defaultName);

private:
    struct UnreadComponent {
        Component* component;
        pugi::xml_node element;
    };

    void readObject(Object& parent, pugi::xml_node element, std::string_view defaultName);
    Object* include(Object& parent, pugi::xml_node element);
    void readContents(Object& object, pugi::xml_node element, std::string_view ownAttribute);
    void readComponent(Object& object, pugi::xml_node element, std::vector<Component*>& inherited);

    const XmlFile& file;
    ObjectNames names;
    std::vector<UnreadComponent> unread;
};

} // namespace engine
