/*
 * Checks the JSON reader, the writer and the dictionary blob built on top of them. The reader is
 * lenient about separators but gives a null value and a cleared success flag on real damage. The
 * blob tests then show which answer a caller gets for a missing key and which for a value of
 * another kind.
 */
#include "core/json/GenericJSONDictionaryBlob.h"
#include "core/json/GenericsJSONParser.h"
#include "support/ServicesTest.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace GenericsJSONParser;
using testing::ElementsAre;
using testing::HasSubstr;
using JsonTest = ServicesTest;

TEST_F(JsonTest, ReaderForgivesCommasAndTrailingText) {
    // Missing and surplus commas are both accepted, and text after the first complete value is
    // ignored. An unknown escape such as \q vanishes together with its letter.
    const std::pair<const char*, JsonValue> cases[] = {
        {"[1,,2,]", JsonArray{1, 2}},
        {R"({,"b":1 "a" : [true false null], "b":-2.5e1} junk)",
         JsonObject{{"b", -25}, {"a", JsonArray{true, false, JsonValue()}}}},
        {R"("\"\\\/\n\q\u00e9日")", "\"\\/\né日"},
        {"null", JsonValue()},
    };
    for (const auto& [json, expected] : cases) {
        bool success = false;
        EXPECT_TRUE(JsonDecode(json, success) == expected) << json;
        EXPECT_TRUE(success) << json;
    }
}

TEST_F(JsonTest, DamagedTextFailsWithoutAValue) {
    std::vector<std::string> cases = {"True", "{a:1}", R"({"a" 1})", "[1.2.3]", R"("\u12g4")", "[}", "+1"};
    const std::string whole = R"({"a":[1,"x\n\ud83d",{"b":null}]})";
    // Every proper prefix of a valid document is damaged, from the empty text up to the one that
    // lacks only the last brace.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        cases.push_back(whole.substr(0, length));
    }
    // Extreme nesting has to be refused as an ordinary failure; a reader that recursed without a
    // limit would exhaust the stack.
    cases.emplace_back(1'000'000, '[');
    cases.push_back(text::join(std::vector<std::string_view>(100'000, R"({"a":)"), ""));

    ZDebug::SetLogLevel(ZDebug::LogLevel::None);
    for (const std::string& json : cases) {
        // Starts as true so that the test notices if the reader leaves the flag untouched.
        bool success = true;
        EXPECT_TRUE(JsonDecode(json, success).isNull() && !success) << json.substr(0, 40);
    }
}

TEST_F(JsonTest, SurrogatePairsSurviveAndLoneHalvesAreDropped) {
    EXPECT_EQ(JsonEncode("😀"), R"("\ud83d\ude00")");
    EXPECT_EQ(JsonDecode(R"("\ud83d\ude00")").toText(), "😀");
    // The high half is followed by an escaped "b", not by a low half, so it is dropped and the "b"
    // is kept. 55357 and 56832 are the decimal values of D83D and DE00.
    EXPECT_EQ(JsonDecode(R"("a\ud83d\u0062\ude00c")").toText(), "abc");
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("'55357'"), HasSubstr("'56832'")));
}

TEST_F(JsonTest, WriterPutsOneMemberOnALine) {
    EXPECT_EQ(
        JsonEncode(JsonObject{{"b", JsonArray{3, 1e15, JsonValue()}}, {"a", "é\t\"/\x01"}, {"c", true}}),
        "{\"b\":[3,\n1E+15,\nnull],\n\"a\":\"\\u00e9\\t\\\"/\\u0001\",\n\"c\":true}");
    // One number that JSON cannot express makes the whole document fail, not just its member.
    EXPECT_EQ(JsonEncode(JsonObject{{"speed", NAN}}), std::nullopt);
    EXPECT_THAT(log.takeInfos(), ElementsAre(HasSubstr("CANNOT SERIALIZE: speed NaN")));
}

TEST_F(JsonTest, BlobTellsAbsentKeysFromValuesOfAnotherKind) {
    const auto blob = GenericJSONDictionaryBlob::blobFromString(
        R"({"whole":3, "half":3.5, "text":"12", "on":true, "none":null, "list":["a",1], "inner":{"x":1}})");
    ASSERT_TRUE(blob);
    EXPECT_EQ(blob->intWithKey("whole", -1), 3);
    EXPECT_EQ(blob->intWithKey("half", -1), -1);
    EXPECT_EQ(blob->floatWithKey("text", -1), 12);
    EXPECT_TRUE(blob->boolWithKey("on", false));
    EXPECT_EQ(blob->stringWithKey("Text", "default"), "default");
    // The default stands in for a missing key only; a number read as text gives an empty string.
    // Whole numbers differ: 3.5 read as an int above does give the default.
    EXPECT_EQ(blob->stringWithKey("whole", "default"), "");
    EXPECT_TRUE(blob->hasKey("none") && blob->listWithKey("none")->empty());
    EXPECT_EQ(blob->listWithKey("whole"), nullptr);
    // An item that is not text becomes an empty string, so the positions of the others do not
    // shift.
    EXPECT_THAT(blob->stringListWithKey("list"), ElementsAre("a", ""));
    EXPECT_EQ(blob->genericJSONDictionaryWithKey("inner")->intWithKey("x"), 1);
    EXPECT_FALSE(blob->genericJSONDictionaryWithKey("list")->hasMap());

    EXPECT_FALSE(GenericJSONDictionaryBlob::blobFromString("{"));
    EXPECT_THAT(log.takeInfos(), ElementsAre(HasSubstr("CANNOT PARSE JSON: {")));
}
