/*
 * Drives a booted game from the request for an award to the end of its claim, and compares what
 * the wallet gains with what the claim shows. Most cases take one path: showAwards() asks for a
 * chest, open() presses it and waits for the claim, and claimAll() claims and waits for that panel
 * to close. The wallet is judged by the difference between two readings of balances(), so its
 * starting amounts don't matter. Loot tokens are checked apart from the panels, by calling their
 * expansion directly.
 */
#include "core/loot/LootDropTableController.h"
#include "engine/text/Label.h"
#include "platform/Platform.h"
#include "progression/wallet/WealthController.h"
#include "screens/panels/PanelHelper.h"
#include "screens/rewards/AwardClaimPanel.h"
#include "screens/rewards/AwardOpenPanel.h"
#include "support/BootedGameTest.h"

namespace {

class AwardsTest : public BootedGameTest {
protected:
    void SetUp() override { boot(); }

    static WealthController& wallet() { return *WealthController::instance(); }

    // Null when no such panel is found, which isUp() takes as not up. claim() doesn't check for
    // it, so it belongs after open().
    static PanelMover* panel(std::string_view path) {
        return PanelHelper::instance()->panelWithResourcePath(path);
    }
    static bool isUp(std::string_view path) {
        const PanelMover* mover = panel(path);
        return mover && mover->isOpen();
    }
    static AwardClaimPanel& claim() {
        return *panel(AwardClaimPanel::resourcePath)->object().get<AwardClaimPanel>();
    }

    // The order is a contract with the tests: index 0 is crystals, 1 stars, 2 tickets and 3
    // tokens.
    std::array<std::int64_t, 4> balances() const {
        return {wallet().crystalCount(), wallet().starCount(), wallet().ticketCount(), wallet().tokenCount()};
    }

    /// Opens the chest that is up, and waits for its claim.
    void open() {
        ASSERT_TRUE(stepUntil([] { return isUp(AwardOpenPanel::resourcePath); }, 3));
        panel(AwardOpenPanel::resourcePath)->object().get<AwardOpenPanel>()->openButtonWasPressed();
        ASSERT_TRUE(stepUntil([] { return isUp(AwardClaimPanel::resourcePath); }, 3));
    }

