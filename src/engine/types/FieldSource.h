#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Asset;
class Object;
class TypeInfo;

/// What a template gives for one field: an attribute, an element, or an item of either.
///
/// Whatever reads it reports bad content by throwing `std::invalid_argument`; the loader adds file and line.
class FieldSource {
public:
    using Visitor = std::function<void(const FieldSource&)>;

    virtual ~FieldSource() = default;

    /// The attribute's value; for an element, its `value` attribute or else its text.
    virtual std::string_view text() const = 0;

    /// The `key` attribute of a map's item.
    virtual std::string_view key() const = 0;

    /// Visits an element's children, or the pieces of the text between the `separators`.
    virtual void forEachItem(const Visitor& visit, std::string_view separators = ",") const = 0;

    /// Visits `text` as if the template had given it in this place.
    virtual void withText(std::string_view text, const Visitor& visit) const = 0;

    /// Sets the fields of `record` from an element's attributes and children.
    virtual void fill(const TypeInfo& type, void* record) const = 0;

    /// The object that the text names or, when that does not `fit`, the one component of it that does.
    /// Null for an empty text.
    virtual Tracked* reference(bool (*fit)(const Tracked&), const std::type_info& wanted) const = 0;

    /// The data asset at the path in the text, or the one written out inside the element.
    virtual std::shared_ptr<Asset> asset(const TypeInfo& type) const = 0;

    /// The object whose component is being read; null in a data asset.
    virtual Object* owner() const = 0;
};

} // namespace engine
