#include "devtools/webapi/WebApiTest.h"

using testing::ElementsAre;

namespace {

constexpr const char* description = R"({"sheets":[
    {"properties":{"sheetId":0,"title":"Levels"}},
    {"properties":{"sheetId":7,"title":"Odd name/2"}}]})";

class SpreadsheetsTest : public WebApiTest {
protected:
    SpreadsheetsTest() {
        services.answer("/api/sheets/v4/spreadsheets/doc-1", {.body = description});
        services.answer("/api/sheets/v4/spreadsheets/doc-1/values/Levels",
                        {.body = R"({"values":[["a","b"],["c"]]})"});
        services.answer("/api/sheets/v4/spreadsheets/doc-1/values/Odd name/2",
                        {.body = R"({"values":[["d"]]})"});
        services.answer("/api/sheets/v4/spreadsheets/doc-2", {.body = R"({"sheets":[]})"});
        services.answer("/api/sheets/v4/spreadsheets/doc-2/values/Extra",
                        {.body = R"({"values":[["e","f"]]})"});
    }

    std::vector<Heard> read(std::vector<GoogleDocUri> documents) {
        std::vector<Heard> heard;
        GoogleAPIController::requestSpreadsheet(std::move(documents), into(heard));
        runUntil([&] { return !heard.empty(); });
        settle();
        return heard;
    }
};

} // namespace

TEST_F(SpreadsheetsTest, TabsByIdOrByTitleBecomeCommandLinesInTheOrderAsked) {
    std::vector<Heard> heard;
    GoogleAPIController::requestSpreadsheet("doc-1", {"7", "0"}, into(heard));
    runUntil([&] { return !heard.empty(); });

    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].success) << heard[0].text;
    EXPECT_EQ(heard[0].text, "d\t\na\tb\t\nc\t\n");
    std::vector<std::string> targets;
    for (const FakeWebServices::Seen& seen : services.seen()) {
        targets.push_back(seen.target);
    }
    EXPECT_THAT(targets, testing::UnorderedElementsAre(
                             "/api/sheets/v4/spreadsheets/doc-1",
                             "/api/sheets/v4/spreadsheets/doc-1/values/Odd%20name%2F2?majorDimension=ROWS",
                             "/api/sheets/v4/spreadsheets/doc-1/values/Levels?majorDimension=ROWS"));
}

TEST_F(SpreadsheetsTest, SeveralDocumentsJoinTheirTextsInTheOrderListed) {
    const std::vector<Heard> heard =
        read({{.googleDocID = "doc-2", .sheetIds = {"Extra"}}, {.googleDocID = "doc-1", .sheetIds = {"0"}}});

    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].success);
    EXPECT_EQ(heard[0].text, "e\tf\t\na\tb\t\nc\t\n");
    EXPECT_EQ(services.tokenRequests(), 1);
}

TEST_F(SpreadsheetsTest, AnyPartThatFailsFailsTheWholeResultOnce) {
    services.answer("/api/sheets/v4/spreadsheets/doc-1/values/Numbers", {.body = R"({"values":[["a",3]]})"});
    services.answer("/api/sheets/v4/spreadsheets/doc-3",
                    {.body = R"({"sheets":[{"title":"No properties"}]})"});
    services.answer("/api/sheets/v4/spreadsheets/doc-4", {.status = 403, .body = "not shared"});
    const std::tuple<GoogleDocUri, std::string, std::vector<std::string>> cases[] = {
        {{.googleDocID = "doc-1", .sheetIds = {"0", "Gone"}},
         "the tab \"Gone\" cannot be read: HTTP 404: {}",
         {"[GoogleAPIController] Error: HTTP 404, Text: {}"}},
        {{.googleDocID = "doc-1", .sheetIds = {"0", "Numbers"}},
         "the tab \"Numbers\" cannot be read: its values are not as expected",
         {"[GoogleAPIController] Error parsing sheet JSON: [json.exception.type_error.302] type must be "
          "string, "
          "but is number"}},
        {{.googleDocID = "doc-3"},
         "the description of spreadsheet doc-3 is not as expected: [json.exception.out_of_range.403] key "
         "'properties' not found",
         {"[GoogleAPIController] Error: the description of spreadsheet doc-3 is not as expected: "
          "[json.exception.out_of_range.403] key 'properties' not found"}},
        {{.googleDocID = "doc-4"},
         "the description of spreadsheet doc-4 cannot be read: HTTP 403: not shared",
         {"[GoogleAPIController] Error: HTTP 403, Text: not shared"}},
    };
    for (const auto& [document, reason, errors] : cases) {
        const std::vector<Heard> heard = read({document});

        ASSERT_EQ(heard.size(), 1u) << reason;
        EXPECT_FALSE(heard[0].success);
        EXPECT_EQ(heard[0].text, reason);
        EXPECT_EQ(logs.takeErrors(), errors);
    }
}

TEST_F(SpreadsheetsTest, AnAuthorisationFailureOrAMissingHostFailsTheCall) {
    services.answerTokenWith({.status = 401, .body = R"({"error":"unauthorized_client"})"});
    EXPECT_EQ(read({{.googleDocID = "doc-1"}}).at(0).text, "HTTP 401: unauthorized_client");
    EXPECT_EQ(logs.takeErrors().size(), 2u);

    changeSettings([](WebApiSettings& settings) { settings.spreadsheetHost.clear(); });
    const std::vector<Heard> heard = read({{.googleDocID = "doc-1"}});
    EXPECT_FALSE(heard.at(0).success);
    EXPECT_THAT(logs.takeErrors(),
                ElementsAre("[GoogleAPIController] Error: the setting \"spreadsheetHost\" is "
                            "empty; fill it in the test's settings"));
}

TEST_F(SpreadsheetsTest, NoTabsGiveEmptyTextAtOnce) {
    std::vector<Heard> heard;
    GoogleAPIController::Instance()->requestSpreadsheetByName("doc-1", {}, into(heard));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].success);
    EXPECT_EQ(heard[0].text, "");
}

TEST_F(SpreadsheetsTest, AValuesAnswerBecomesRowsOfCellsEachFollowedByATab) {
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {R"({"values":[["a","b"],["c"]]})", "a\tb\t\nc\t\n"},
        {R"({"values":[[],[""]]})", "\n\t\n"},
        {R"({"range":"Levels!A1:Z1000","majorDimension":"ROWS"})", ""},
        {R"({"values":["a"]})", std::nullopt},
        {R"({"values":[[true]]})", std::nullopt},
        {R"({"rows":[]})", std::nullopt},
        {"not json", std::nullopt},
    };
    for (const auto& [json, flat] : cases) {
        EXPECT_EQ(GoogleAPIController::sheetJsonToFlatFile(json), flat) << json;
    }
    EXPECT_EQ(logs.takeErrors().size(), 4u);
}
