/*
 * Feeds the terrain builder faulty level files and checks that each one costs a single logged
 * error and never the run: the builder still hands out rows. A file whose content cannot be used
 * plays as bare land, while one that only gets its own name wrong plays its real chunks. `play`
 * does the work for both tables, writing the file, starting the level and collecting rows; the
 * last test starts a level whose file does not exist.
 */
#include "core/text/Text.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "support/ComponentTest.h"
#include "terrain/levels/LevelData.h"
#include "terrain/levels/SliceMeta.h"
#include "terrain/levels/TerrainBuilder.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// One open row of land.
constexpr std::string_view row = R"({"tiles": [".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "."]})";

class LevelFilesTest : public ComponentTest {
protected:
    // Loading a level reports it to analytics.
    LevelFilesTest() { make<MirelayAnalyticsController>(); }

    /// Loads "LevelData/broken", which holds `keys` with ROW standing for an open row, and hands out rows.
    std::vector<std::shared_ptr<SliceMeta>> play(std::string_view keys, int rows = 100) {
        // The doubled braces are literal, so `keys` is wrapped in one JSON object. The row text
        // goes in as an argument, which keeps its own braces from being read as format fields.
        content.write("LevelData/broken.json", fmt::format("{{{}}}", text::replace(keys, "ROW", row)));
        builder.defaultLevel = "LevelData/broken";
        // An empty name makes the builder fall back to `defaultLevel`, set just above.
        builder.startLevel("");
        std::vector<std::shared_ptr<SliceMeta>> handedOut;
        for (int count = 0; count < rows; ++count) {
            handedOut.push_back(builder.GetNextSliceMeta(false, true));
        }
        return handedOut;
    }

    TerrainBuilder& builder = make<TerrainBuilder>();
};

