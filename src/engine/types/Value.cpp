/*
 * Gives the text form and the held type of a Value, and points a held handle at the copy of its
 * target. A handle reports the type of the object it refers to, and a std::any that of its
 * content, so messages name what the user passed and not the wrapper.
 */
#include "engine/types/Value.h"

#include "engine/base/TypeName.h"

#include <fmt/core.h>

#include <stdexcept>

namespace engine {

// Out of line, since nearly every source would otherwise compile them.
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

std::string Value::toString() const {
    return std::visit(
        [this]<class T>(const T& value) {
            if constexpr (isPlain<T>) {
                return fmt::format("{}", value);
            } else {
                return empty() ? std::string() : shortTypeName(heldType());
            }
        },
        held);
}

// Only a Ref<Tracked> held directly is redirected; whatever sits inside a std::any stays as it is.
void Value::redirect(const CopyMap& copies) {
    if (auto* target = std::get_if<Ref<Tracked>>(&held)) {
        copies.redirect(*target);
    }
}

const std::type_info& Value::heldType() const {
    if (const auto* other = std::get_if<std::any>(&held)) {
        return other->type();
    }
    // A null handle has no target to ask, so it falls through and reports the handle type itself.
    if (const auto* handle = std::get_if<Ref<Tracked>>(&held); handle && *handle) {
        const Tracked& target = **handle;
        return typeid(target);
    }
    return *std::visit([](const auto& value) { return &typeid(value); }, held);
}

void Value::throwMismatch(const std::type_info& wanted) const {
    throw std::invalid_argument(fmt::format("expected a value of type {} but got {}", shortTypeName(wanted),
                                            empty() ? "none" : shortTypeName(heldType())));
}

} // namespace engine
