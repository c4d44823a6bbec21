#pragma once

#include "engine/types/Fields.h"
#include "engine/types/TypeInfo.h"

namespace engine {
namespace detail {

/// The one parameter of a method, or of a lambda after its `T&`; `void` when there is none.
template <class Callable>
struct ParameterOf;
template <class R, class C, bool quiet>
struct ParameterOf<R (C::*)() noexcept(quiet)> : std::type_identity<void> {};
template <class R, class C, bool quiet>
struct ParameterOf<R (C::*)() const noexcept(quiet)> : std::type_identity<void> {};
template <class R, class C, class P>
struct ParameterOf<R (C::*)(P)> : std::type_identity<P> {};
template <class R, class C, class P>
struct ParameterOf<R (C::*)(P) const> : std::type_identity<P> {};
template <class R, class Self>
struct ParameterOf<R (*)(Self&)> : std::type_identity<void> {};
template <class R, class Self, class P>
struct ParameterOf<R (*)(Self&, P)> : std::type_identity<P> {};

/// How a parameter travels in a `Value`: objects and components as handles, texts as strings.
template <class P, class Target = std::remove_cv_t<std::remove_pointer_t<std::remove_cvref_t<P>>>>
using Carried = std::conditional_t<
    std::derived_from<Target, Tracked>, Ref<Target>,
    std::conditional_t<std::same_as<Target, std::string_view>, std::string, std::remove_cvref_t<P>>>;

template <class P>
decltype(auto) unpack(const Value& argument) {
    using Bare = std::remove_cvref_t<P>;
    if constexpr (std::same_as<Bare, Value>) {
        return argument;
    } else if constexpr (std::same_as<Bare, std::string_view>) {
        return argument.as<std::string_view>();
    } else if constexpr (std::derived_from<Bare, Tracked>) {
        return *argument.as<Ref<Bare>>();
    } else {
        return argument.as<Carried<P>>();
    }
}

[[noreturn]] void throwNoFixedArgument(std::string_view method);

template <class T, class Member>
struct FieldOf final : TypeInfo::Field {
    explicit FieldOf(Member T::* member) : member(member) {}

    void read(void* self, const FieldSource& source) const override {
        readField(static_cast<T*>(self)->*member, source);
    }
    void copy(void* self, const void* original, const CopyMap& copies) const override {
        Member& field = static_cast<T*>(self)->*member;
        if (self != original) {
            field = static_cast<const T*>(original)->*member;
        }
        redirectField(field, copies);
    }

    Member T::* member;
};

template <class T, class Setter>
struct ShorthandOf final : TypeInfo::Field {
    explicit ShorthandOf(Setter setter) : setter(setter) {}

    void read(void* self, const FieldSource& source) const override {
        Carried<typename ParameterOf<Setter>::type> value{};
        readField(value, source);
        std::invoke(setter, *static_cast<T*>(self), value);
    }
    void copy(void*, const void*, const CopyMap&) const override {}

    Setter setter;
};

template <class T, class Callable>
struct MethodOf final : TypeInfo::Method {
    using Parameter = typename ParameterOf<Callable>::type;

    explicit MethodOf(Callable callable) : callable(callable) { takesArgument = !std::is_void_v<Parameter>; }

    void call(void* self, const Value& argument) const override {
        if constexpr (std::is_void_v<Parameter>) {
            std::invoke(callable, *static_cast<T*>(self));
        } else {
            std::invoke(callable, *static_cast<T*>(self), unpack<Parameter>(argument));
        }
    }
    Value readArgument(const FieldSource& source) const override {
        if constexpr (requires(Carried<Parameter>& value) { readField(value, source); }) {
            Carried<Parameter> value{};
            readField(value, source);
            return value;
        } else {
            throwNoFixedArgument(name);
        }
    }

    Callable callable;
};

/// A lambda without captures becomes a function pointer; a member pointer stays as it is.
template <class Callable>
auto asPointer(Callable callable) {
    if constexpr (std::is_class_v<Callable>) {
        return +callable;
    } else {
        return callable;
    }
}

template <class Described>
Described* describedBy(void (*describe)(Type<Described>&));

} // namespace detail

/// What a type's `static void describe(Type<T>&)` fills in. Names must be string literals.
template <class T>
class Type {
public:
    /// Takes over the fields and methods of `Base`. A type without a `describe` of its own need not say so.
    template <class Base>
    void base() {
        info.base = &typeOf<Base>();
        info.toBase = [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); };
    }

    /// A member that templates set and copies keep. Members that are not described start afresh in a copy.
    template <class Member, class Owner>
    void field(std::string_view name, Member Owner::* member) {
        info.adoptField(name, new detail::FieldOf<T, Member>(member));
    }

    /// An attribute that is handed to `setter` on loading, as a shorter way to set described fields.
    template <class Setter>
    void shorthand(std::string_view name, Setter setter) {
        auto pointer = detail::asPointer(setter);
        info.adoptField(name, new detail::ShorthandOf<T, decltype(pointer)>(pointer));
    }

    /// Lets events, messages and delayed calls reach a method of at most one parameter. For an overload or a
    /// default argument, pass a lambda that takes `T&` first.
    template <class Callable>
    void method(std::string_view name, Callable callable) {
        auto pointer = detail::asPointer(callable);
        info.adoptMethod(name, new detail::MethodOf<T, decltype(pointer)>(pointer));
    }

    static TypeInfo build() {
        Type type;
        if constexpr (std::derived_from<T, Component> && !std::same_as<T, Component>) {
            type.template base<Component>();
        }
        if constexpr (detail::Record<T>) {
            using Described = std::remove_pointer_t<decltype(detail::describedBy(&T::describe))>;
            if constexpr (std::same_as<Described, T>) {
                T::describe(type);
            } else {
                type.template base<Described>();
            }
        }
        if constexpr (std::derived_from<T, Component> && std::is_default_constructible_v<T>) {
            type.info.makeComponent = [] { return std::unique_ptr<Component>(new T()); };
        } else if constexpr (std::derived_from<T, Asset> && std::is_default_constructible_v<T>) {
            type.info.makeAsset = []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); };
        }
        return std::move(type.info);
    }

private:
    TypeInfo info{typeid(T)};
};

template <class T>
const TypeInfo& typeOf() {
    static const TypeInfo info = Type<T>::build();
    return info;
}

/// Makes a component or data asset known to templates, under its class name unless `name` gives another.
template <class T>
void registerType(std::string_view name = {}) {
    registerType(typeOf<T>(), name.empty() ? typeOf<T>().name() : name);
}

} // namespace engine
