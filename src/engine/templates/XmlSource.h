#pragma once

#include "engine/templates/ObjectNames.h"
#include "engine/templates/XmlFile.h"
#include "engine/types/FieldSource.h"

#include <optional>

namespace engine {

/// An element of a content file, or a text within it, as the source of a field.
class XmlSource final : public FieldSource {
public:
    struct Context {
        const XmlFile& file;
        const ObjectNames& names;
        Object* owner = nullptr;
    };

    XmlSource(const Context& context, pugi::xml_node element, std::optional<std::string_view> part = {})
        : context(context), element(element), part(part) {}

    std::string_view text() const override;
    std::string_view key() const override;
    void forEachItem(const Visitor& visit, std::string_view separators) const override;
    void withText(std::string_view text, const Visitor& visit) const override;
    void fill(const TypeInfo& type, void* record) const override;
    Tracked* reference(bool (*fit)(const Tracked&), const std::type_info& wanted) const override;
    std::shared_ptr<Asset> asset(const TypeInfo& type) const override;
    Object* owner() const override { return context.owner; }

    /// Sets the fields that the element's attributes name, leaving out `except`.
    void fillFromAttributes(const TypeInfo& type, void* record, std::string_view except) const;

private:
    bool isPlainText() const;

    Context context;
    pugi::xml_node element;
    /// Set when the source is an attribute's value or a piece of a text, and not the whole element.
    std::optional<std::string_view> part;
};

} // namespace engine
