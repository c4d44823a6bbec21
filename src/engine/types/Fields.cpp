/*
 * Converts template text into flags, numbers, vectors and Values, and does the type-independent
 * part of the work for the templates in the header. Text that does not fit throws
 * std::invalid_argument, except for a Value, which falls back to keeping the text.
 */
#include "engine/types/Fields.h"

#include "engine/base/Strings.h"
#include "engine/base/TypeName.h"
#include "engine/types/TypeInfo.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace engine {
namespace {

// Succeeds only when the number uses up the whole text: "12px" stops at the "p" and gives nullopt,
// as do an empty text, a leading space and a number too large for the type.
template <class Number>
std::optional<Number> wholeTextAs(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

} // namespace

void readField(bool& field, const FieldSource& source) {
    if (source.text() != "true" && source.text() != "false") {
        throw std::invalid_argument(fmt::format("'{}' is neither true nor false", source.text()));
    }
    field = source.text() == "true";
}

void readField(float& field, const FieldSource& source) {
    field = static_cast<float>(parseNumber(source.text()));
}

void readField(double& field, const FieldSource& source) {
    field = parseNumber(source.text());
}

void readField(std::string& field, const FieldSource& source) {
    field = source.text();
}

void readField(Vec2& field, const FieldSource& source) {
    const std::vector<float> numbers = parseNumbers(source.text(), 1, 2);
    // With a single number front and back are the same element, so "3" gives (3, 3).
    field = {numbers.front(), numbers.back()};
}

void readField(Vec3& field, const FieldSource& source) {
    const std::vector<float> numbers = parseNumbers(source.text(), 1, 3);
    if (numbers.size() == 1) {
        field = Vec3(numbers[0]);
    } else {
        // "1 2" read into a field whose z is 5 gives (1, 2, 5), so the result depends on what the
        // field held before.
        field = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : field.z};
    }
}

void readField(Value& field, const FieldSource& source) {
    const std::string_view text = source.text();
    // The order decides the type: "7" is an int, while "1.5" fails as an int at the dot and
    // becomes a float. The dot is required, so "1e3", "inf" and a whole number too large for an
    // int stay text.
    if (text == "true" || text == "false") {
        field = text == "true";
    } else if (const auto whole = wholeTextAs<int>(text)) {
        field = *whole;
    } else if (const auto fraction = wholeTextAs<float>(text); fraction && text.find('.') != text.npos) {
        field = *fraction;
    } else {
        field = text;
    }
}

std::int64_t detail::readInteger(const FieldSource& source, std::int64_t lowest, std::int64_t highest) {
    // Parsed at 64 bits first and then held against the range of the field's type, so "300" for an
    // unsigned 8-bit field throws instead of wrapping.
    const auto number = wholeTextAs<std::int64_t>(trimmed(source.text()));
    if (!number || *number < lowest || *number > highest) {
        throw std::invalid_argument(
            fmt::format("'{}' is not a whole number from {} to {}", source.text(), lowest, highest));
    }
    return *number;
}

// Reached when the text is not the name of an enumerator. Any int is accepted here, whether or not
// an enumerator has that number.
int detail::readUnnamedEnum(const FieldSource& source, const std::type_info& type) {
    const auto number = wholeTextAs<int>(source.text());
    if (!number) {
        throw std::invalid_argument(fmt::format("'{}' is not a {}", source.text(), shortTypeName(type)));
    }
    return *number;
}

void detail::redirectRecord(const TypeInfo& type, void* record, const CopyMap& copies) {
    // Passing the record as its own original makes each field skip the assignment and only
    // redirect its handles.
    type.copyFields(record, record, copies);
}

void detail::throwWrongAsset(const FieldSource& source, const std::type_info& wanted) {
    throw std::invalid_argument(fmt::format("'{}' is not a {}", source.text(), shortTypeName(wanted)));
}

} // namespace engine
