/*
 * Holds JSON values, reads them from text and writes them back. Reading feeds the library's parser
 * events to a builder that assembles the value directly, and a syntax error or too deep nesting
 * gives nothing. Writing goes straight to a string and turns to the library only for cases such as
 * escapes and floats. Lookups on a value of the wrong kind find null or nothing instead of
 * failing, while changes turn the value into the kind they need.
 */
#include "platform/backend/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {
namespace {

using Wire = nlohmann::ordered_json;

// Counts open arrays and objects. 32 empty arrays inside one another can be read, but a 33rd is
// refused, and so is a number inside the 32nd. This also bounds how deep `write` recurses for a
// value that was parsed.
constexpr int deepestNesting = 32;

/// Builds the value as the wire's reader meets its parts, with no tree of the reader's own in between. A
/// repeated key keeps its first place and its last value, as the wire's own objects do.
class Builder {
public:
    bool null() { return put(Json()); }
    bool boolean(bool flag) { return put(Json(flag)); }
    bool number_integer(std::int64_t number) { return put(Json(number)); }
    bool number_unsigned(std::uint64_t number) {
        // The reader reports integers without a minus sign here. Up to 9223372036854775807 they
        // stay integers; from 9223372036854775808 on they become floats and may lose their last
        // digits.
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return put(Json(static_cast<double>(number)));
        }
        return put(Json(static_cast<std::int64_t>(number)));
    }
    bool number_float(double number, const std::string& /*spelling*/) { return put(Json(number)); }
    bool string(std::string& text) { return put(Json(std::move(text))); }
    bool binary(Wire::binary_t& /*bytes*/) { return false; }
    bool start_object(std::size_t /*size*/) { return open(Json::object()); }
    bool start_array(std::size_t /*size*/) { return open(Json::array()); }
    bool key(std::string& name) {
        // Remembers the name until its value is complete. A nested object has a slot of its own,
        // so it does not overwrite the name its parent waits to use.
        keys.back() = std::move(name);
        return true;
    }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) {
        // Returning false makes the parse report failure instead of throwing.
        return false;
    }

    Json result;

private:
    /// A value inside as many open arrays and objects as the deepest nesting is refused.
    bool put(Json value) {
        if (containers.size() >= deepestNesting) {
            return false;
        }
        place(std::move(value));
        return true;
    }

    bool open(Json container) {
        if (containers.size() >= deepestNesting) {
            return false;
        }
        containers.push_back(std::move(container));
        // Arrays get a slot as well, though they never use it, so that both stacks stay the same
        // height.
        keys.emplace_back();
        return true;
    }

    bool close() {
        // The finished container must leave the stack before it is placed, since `place` puts a
        // value into whatever is then on top.
        Json done = std::move(containers.back());
        containers.pop_back();
        keys.pop_back();
        place(std::move(done));
        return true;
    }

    void place(Json value) {
        // With nothing open, the value is the whole document.
        if (containers.empty()) {
            result = std::move(value);
        } else if (containers.back().asArray()) {
            containers.back().append(std::move(value));
        } else {
            // `set` overwrites a key it already has: {"a":1,"b":2,"a":3} becomes a = 3, then b =
            // 2.
            containers.back().set(keys.back(), std::move(value));
        }
    }

    std::vector<Json> containers;
    std::vector<std::string> keys;
};

Wire toWire(const Json& value) {
    if (const bool* flag = value.asBool()) {
        return *flag;
    }
    if (const std::int64_t* integer = value.asInteger()) {
        return *integer;
    }
    if (const double* number = value.asFloat()) {
        // JSON has no spelling for these.
        return std::isfinite(*number) ? Wire(*number) : Wire();
    }
    if (const std::string* string = value.asString()) {
        return *string;
    }
    if (const Json::Array* elements = value.asArray()) {
        Wire array = Wire::array();
        for (const Json& element : *elements) {
            array.push_back(toWire(element));
        }
        return array;
    }
    if (const Json::Object* members = value.asObject()) {
        Wire object = Wire::object();
        for (const auto& [key, member] : *members) {
            // The index finds an existing member or adds one at the end, so a repeated key is
            // merged here, with the last value winning.
            object[key] = toWire(member);
        }
        return object;
    }
    return nullptr;
}

/// Text that the wire writes as it is, between quotes.
bool isPlain(std::string_view text) {
    // Bytes from 0x80 up fail one of the two range checks whether `char` is signed or not, so any
    // text beyond ASCII goes through the library.
    return std::ranges::all_of(
        text, [](char byte) { return byte >= 0x20 && byte < 0x7f && byte != '"' && byte != '\\'; });
}

bool hasRepeatedKey(const Json::Object& members) {
    for (auto member = members.begin(); member != members.end(); ++member) {
        // Compares each key with those before it. The work grows with the square of the member
        // count, but nothing is allocated.
        if (std::any_of(members.begin(), member,
                        [&](const auto& earlier) { return earlier.first == member->first; })) {
            return true;
        }
    }
    return false;
}