    /// Claims, and waits for the counting to end.
    void claimAll() {
        claim().claimButtonWasPressed();
        // The limit is far wider than those in open(), because the claim closes only after its
        // counting, which takes time of its own.
        ASSERT_TRUE(stepUntil([] { return !isUp(AwardClaimPanel::resourcePath); }, 20));
    }
};

TEST_F(AwardsTest, EveryItemOfAnEntryIsGrantedAndShownWhetherCommasOrBlanksSeparateThem) {
    const struct {
        std::string_view name;
        std::vector<std::string> awards;
        std::string_view source;
        // In the order of balances(). The amounts in shown follow the same order but stop before
        // the tokens.
        std::array<std::int64_t, 4> added;
        std::array<int, 3> shown;
    } cases[] = {
        {"commas", {"crystals:10,stars:5"}, "earned", {10, 5, 0, 0}, {10, 5, 0}},
        {"blanks", {"crystals:10 stars:5", "tickets:2"}, "earned", {10, 5, 2, 0}, {10, 5, 2}},
        {"both, and twice one kind",
         {"crystals:4, crystals:6\tstars:1"},
         "earned",
         {10, 1, 0, 0},
         {10, 1, 0}},
        {"only shown", {"crystals:30"}, "display", {0, 0, 0, 0}, {30, 0, 0}},
        {"tokens have no local grant", {"tokens:3"}, "earned", {0, 0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& [name, awards, source, added, shown] : cases) {
        const auto before = balances();
        AwardOpenPanel::showAwards(awards, source, {}, false);
        open();
        // Read while the claim still waits for its button, so the grant must have come before the
        // claim, not through it. In the third case 4 and 6 crystals add up to one gain of 10.
        const auto after = balances();
        for (int kind = 0; kind < 4; ++kind) {
            EXPECT_EQ(after[kind] - before[kind], added[kind]) << name << ", currency " << kind;
        }
        EXPECT_EQ(claim().crystalRewardAmount, shown[0]) << name;
        EXPECT_EQ(claim().starRewardAmount, shown[1]) << name;
        EXPECT_EQ(claim().ticketRewardAmount, shown[2]) << name;
        claimAll();
    }
}

TEST_F(AwardsTest, TheTotalsCountInTheFormOfTheRewardsBesideThem) {
    AwardOpenPanel::showAwards({"crystals:12000 tickets:3"}, "earned", {}, false);
    open();
    const auto after = balances();
    claimAll();
    // Looks the label up in the closed panel, whose object can still be reached by its path after
    // claimAll().
    const auto shown = [](std::string_view pill) {
        const engine::Object& claimPanel = panel(AwardClaimPanel::resourcePath)->object();
        return claimPanel.findChild(fmt::format("Strip/Totals/{}/Amount", pill))
            ->get<engine::Label>()
            ->text();
    };
    // The total is plain digits after an x, without grouping: a wallet of 12000 reads "x12000".
    EXPECT_EQ(shown("Crystals"), "x" + std::to_string(after[0]));
    EXPECT_EQ(shown("Tickets"), "x" + std::to_string(after[2]));
}

TEST_F(AwardsTest, OfflineTheBackendsShareOfEveryItemIsPaidAtOnce) {
    platform::reachability().setReachable(false);
    stepFrames(2);
    const auto before = balances();
    // This overload also names a change source and an id. Offline it adds the tokens too, whereas
    // "tokens:3" adds nothing in the first test.
    AwardOpenPanel::showAwards({"crystals:10 stars:5 tokens:2", "tickets:1"},
                               ChangeSource::DailyMissionReward, "mission_a", "earned", true, {}, false);
    open();
    const auto after = balances();
    EXPECT_EQ(after[0] - before[0], 10);
    EXPECT_EQ(after[1] - before[1], 5);
    EXPECT_EQ(after[2] - before[2], 1);
    EXPECT_EQ(after[3] - before[3], 2);
    claimAll();
    // The backend's login and the ads' loads fail offline, as they should.
    logs.takeErrors();
}

TEST_F(AwardsTest, ALootTokenDrawsFromItsTableWithTheTokensCountUnlessTheDrawBringsItsOwn) {
    LootDropTableController& loot = LootDropTableController::instance();
    loot.clearAllTables();
    // One entry to a table leaves the draw a single outcome, so the results below are exact.
    loot.addLootEntry("example_loot_drop", "crystals", 1);
    loot.addLootEntry("example_loot_powerup", "tickets:2", 1);
    // The entry "crystals" has no count and takes the token's 3, or 1 when the token has none.
    // "tickets:2" keeps its own 2 against the token's 5. The case of the token's letters doesn't
    // matter, and an item that is no loot token comes back unchanged.
    EXPECT_EQ(AwardClaimPanel::expandLootItem("Example_Loot:3"), "crystals:3");
    EXPECT_EQ(AwardClaimPanel::expandLootItem("example_loot"), "crystals:1");
    EXPECT_EQ(AwardClaimPanel::expandLootItem("powerup_drop:5"), "tickets:2");
    EXPECT_EQ(AwardClaimPanel::expandLootItem("stars:4"), "stars:4");
    loot.clearAllTables();
    EXPECT_EQ(AwardClaimPanel::expandLootItem("example_loot:3"), "none:3");
}

TEST_F(AwardsTest, AnAwardAskedForWhileAChestIsUpIsGrantedAtOnceAndShownAfterTheClaim) {
    std::vector<std::string> done;
    const auto before = balances();
    AwardOpenPanel::showAwards({"crystals:5"}, "earned", [&done] { done.emplace_back("first"); }, false);
    open();
    AwardOpenPanel::showAwards({"stars:7"}, "earned", [&done] { done.emplace_back("second"); }, false);
    stepSeconds(0.5);
    EXPECT_EQ(balances()[1] - before[1], 7) << "The waiting award is the player's already";
    EXPECT_EQ(claim().crystalRewardAmount, 5) << "The claim on screen is still the first";

    claimAll();
    // Only the first callback has run, although the second award was granted before this claim:
    // the callback belongs to the showing, not to the grant.
    EXPECT_EQ(done, std::vector<std::string>{"first"});
    open();
    EXPECT_EQ(claim().starRewardAmount, 7);
    // The second claim starts from zero and doesn't carry over the first one's 5 crystals.
    EXPECT_EQ(claim().crystalRewardAmount, 0);
    claimAll();
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(balances()[1] - before[1], 7) << "Shown later, it is not granted twice";
    EXPECT_FALSE(isUp(AwardOpenPanel::resourcePath));
}

} // namespace
