#pragma once

#include "engine/base/Ref.h"

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {
namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool isA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool isA<Template<Args...>, Template> = true;

template <class T, class... Options>
concept OneOf = (std::same_as<T, Options> || ...);

} // namespace detail

/// A payload whose type is checked when it is read: nothing, a number, a text, a handle or any copyable
/// value.
///
/// Types must match exactly: an `int` is not a `float`, nor a `std::int64_t`. Every kind of text is kept as a
/// `std::string`. Objects and components are kept as handles and read back with `as<Ref<T>>()`.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    template <class T>
        requires(!detail::OneOf<std::decay_t<T>, Value, std::nullptr_t>)
    Value(T&& value) : held(wrap(std::forward<T>(value))) {}

    bool empty() const { return held.index() == 0; }

    template <class T>
    bool is() const {
        return get<T>().has_value();
    }

    /// The value, or nothing when it has another type.
    template <class T>
    std::optional<T> get() const {
        if constexpr (std::same_as<T, Value>) {
            return std::optional<Value>(std::in_place, *this);
        } else if constexpr (std::same_as<T, std::string_view>) {
            return copyOf<T>(peek<std::string>());
        } else if constexpr (detail::isA<T, Ref>) {
            return handle<std::remove_pointer_t<decltype(T().get())>>();
        } else {
            return copyOf<T>(peek<T>());
        }
    }

    /// The value. Throws `std::invalid_argument` when it has another type.
    template <class T>
    T as() const {
        std::optional<T> value = get<T>();
        if (!value) {
            throwMismatch(typeid(T));
        }
        return *std::move(value);
    }

    template <class T>
    T valueOr(T fallback) const {
        return get<T>().value_or(std::move(fallback));
    }

    /// The value in place, which spares copying a list or a record; null when it has another type.
    template <class T>
    const T* peek() const {
        if constexpr (isPlain<T>) {
            return std::get_if<T>(&held);
        } else {
            return std::any_cast<T>(std::get_if<std::any>(&held));
        }
    }

    /// A number, flag or text as one would write it; the name of the type for anything else.
    std::string toString() const;

    void redirect(const CopyMap& copies);

private:
    using Held = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string,
                              Ref<Tracked>, std::any>;

    template <class T>
    static constexpr bool isPlain = detail::OneOf<T, bool, int, std::int64_t, float, double, std::string>;

    template <class T>
    static Held wrap(T&& value) {
        using Bare = std::decay_t<T>;
        if constexpr (isPlain<Bare>) {
            return Held(std::in_place_type<Bare>, std::forward<T>(value));
        } else if constexpr (detail::OneOf<Bare, const char*, char*, std::string_view>) {
            return Held(std::in_place_type<std::string>, value);
        } else if constexpr (detail::isA<Bare, Ref>) {
            return Held(std::in_place_type<Ref<Tracked>>, dynamic_cast<Tracked*>(value.get()));
        } else if constexpr (std::derived_from<std::remove_pointer_t<Bare>, Tracked>) {
            return Held(std::in_place_type<Ref<Tracked>>, value);
        } else {
            return Held(std::in_place_type<std::any>, std::forward<T>(value));
        }
    }

    template <class T, class Stored>
    static std::optional<T> copyOf(const Stored* stored) {
        return stored ? std::optional<T>(std::in_place, *stored) : std::nullopt;
    }

    // A handle whose target is gone fits every type, and reads as null.
    template <class T>
    std::optional<Ref<T>> handle() const {
        const auto* stored = std::get_if<Ref<Tracked>>(&held);
        T* target = stored ? dynamic_cast<T*>(stored->get()) : nullptr;
        if (!stored || (*stored && !target)) {
            return std::nullopt;
        }
        return Ref<T>(target);
    }

    const std::type_info& heldType() const;
    [[noreturn]] void throwMismatch(const std::type_info& wanted) const;

    Held held;
};

using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

} // namespace engine
