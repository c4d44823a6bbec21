/*
 * Reads a JSON value as the kind that a level needs, or throws a `LevelFault` that names the item
 * and the kind wanted.
 */
#include "terrain/levels/LevelFault.h"

namespace levelFile {
namespace {

template <class T>
const T& expect(const T* value, std::string_view item, std::string_view kind) {
    if (!value) {
        throw LevelFault("\"{}\" must be {}", item, kind);
    }
    return *value;
}

} // namespace

// The reference points into `value`, which must outlive it; the same goes for the next two.
const JsonArray& arrayOf(const JsonValue& value, std::string_view item) {
    return expect(value.asArray(), item, "an array");
}

const JsonObject& objectOf(const JsonValue& value, std::string_view item) {
    return expect(value.asObject(), item, "an object");
}

const std::string& stringOf(const JsonValue& value, std::string_view item) {
    return expect(value.asString(), item, "a string");
}

std::vector<std::string> textsOf(const JsonValue& value, std::string_view item) {
    std::vector<std::string> texts;
    // Only the outer array is checked; elements of other kinds are turned into text.
    for (const JsonValue& element : arrayOf(value, item)) {
        texts.push_back(element.toText());
    }
    return texts;
}

} // namespace levelFile
