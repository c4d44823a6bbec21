/*
 * Finds fields and methods by name along a chain of type descriptions, and keeps the table of
 * registered types. Reading and calling start at the type itself and move towards its bases, so a
 * derived name hides the same name further down; copying starts at the bases. Each step to a base
 * also converts the object's address, because the base part may start elsewhere in the object. The
 * table stores plain pointers, so a registered TypeInfo must outlive its use there, as the statics
 * in typeOf do.
 */
#include "engine/types/TypeInfo.h"

#include "engine/base/TypeName.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// A local static is built on first use, so types can be registered even while other globals are
// still being initialised.
std::map<std::string, const TypeInfo*, std::less<>>& registry() {
    static std::map<std::string, const TypeInfo*, std::less<>> types;
    return types;
}

} // namespace

TypeInfo::TypeInfo(const std::type_info& type) : typeName(shortTypeName(type)) {}
TypeInfo::TypeInfo(TypeInfo&&) noexcept = default;
TypeInfo::~TypeInfo() = default;

// Takes ownership of `field`. The name is kept as a view, so its characters must live as long as
// the TypeInfo.
void TypeInfo::adoptField(std::string_view name, Field* field) {
    fields.emplace_back(field)->name = name;
}

void TypeInfo::adoptMethod(std::string_view name, Method* method) {
    methods.emplace_back(method)->name = name;
}

void TypeInfo::readField(void* self, std::string_view field, const FieldSource& source) const {
    for (const TypeInfo* type = this; type; type = type->base) {
        for (const auto& candidate : type->fields) {
            if (candidate->name == field) {
                candidate->read(self, source);
                return;
            }
        }
        // Must use the current type's conversion before the loop moves on to the base, or `self`
        // would no longer match the type whose fields are searched.
        self = type->base ? type->toBase(self) : nullptr;
    }
    throw std::invalid_argument(fmt::format("{} has no such field", typeName));
}

bool TypeInfo::hasField(std::string_view field) const {
    return std::ranges::any_of(fields, [field](const auto& own) { return own->name == field; }) ||
           (base && base->hasField(field));
}

// `self` and `original` may be the same object, in which case handles are redirected and nothing
// is assigned. The const_cast only serves toBase, which adjusts an address.
void TypeInfo::copyFields(void* self, const void* original, const CopyMap& copies) const {
    if (base) {
        base->copyFields(toBase(self), toBase(const_cast<void*>(original)), copies);
    }
    for (const auto& field : fields) {
        field->copy(self, original, copies);
    }
}

const TypeInfo::Method* TypeInfo::findOwnMethod(std::string_view method, bool withArgument) const {
    const Method* found = nullptr;
    for (const auto& candidate : methods) {
        // The first method of that name is taken, and a later one replaces it only if it fits
        // `withArgument`. A lone method is thus returned even when it does not fit, and null means
        // that the name is missing.
        if (candidate->name == method && (!found || candidate->takesArgument == withArgument)) {
            found = candidate.get();
        }
    }
    return found;
}

const TypeInfo::Method* TypeInfo::findMethod(std::string_view method, bool withArgument) const {
    const Method* own = findOwnMethod(method, withArgument);
    return own || !base ? own : base->findMethod(method, withArgument);
}

bool TypeInfo::call(void* self, std::string_view method, const Value& argument) const {
    if (const Method* own = findOwnMethod(method, !argument.empty())) {
        own->call(self, argument);
        return true;
    }
    // Recurses instead of using findMethod, because the method needs `self` converted to the very
    // type that declares it.
    return base && base->call(toBase(self), method, argument);
}

void registerType(const TypeInfo& type, std::string_view name) {
    // Every engine registers its types again: a known one costs a lookup and no allocation.
    auto entry = registry().find(name);
    if (entry == registry().end()) {
        entry = registry().emplace(name, &type).first;
    }
    // Types are compared by address: one type may have several names, but a name belongs to one
    // TypeInfo.
    if (entry->second != &type) {
        throw std::logic_error(fmt::format("two types are registered as {}", name));
    }
}

const TypeInfo* typeNamed(std::string_view name) {
    const auto entry = registry().find(name);
    return entry == registry().end() ? nullptr : entry->second;
}

} // namespace engine