void writeText(std::string_view text, std::string& out) {
    if (isPlain(text)) {
        out += '"';
        out += text;
        out += '"';
    } else {
        // The arguments ask for compact output that leaves characters beyond ASCII as they are.
        // Invalid UTF-8 is replaced, where the default would throw.
        out += Wire(text).dump(-1, ' ', false, Wire::error_handler_t::replace);
    }
}

/// Writes what the wire's own tree would, without building one: the wire's writer is kept for what needs
/// escaping, for floats and for an object with a repeated key, which it makes one member.
void write(const Json& value, std::string& out) {
    if (const bool* flag = value.asBool()) {
        out += *flag ? "true" : "false";
    } else if (const std::int64_t* integer = value.asInteger()) {
        // The longest 64-bit integer takes 20 characters with its sign, so the conversion always
        // fits.
        std::array<char, 24> digits{};
        const auto written = std::to_chars(digits.begin(), digits.end(), *integer);
        out.append(digits.begin(), written.ptr);
    } else if (const std::string* string = value.asString()) {
        writeText(*string, out);
    } else if (const Json::Array* elements = value.asArray()) {
        out += '[';
        for (const Json& element : *elements) {
            // The first element is known by its address, which works only because the loop goes by
            // reference.
            if (&element != &elements->front()) {
                out += ',';
            }
            write(element, out);
        }
        out += ']';
    } else if (const Json::Object* members = value.asObject(); members && !hasRepeatedKey(*members)) {
        out += '{';
        for (const auto& [key, member] : *members) {
            if (&key != &members->front().first) {
                out += ',';
            }
            writeText(key, out);
            out += ':';
            write(member, out);
        }
        out += '}';
    } else if (value.isNull()) {
        out += "null";
    } else {
        // A whole float keeps its point, as in "1.0", and so is read back as a float. One that is
        // not finite comes out as null.
        out += toWire(value).dump(-1, ' ', false, Wire::error_handler_t::replace);
    }
}

// Lookups that find nothing return references to these, so they must outlive the call.
const Json nullValue;
const Json::Array noElements;
const Json::Object noMembers;

} // namespace

Json Json::array(Array elements) {
    Json value;
    value.content = std::move(elements);
    return value;
}

Json Json::arrayOf(const std::vector<std::string>& strings) {
    Array elements(strings.begin(), strings.end());
    return array(std::move(elements));
}

Json Json::object(Object members) {
    Json value;
    value.content = std::move(members);
    return value;
}

std::optional<Json> Json::parse(std::string_view text) {
    Builder builder;
    // The text must be one whole JSON value. Empty text, or anything but white space after the
    // value, gives nothing.
    if (!Wire::sax_parse(text.begin(), text.end(), &builder)) {
        return std::nullopt;
    }
    return std::move(builder.result);
}

std::string Json::toText() const {
    std::string text;
    write(*this, text);
    return text;
}

std::optional<std::int32_t> Json::asInt32() const {
    const std::int64_t* integer = asInteger();
    // 2147483648 is one too many and gives nothing rather than wrapping round. A float gives
    // nothing either, even 5.0.
    if (!integer || *integer < std::numeric_limits<std::int32_t>::min() ||
        *integer > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*integer);
}

std::string Json::stringOr(std::string_view fallback) const {
    return asString() ? *asString() : std::string(fallback);
}

const Json::Array& Json::elements() const {
    return asArray() ? *asArray() : noElements;
}

const Json::Object& Json::members() const {
    return asObject() ? *asObject() : noMembers;
}

const Json* Json::find(std::string_view key) const {
    // Searches in order and gives the first match. The pointer leads into this value, so changing
    // the members can leave it dangling.
    for (const auto& [name, value] : members()) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* found = find(key);
    // Lookups can be chained through members that are missing. A missing member and one that is
    // null look alike here; `find` tells them apart.
    return found ? *found : nullValue;
}

void Json::set(std::string_view key, Json value) {
    // Whatever else the value held is dropped, so a null can be filled member by member.
    if (!asObject()) {
        content = Object();
    }
    auto& members = std::get<Object>(content);
    for (auto& [name, member] : members) {
        if (name == key) {
            // An existing member keeps its place, and only a new key goes to the end.
            member = std::move(value);
            return;
        }
    }
    members.emplace_back(std::string(key), std::move(value));
}

void Json::erase(std::string_view key) {
    // Does nothing to a value that is no object, and removes every member of that name.
    if (auto* members = std::get_if<Object>(&content)) {
        std::erase_if(*members, [&](const auto& member) { return member.first == key; });
    }
}

void Json::append(Json element) {
    // As with `set`, a value of another kind is dropped and replaced, here by an empty array.
    if (!asArray()) {
        content = Array();
    }
    std::get<Array>(content).push_back(std::move(element));
}

bool Json::operator==(const Json& other) const {
    // The kind counts, so the integer 1 and the float 1.0 differ. The order of members counts too:
    // {"a":1,"b":2} does not equal {"b":2,"a":1}.
    return content == other.content;
}

} // namespace platform
