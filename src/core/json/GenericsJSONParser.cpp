#include "core/json/GenericsJSONParser.h"

#include "core/logging/ZDebug.h"
#include "core/text/Numbers.h"
#include "core/text/Unicode.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// A backslash and a letter of the first text stand for the character at the same place in the second.
constexpr std::string_view escapeLetters = "\"\\bfnrt";
constexpr std::string_view escapedCharacters = "\"\\\b\f\n\r\t";

/// Walks through a JSON text. A read that fails answers nothing and leaves the position anywhere.
class Reader {
public:
    explicit Reader(std::string_view json) : rest(json) {}

    std::optional<JsonValue> readValue(int depth) {
        skipAny(whiteSpace);
        if (take("{")) {
            return depth < GenericsJSONParser::maxDepth ? readObject(depth + 1) : std::nullopt;
        }
        if (take("[")) {
            return depth < GenericsJSONParser::maxDepth ? readArray(depth + 1) : std::nullopt;
        }
        if (take("\"")) {
            return readString();
        }
        if (take("true")) {
            return JsonValue(true);
        }
        if (take("false")) {
            return JsonValue(false);
        }
        return take("null") ? JsonValue() : readNumber();
    }

private:
    static constexpr std::string_view whiteSpace = " \t\n\r";
    static constexpr std::string_view betweenMembers = " \t\n\r,";

    bool take(std::string_view token) {
        const bool found = rest.starts_with(token);
        rest.remove_prefix(found ? token.size() : 0);
        return found;
    }

    char takeCharacter() {
        const char character = rest.front();
        rest.remove_prefix(1);
        return character;
    }

    std::string_view skipAny(std::string_view characters) {
        const std::string_view run = rest.substr(0, rest.find_first_not_of(characters));
        rest.remove_prefix(run.size());
        return run;
    }

    bool reaches(std::string_view closingBracket) {
        skipAny(betweenMembers);
        return take(closingBracket);
    }

    std::optional<JsonValue> readObject(int depth) {
        JsonObject object;
        while (!reaches("}")) {
            const auto key = take("\"") ? readString() : std::nullopt;
            skipAny(whiteSpace);
            auto value = key && take(":") ? readValue(depth) : std::nullopt;
            if (!value) {
                return std::nullopt;
            }
            object.set(*key, std::move(*value));
        }
        return JsonValue(std::move(object));
    }

    std::optional<JsonValue> readArray(int depth) {
        JsonArray array;
        while (!reaches("]")) {
            auto value = readValue(depth);
            if (!value) {
                return std::nullopt;
            }
            array.push_back(std::move(*value));
        }
        return JsonValue(std::move(array));
    }

    std::optional<JsonValue> readNumber() {
        if (rest.empty() || !(text::isDigit(rest.front()) || rest.front() == '-')) {
            return std::nullopt;
        }
        return text::toDouble(skipAny("0123456789+-.eE"));
    }

    /// Starts after the opening quote.
    std::optional<std::string> readString() {
        std::string string;
        while (!rest.empty()) {
            const char character = takeCharacter();
            if (character == '"') {
                return string;
            }
            if (character != '\\') {
                string += character;
            } else if (rest.empty() || !readEscape(string)) {
                break;
            }
        }
        return std::nullopt;
    }

    bool readEscape(std::string& string) {
        const char32_t letter = text::takeCodePoint(rest);
        if (letter == 'u') {
            return readCodeEscape(string);
        }
        if (letter == '/') {
            string += '/';
        } else if (const auto found = std::ranges::find(escapeLetters, letter);
                   found != escapeLetters.end()) {
            string += escapedCharacters[found - escapeLetters.begin()];
        }
        return true;
    }

    bool readCodeEscape(std::string& string) {
        const auto unit = readHexUnit();
        if (!unit) {
            return false;
        }
        const auto low = text::isHighSurrogate(*unit) ? readLowSurrogate() : std::nullopt;
        if (low) {
            text::appendCodePoint(string, text::joinSurrogates(*unit, *low));
        } else if (text::isHighSurrogate(*unit) || text::isLowSurrogate(*unit)) {
            ZDebug::LogError("Failed to convert UTF32 codepoint '{}'. Got exception: {}", *unit,
                             "half of a surrogate pair stands alone");
        } else {
            text::appendCodePoint(string, *unit);
        }
        return true;
    }

