// The game's own JSON, the typed reads over it and the lenient number readers, and the wire's JSON.
#include "platform/backend/Json.h"
#include "core/json/GenericJSONDictionaryBlob.h"
#include "core/json/GenericsJSONParser.h"
#include "core/text/MathfExtensions.h"
#include "core/text/Numbers.h"
#include "fuzz/targets/Stage.h"
#include "fuzz/targets/Targets.h"

namespace fuzz {
namespace {

void readEveryKey(const GenericJSONDictionaryBlob& blob) {
    for (const std::string& key : blob.allKeys()) {
        blob.stringWithKey(key);
        blob.stringListWithKey(key);
        blob.intWithKey(key);
        blob.longWithKey(key);
        blob.floatWithKey(key);
        blob.doubleWithKey(key);
        blob.boolWithKey(key);
        if (const auto inner = blob.genericJSONDictionaryWithKey(key)) {
            readEveryKey(*inner);
        }
    }
}

void readOwnJson(std::string_view input) {
    bool success = false;
    const JsonValue value = GenericsJSONParser::JsonDecode(input, success);
    if (!success) {
        return;
    }
    readEveryKey(GenericJSONDictionaryBlob(value));
    // The first write settles what the reader let through, such as bytes that are not UTF-8; from then on a
    // value must read back as it was written.
    const std::optional<std::string> written = GenericsJSONParser::JsonEncode(value);
    if (!written) {
        return;
    }
    const JsonValue again = GenericsJSONParser::JsonDecode(*written, success);
    expect(success, "the game's JSON reads what it writes");
    expect(GenericsJSONParser::JsonEncode(again) == written, "the game's JSON writes the same text again");
}

void readWireJson(std::string_view input) {
    const std::optional<platform::Json> value = platform::Json::parse(input);
    if (!value) {
        return;
    }
    const std::optional<platform::Json> again = platform::Json::parse(value->toText());
    expect(again.has_value(), "the wire's JSON reads what it writes");
    expect(again->toText() == value->toText(), "the wire's JSON writes the same text again");
}

void readNumbers(std::string_view input) {
    MathfExtensions::parseInt(input, 0);
    MathfExtensions::parseLong(input, 0);
    MathfExtensions::parseFloat(input, 0);
    MathfExtensions::parseDouble(input, 0);
    MathfExtensions::parseBool(input, false);
    text::toPlainInt(input);
}

} // namespace

void json(std::string_view input) {
    const QuietLog log;
    readOwnJson(input);
    readWireJson(input);
    readNumbers(input);
}

} // namespace fuzz
