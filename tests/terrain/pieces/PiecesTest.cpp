/*
 * Checks how terrain pieces show their animations, how they are found by folder and name, and how
 * a mover's settings are read from JSON. The first two tests spawn objects from markup and the
 * third builds its settings straight from a JSON object. The controller works from a folder of
 * piece files, so the files are written before bootstrap is called.
 */
#include "support/ComponentTest.h"
#include "terrain/movers/TileMoverMeta.h"
#include "terrain/pieces/GamePiece.h"
#include "terrain/pieces/GamePieceAnimator.h"
#include "terrain/pieces/GamePieceController.h"

namespace {

using testing::ElementsAre;

using PiecesTest = ComponentTest;

// Looks at direct children only and keeps their order, so an ElementsAre on the result also proves
// that no other child is active.
std::vector<std::string> activeChildren(const engine::Object& object) {
    std::vector<std::string> names;
    for (const auto& child : object.children()) {
        if (child->isActive()) {
            names.push_back(child->name());
        }
    }
    return names;
}

TEST_F(PiecesTest, AnAnimatorShowsOneAnimationAtATime) {
    engine::Object& piece = spawn(R"(<Object name="Lamp">
        <GamePieceAnimator defaultAnim="idle">
          <animCalls><Call call="idle" animControl="Dark"/><Call call="loop" animControl="Lit"/></animCalls>
        </GamePieceAnimator>
        <Object name="Dark" active="false"/>
        <Object name="Lit" active="false"/>
      </Object>)");

    piece.send("PlayAnim", "loop");
    stepFrames(1);
    EXPECT_THAT(activeChildren(piece), ElementsAre("Lit"));

    piece.send("PlayAnim", "Idle");
    // Animation names are matched with their case: "Idle" is not "idle", so the call only warns
    // and "Lit" stays up.
    EXPECT_THAT(logs.takeWarnings(), ElementsAre("NO ANIM called: Idle - on object: Lamp"));
    EXPECT_THAT(activeChildren(piece), ElementsAre("Lit"));

    // Without a name the call falls back to defaultAnim, here "idle", which turns "Dark" on and
    // "Lit" off.
    piece.get<GamePieceAnimator>()->PlayAnim();
    EXPECT_THAT(activeChildren(piece), ElementsAre("Dark"));
}

TEST_F(PiecesTest, PiecesAreFoundByFolderAndALaterKindWinsAName) {
    // "stone" and "Stone" are one name to the lookup, which ignores case. The Water piece, 2 wide,
    // wins it, yet the Land piece, 3 wide, can still be drawn from its own kind.
    content.write("Test/Moon/Water/stone.xml", R"(<Object><GamePiece tileWidth="2"/></Object>)");
    content.write("Test/Moon/Land/Stone.xml", R"(<Object><GamePiece tileWidth="3"/></Object>)");
    content.write("Test/Moon/Parts/wheel.xml", "<Object><GamePiece/></Object>");
    spawn(R"(<Object><GamePieceController folder="Test"/></Object>)").get<GamePieceController>()->bootstrap();

    EXPECT_EQ(GamePieceController::pieceWithName("STONE")->tileWidth, 2);
    EXPECT_EQ(GamePieceController::randomLandPiece()->tileWidth, 3);
    // A piece in the Parts folder is not entered under its name, and a kind without pieces gives
    // null.
    EXPECT_EQ(GamePieceController::pieceWithName("wheel"), nullptr);
    EXPECT_EQ(GamePieceController::randomTrainPiece(), nullptr);
}

TEST_F(PiecesTest, AMoverIsNamedByItsMoverKey) {
    // The name comes from the key "trainMover", not from its value "ore". A range such as "4..6"
    // is kept as its two ends and sets spawnTimeRange.
    const TileMoverMeta train(JsonObject{
        {"trainMover", "ore"}, {"speed", "20..22"}, {"spawnTiming", "4..6"}, {"warningPrefab", "bell"}});
    EXPECT_EQ(train.name, "trainMover");
    EXPECT_EQ(train.prefabExp, "ore");
    EXPECT_EQ(train.warningPrefab, "bell");
    EXPECT_NEAR(train.speed, 21, 1);
    EXPECT_TRUE(train.spawnTimeRange);
    EXPECT_THAT(train.spawnTiming, ElementsAre(4, 6));

    // The plain "mover" key gives an empty name, and a blank spawnTiming falls back to the default
    // list of five.
    const TileMoverMeta nameless(JsonObject{{"mover", "ore"}, {"spawnTiming", " "}});
    EXPECT_EQ(nameless.name, "");
    EXPECT_THAT(nameless.spawnTiming, ElementsAre(1, 3, 5, 2, 4));
}

} // namespace
