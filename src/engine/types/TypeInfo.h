#pragma once

#include "engine/types/FieldSource.h"
#include "engine/types/Value.h"

namespace engine {

class Component;

/// The fields and callable methods of one type. Templates, copying, events and messages all work from it.
///
/// Wherever a function takes `self`, that is the address of a whole object of exactly this type.
class TypeInfo {
public:
    struct Field {
        virtual ~Field() = default;
        virtual void read(void* self, const FieldSource& source) const = 0;
        virtual void copy(void* self, const void* original, const CopyMap& copies) const = 0;

        std::string_view name;
    };

    struct Method {
        virtual ~Method() = default;
        virtual void call(void* self, const Value& argument) const = 0;
        /// Reads a fixed argument as the type that the method takes.
        virtual Value readArgument(const FieldSource& source) const = 0;

        std::string_view name;
        bool takesArgument = false;
    };

    explicit TypeInfo(const std::type_info& type);
    TypeInfo(TypeInfo&&) noexcept;
    ~TypeInfo();

    const std::string& name() const { return typeName; }

    /// Throws `std::invalid_argument` for an unknown field or bad content.
    void readField(void* self, std::string_view field, const FieldSource& source) const;
    bool hasField(std::string_view field) const;
    void copyFields(void* self, const void* original, const CopyMap& copies) const;

    /// Of two methods with one name, `withArgument` chooses between the one with and the one without.
    const Method* findMethod(std::string_view method, bool withArgument) const;
    /// False when there is no such method.
    bool call(void* self, std::string_view method, const Value& argument) const;

    /// Null unless the type is a component or a data asset that can be made.
    std::unique_ptr<Component> (*makeComponent)() = nullptr;
    std::shared_ptr<Asset> (*makeAsset)() = nullptr;

private:
    template <class>
    friend class Type;
    friend class FrameCallbacks;

    // These take over what `new` has made. A smart pointer of its own for every kind of field would nearly
    // double the time that a `describe` takes to compile.
    void adoptField(std::string_view name, Field* field);
    void adoptMethod(std::string_view name, Method* method);

    const Method* findOwnMethod(std::string_view method, bool withArgument) const;

    std::string typeName;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    std::vector<std::unique_ptr<Field>> fields;
    std::vector<std::unique_ptr<Method>> methods;
    mutable unsigned unusedPhases = 0;
};

/// Makes `type` known to templates under `name`. Registering a type twice is harmless.
void registerType(const TypeInfo& type, std::string_view name);

/// Null for a name that nobody has registered.
const TypeInfo* typeNamed(std::string_view name);

} // namespace engine