    /// Consumes the next escape only when it is the second half of a pair.
    std::optional<unsigned> readLowSurrogate() {
        const std::string_view before = rest;
        const auto unit = take("\\u") ? readHexUnit() : std::nullopt;
        if (unit && text::isLowSurrogate(*unit)) {
            return unit;
        }
        rest = before;
        return std::nullopt;
    }

    std::optional<unsigned> readHexUnit() {
        constexpr std::size_t length = 4;
        const char* digits = rest.data();
        unsigned unit = 0;
        if (rest.size() < length ||
            std::from_chars(digits, digits + length, unit, 16).ptr != digits + length) {
            return std::nullopt;
        }
        rest.remove_prefix(length);
        return unit;
    }

    std::string_view rest;
};

/// Appends values to a JSON text. A write answers false when the value has no JSON form.
class Writer {
public:
    std::string json;

    bool writeValue(const JsonValue& value) {
        if (const auto* object = value.asObject()) {
            return writeObject(*object);
        }
        if (const auto* array = value.asArray()) {
            return writeArray(*array);
        }
        if (const auto* number = value.asNumber()) {
            json += text::general(*number);
            return std::isfinite(*number);
        }
        if (const auto* string = value.asString()) {
            writeString(*string);
        } else if (const auto* flag = value.asBool()) {
            json += *flag ? "true" : "false";
        } else {
            json += "null";
        }
        return true;
    }

private:
    bool writeObject(const JsonObject& object) {
        json += '{';
        std::string_view separator;
        for (const auto& [key, value] : object) {
            json += std::exchange(separator, ",\n");
            writeString(key);
            json += ':';
            if (!writeValue(value)) {
                // A container's own text would mean encoding it again, at every level above the fault.
                ZDebug::LogBlue("CANNOT SERIALIZE: {} {}", key, value.asNumber() ? value.toText() : "...");
                return false;
            }
        }
        json += '}';
        return true;
    }

    bool writeArray(const JsonArray& array) {
        json += '[';
        std::string_view separator;
        for (const JsonValue& value : array) {
            json += std::exchange(separator, ",\n");
            if (!writeValue(value)) {
                return false;
            }
        }
        json += ']';
        return true;
    }

    void writeString(std::string_view string) {
        json += '"';
        const std::u16string units = text::toUtf16(string);
        for (std::size_t index = 0; index < units.size(); ++index) {
            const char16_t unit = units[index];
            if (const auto found = std::ranges::find(escapedCharacters, unit);
                found != escapedCharacters.end()) {
                json += '\\';
                json += escapeLetters[found - escapedCharacters.begin()];
            } else if (unit >= ' ' && unit <= '~') {
                json += static_cast<char>(unit);
            } else if (!pairsUp(units, index)) {
                // A text that holds half of a pair, encoded as UTF-8 forbids, would not read back.
                json += "\\ufffd";
            } else {
                json += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
            }
        }
        json += '"';
    }

    /// False for half of a surrogate pair without its other half.
    static bool pairsUp(std::u16string_view units, std::size_t index) {
        const char16_t unit = units[index];
        if (text::isHighSurrogate(unit)) {
            return index + 1 < units.size() && text::isLowSurrogate(units[index + 1]);
        }
        return !text::isLowSurrogate(unit) || (index > 0 && text::isHighSurrogate(units[index - 1]));
    }
};

} // namespace

namespace GenericsJSONParser {

JsonValue JsonDecode(std::string_view json) {
    bool success = false;
    return JsonDecode(json, success);
}

JsonValue JsonDecode(std::string_view json, bool& success) {
    auto value = Reader(json).readValue(0);
    success = value.has_value();
    return std::move(value).value_or(JsonValue());
}

std::optional<std::string> JsonEncode(const JsonValue& value) {
    Writer writer;
    return writer.writeValue(value) ? std::optional(std::move(writer.json)) : std::nullopt;
}

} // namespace GenericsJSONParser