TEST_F(LevelFilesTest, ABrokenFileIsOneErrorNamingTheItemAndPlaysAsBareLand) {
    // Each entry has one fault. The first leaves a brace open: the one that `play` adds closes
    // only "chunkData". The second puts a bare list inside the braces. In the alias entry, "a" may
    // draw "b", which leads back to "a", so it could never resolve to a piece.
    const struct {
        std::string_view keys;
        // Part of the message that must point at the faulty place; list positions in it count from
        // zero, as in "chunkData.open[0]".
        std::string_view item;
    } files[] = {
        {R"("fileName": "broken", "chunkList": ["start", "open"], "chunkData": {"start": [ROW], "open": [ROW])",
         "not a JSON object"},
        {R"(["fileName", "broken"])", "not a JSON object"},
        {R"("fileName": "broken", "chunkList": ["start", "open"],
            "chunkData": {"start": [ROW], "open": [{"tiles": [".", "."]}]})",
         R"(in "chunkData.open[0]", "tiles" has 2 tokens and needs 11)"},
        {R"("fileName": "broken", "chunkList": ["start", "open"], "chunkData": {"start": [ROW], "open": []})",
         R"(the chunk "open" has no rows)"},
        {R"("fileName": "broken", "chunkList": ["start", "gone"], "chunkData": {"start": [ROW]})",
         R"(the chunk "gone" is missing from "chunkData")"},
        {R"("fileName": "broken", "genType": "FiniteRandom", "chunkData": {"start": [ROW], "open": [ROW]},
            "chunkPool": [{"chunk": "start", "setIndex": 0}, {"chunk": "open", "setIndex": 1}])",
         R"("chunkPool" has no entry without "setIndex")"},
        {R"("fileName": "broken", "chunkList": ["start", "open"],
            "chunkData": {"start": [ROW], "open": [{"tiles": null}]})",
         R"("chunkData.open[0].tiles" is null)"},
        {R"("fileName": "broken", "chunkList": "start, open", "chunkData": {"start": [ROW], "open": [ROW]})",
         R"("chunkList" must be)"},
        {R"("fileName": "broken", "chunkList": ["start", "open"], "chunkData": {"start": ROW, "open": [ROW]})",
         R"("chunkData.start" must be)"},
        {R"("fileName": "broken", "tileAliases": ["#", "desert_wall"], "chunkList": ["start", "open"],
            "chunkData": {"start": [ROW], "open": [ROW]})",
         R"("tileAliases" must be)"},
        {R"("fileName": "broken", "enemyMover": [{"piece": "desert_car", "speed": 3}], "chunkList": ["start", "open"],
            "chunkData": {"start": [ROW], "open": [ROW]})",
         R"("enemyMover[0]" has no key that contains "Mover")"},
        {R"("fileName": "broken", "tileAliases": {"a": "b:1,.:2", "b": "a"}, "chunkList": ["start", "open"],
            "chunkData": {"start": [ROW], "open": [ROW]})",
         R"(the tile alias "a" resolves to itself)"},
        {R"("fileName": "broken", "chunkList": ["open"], "chunkData": {"open": [ROW, ROW]})",
         R"("chunkList" is ["open"], but needs an opening chunk and at least one more)"},
        {R"("fileName": "broken", "genType": "Endless", "chunkList": ["start", "open"],
            "chunkData": {"start": [ROW], "open": [ROW]})",
         R"("genType" cannot be "Endless")"},
    };
    for (const auto& [keys, item] : files) {
        // A hundred rows go far beyond the one or two that these files hold, so the bare land has
        // to keep coming.
        const auto rows = play(keys);

        // One matcher in ElementsAre means exactly one error, so a fault that sets off further
        // messages fails here. Taking the errors also empties the log for the next file, which
        // goes through the same builder.
        EXPECT_THAT(logs.takeErrors(), ElementsAre(AllOf(HasSubstr("LevelData/broken"), HasSubstr(item))))
            << keys;
        // The id comes from the name the level was started by, since some of these files cannot
        // even be parsed.
        EXPECT_EQ(builder.GetCurrLevel()->levelID, "broken");
        for (const auto& meta : rows) {
            // An assertion, not an expectation, because the next lines dereference the row.
            ASSERT_TRUE(meta) << keys;
            EXPECT_EQ(meta->terrainType, TerrainType::land);
            // Position 0 is the middle of the eleven columns, which run from -5 to 5.
            EXPECT_EQ(meta->pieceForPosition(0), nullptr);
        }
    }
}

// Covers a missing "fileName" and one that names another level; the chunks themselves are sound in
// both.
TEST_F(LevelFilesTest, AFileWithoutItsOwnNameIsAnErrorButPlays) {
    const struct {
        std::string_view keys;
        std::string_view error;
    } files[] = {
        {R"("chunkList": ["start", "open"], "chunkData": {"start": [ROW], "open": [ROW]})",
         R"(LevelData/broken: "fileName" is missing)"},
        {R"("fileName": "elsewhere", "chunkList": ["start", "open"], "chunkData": {"start": [ROW], "open": [ROW]})",
         R"(LevelData/broken: "fileName" names the unknown level "elsewhere")"},
    };
    for (const auto& [keys, error] : files) {
        const auto rows = play(keys, 3);

        EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr(error)));
        EXPECT_EQ(builder.GetCurrLevel()->levelID, "broken");
        // The chunk names prove that the rows come from the file and not from the bare land that
        // replaces a broken one. "start" has one row, so the third row already belongs to "open".
        EXPECT_EQ(rows[0]->chunkOwner, "start");
        EXPECT_EQ(rows[2]->chunkOwner, "open");
    }
}

TEST_F(LevelFilesTest, AMissingFileIsOneErrorAndBareLand) {
    // Here the level is asked for by name, without the folder, and the error must give the path
    // "LevelData/absent".
    builder.startLevel("absent");

    EXPECT_THAT(logs.takeErrors(),
                ElementsAre(AllOf(HasSubstr("LevelData/absent"), HasSubstr("there is no such file"))));
    EXPECT_EQ(builder.GetNextSliceMeta(false, true)->terrainType, TerrainType::land);
}

} // namespace
