/*
 * Pins down how Json reads text, holds values and writes them back. Json::parse gives an optional
 * that is empty for refused text, and toText() writes a compact form, so a literal can be parsed
 * and compared with what comes out. The cases cover number types, key order, nesting depth and odd
 * bytes.
 */
#include "platform/backend/Json.h"

#include <gtest/gtest.h>

using platform::Json;

TEST(Json, IntegersStayApartFromFloats) {
    // The value of "c" is the lowest signed 64-bit integer and still reads as an integer. The
    // value of "d" is 2^64, which no 64-bit integer holds, so it becomes a float.
    const Json value =
        *Json::parse(R"({"a": 5, "b": 5.0, "c": -9223372036854775808, "d": 18446744073709551616})");
    EXPECT_EQ(*value["a"].asInteger(), 5);
    EXPECT_FALSE(value["a"].asFloat());
    EXPECT_EQ(*value["b"].asFloat(), 5.0);
    EXPECT_FALSE(value["b"].asInteger());
    EXPECT_EQ(*value["c"].asInteger(), INT64_MIN);
    EXPECT_TRUE(value["d"].asFloat()) << "beyond 64 bits";
    EXPECT_EQ(Json::object({{"i", 5}, {"f", 5.0}, {"n", Json()}}).toText(), R"({"i":5,"f":5.0,"n":null})");
    // 3,000,000,000 fits 64 bits but exceeds the 32-bit maximum of 2,147,483,647, so the narrower
    // reading is empty instead of wrapped.
    EXPECT_FALSE(Json(3'000'000'000).asInt32());
}

TEST(Json, KeepsTheOrderOfKeys) {
    const Json value = *Json::parse(R"({"z": 1, "a": 2, "m": 3})");
    EXPECT_EQ(value.toText(), R"({"z":1,"a":2,"m":3})");
    Json edited = value;
    // Setting an existing key keeps its place, while a new key goes to the end.
    edited.set("a", "two");
    edited.erase("z");
    edited.set("new", true);
    EXPECT_EQ(edited.toText(), R"({"a":"two","m":3,"new":true})");
}

TEST(Json, ReadsOnlyStrictAndShallowJson) {
    const std::string deep = std::string(33, '[') + std::string(33, ']');
    const std::string shallow = std::string(32, '[') + std::string(32, ']');
    for (const std::string& text : {std::string("{'a': 1}"), std::string("[1,]"), std::string("// no\n1"),
                                    std::string("1 2"), std::string(""), std::string("\"\xff\""), deep}) {
        EXPECT_FALSE(Json::parse(text)) << text;
    }
    EXPECT_TRUE(Json::parse(shallow));
}

TEST(Json, ReadingAValueOfAnyShapeNeverThrows) {
    const Json number = 5;
    EXPECT_TRUE(number["a"]["b"].isNull());
    EXPECT_TRUE(number.elements().empty());
    EXPECT_EQ(number["a"].stringOr("none"), "none");
    // A key that holds null is found, but looking inside that null finds nothing. This is how a
    // caller tells a null entry from an absent one.
    EXPECT_FALSE(Json::object({{"a", Json()}})["a"].find("b"));
    EXPECT_TRUE(Json::object({{"a", Json()}}).find("a"));
}

TEST(Json, WritesBytesThatAreNotUtf8AsReplacements) {
    EXPECT_EQ(Json(std::string("a\xff")).toText(), "\"a\xef\xbf\xbd\"");
}

TEST(Json, ReadsAndWritesTheWiresEdgesAsTheWireDoes) {
    // 18446744073709551615 is 2^64 - 1: too large for a signed 64-bit integer, so it comes back as
    // a rounded float, while 2^63 - 1 stays exact.
    const std::pair<std::string, std::string> cases[] = {
        // A repeated key keeps its first place and its last value.
        {R"({"a": 1, "b": 2, "a": 3})", R"({"a":3,"b":2})"},
        {R"([1, -0.0, 1e2, 18446744073709551615, 9223372036854775807])",
         R"([1,-0.0,100.0,1.8446744073709552e+19,9223372036854775807])"},
        {R"(["\u00e9\n\"\\/", "\u0001\t"])", "[\"\xc3\xa9\\n\\\"\\\\/\",\"\\u0001\\t\"]"},
        {R"({"": {"": []}, "x": [{}, [], null, true, false]})",
         R"({"":{"":[]},"x":[{},[],null,true,false]})"},
        {" \n 7 ", "7"},
    };
    for (const auto& [text, written] : cases) {
        const std::optional<Json> value = Json::parse(text);
        ASSERT_TRUE(value) << text;
        EXPECT_EQ(value->toText(), written) << text;
    }
    EXPECT_EQ(Json::object({{"a", 1}, {"b", 2}, {"a", 3}}).toText(), R"({"a":3,"b":2})");
}

TEST(Json, CountsTheDepthOfAValueByTheArraysAndObjectsAroundIt) {
    std::string objects;
    for (int level = 0; level < 32; ++level) {
        objects += R"({"a":)";
    }
    // Each opening is five characters, so cutting five leaves 31 objects around an empty one,
    // which is the 32nd level. A plain value inside 32 levels counts as a 33rd and is refused.
    EXPECT_TRUE(Json::parse(objects.substr(0, objects.size() - 5) + "{}" + std::string(31, '}')));
    EXPECT_FALSE(Json::parse(objects + "1" + std::string(32, '}'))) << "a value inside 32 levels";
    EXPECT_FALSE(Json::parse(std::string(32, '[') + "1" + std::string(32, ']')));
    EXPECT_TRUE(Json::parse(std::string(31, '[') + "1" + std::string(31, ']')));
}
