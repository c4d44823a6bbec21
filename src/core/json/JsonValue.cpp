#include "core/json/JsonValue.h"

#include "core/json/GenericsJSONParser.h"
#include "core/text/Numbers.h"

std::string JsonValue::toText() const {
    if (const auto* string = asString()) {
        return *string;
    }
    if (const auto* number = asNumber()) {
        return text::general(*number);
    }
    if (const auto* flag = asBool()) {
        return std::string(text::flag(*flag));
    }
    return isNull() ? "" : GenericsJSONParser::JsonEncode(*this).value_or("");
}

bool JsonValue::operator==(const JsonValue& other) const = default;
