#pragma once

#include "core/json/JsonValue.h"

#include <cstdint>
#include <optional>

/// A decoded JSON object with typed reads that answer a default instead of failing.
class GenericJSONDictionaryBlob {
public:
    GenericJSONDictionaryBlob() = default;

    /// A value that is not an object gives a blob without a map, in which every key is absent.
    explicit GenericJSONDictionaryBlob(JsonValue value);

    static std::optional<GenericJSONDictionaryBlob> blobFromString(std::string_view json);
    static std::optional<GenericJSONDictionaryBlob> blobFromFile(const std::string& path);

    bool hasMap() const { return blob.asObject() != nullptr; }

    /// The map as a value, to put inside other JSON; null without a map.
    operator const JsonValue&() const { return blob; }
    std::optional<std::string> ToString() const;

    std::vector<std::string> allKeys() const;
    bool hasKey(std::string_view key) const;

    /// Null both for an absent key and for a JSON null.
    const JsonValue* itemWithKey(std::string_view key) const;
    std::optional<GenericJSONDictionaryBlob> genericJSONDictionaryWithKey(std::string_view key) const;

    void setItemForKey(std::string_view key, JsonValue value);
    void addEntriesFromDictionary(const JsonObject& entries);

    /// An empty list for an absent key; null for a value of another kind.
    const JsonArray* listWithKey(std::string_view key) const;

    /// Elements that are not texts come out empty.
    std::vector<std::string> stringListWithKey(std::string_view key) const;

    /// `fallback` for an absent key; empty for a value of another kind.
    std::string stringWithKey(std::string_view key, std::string_view fallback = "") const;

    int intWithKey(std::string_view key, int fallback = 0) const;
    std::int64_t longWithKey(std::string_view key, std::int64_t fallback = 0) const;
    float floatWithKey(std::string_view key, float fallback = 0) const;
    double doubleWithKey(std::string_view key, double fallback = 0) const;
    bool boolWithKey(std::string_view key, bool fallback = false) const;
    bool flagWithKey(std::string_view key, bool fallback = false) const { return boolWithKey(key, fallback); }

private:
    std::string textWithKey(std::string_view key) const;

    JsonValue blob = JsonObject();
};
