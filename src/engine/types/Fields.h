#pragma once

#include "engine/base/Color.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/types/FieldSource.h"
#include "engine/types/Value.h"

#include <limits>

// How each kind of field is read from a template and copied. A type of your own becomes a field in one of
// three ways: `static T parse(std::string_view)`, `void read(const FieldSource&)`, or `describe` for a
// record.

namespace engine {

template <class T>
class Type;

template <class T>
const TypeInfo& typeOf();

void readField(bool& field, const FieldSource& source);
void readField(float& field, const FieldSource& source);
void readField(double& field, const FieldSource& source);
void readField(std::string& field, const FieldSource& source);
/// "x y", or one number for both.
void readField(Vec2& field, const FieldSource& source);
/// "x y z", "x y" to keep z, or one number for all three.
void readField(Vec3& field, const FieldSource& source);
/// A flag, an int or a float when the text looks like one; otherwise the text.
void readField(Value& field, const FieldSource& source);

namespace detail {

template <class T>
concept Parsed = requires(std::string_view text) { T::parse(text); };

template <class T>
concept Record = requires { &T::describe; };

std::int64_t readInteger(const FieldSource& source, std::int64_t lowest, std::int64_t highest);
int readUnnamedEnum(const FieldSource& source, const std::type_info& type);
void redirectRecord(const TypeInfo& type, void* record, const CopyMap& copies);
[[noreturn]] void throwWrongAsset(const FieldSource& source, const std::type_info& wanted);

} // namespace detail

template <std::integral T>
void readField(T& field, const FieldSource& source) {
    constexpr auto highest = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
    field = static_cast<T>(detail::readInteger(source, std::numeric_limits<T>::min(), highest));
}

template <class T>
    requires std::is_enum_v<T>
void readField(T& field, const FieldSource& source) {
    const std::optional<T> named = enumNamed<T>(source.text());
    field = named ? *named : static_cast<T>(detail::readUnnamedEnum(source, typeid(T)));
}

template <class T>
    requires requires(T field, const FieldSource& source) { field.read(source); }
void readField(T& field, const FieldSource& source) {
    field.read(source);
}

template <detail::Parsed T>
void readField(T& field, const FieldSource& source) {
    field = T::parse(source.text());
}

template <detail::Record T>
    requires(!detail::Parsed<T>)
void readField(T& field, const FieldSource& source) {
    source.fill(typeOf<T>(), &field);
}

template <class T>
void readField(Ref<T>& field, const FieldSource& source) {
    const auto fit = [](const Tracked& target) { return dynamic_cast<const T*>(&target) != nullptr; };
    field = dynamic_cast<T*>(source.reference(fit, typeid(T)));
}

template <class T>
    requires std::derived_from<T, Asset>
void readField(std::shared_ptr<T>& field, const FieldSource& source) {
    const std::shared_ptr<Asset> asset = source.asset(typeOf<std::remove_const_t<T>>());
    field = std::dynamic_pointer_cast<T>(asset);
    if (asset && !field) {
        detail::throwWrongAsset(source, typeid(T));
    }
}

template <class T>
void readField(std::optional<T>& field, const FieldSource& source) {
    readField(field ? *field : field.emplace(), source);
}

template <class T>
void readField(std::vector<T>& field, const FieldSource& source) {
    field.clear();
    source.forEachItem([&field](const FieldSource& item) {
        T value{};
        readField(value, item);
        field.push_back(std::move(value));
    });
}

template <class T, class Compare>
void readField(std::map<std::string, T, Compare>& field, const FieldSource& source) {
    source.forEachItem(
        [&field](const FieldSource& item) { readField(field[std::string(item.key())], item); });
}

/// Points the handles in a freshly copied field at the copies of their targets.
template <class T>
void redirectField(T& field, const CopyMap& copies) {
    if constexpr (detail::isA<T, Ref>) {
        copies.redirect(field);
    } else if constexpr (requires { field.redirect(copies); }) {
        field.redirect(copies);
    } else if constexpr (detail::Record<T>) {
        detail::redirectRecord(typeOf<T>(), &field, copies);
    } else if constexpr (detail::isA<T, std::optional>) {
        if (field) {
            redirectField(*field, copies);
        }
    } else if constexpr (detail::isA<T, std::vector>) {
        for (auto&& item : field) {
            redirectField(item, copies);
        }
    } else if constexpr (detail::isA<T, std::map>) {
        for (auto& entry : field) {
            redirectField(entry.second, copies);
        }
    }
}

} // namespace engine
