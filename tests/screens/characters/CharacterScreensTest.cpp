/*
 * Drives the character screens in the booted game, from a button click to the wallet, the roster
 * and the backend. SetUp waits for the backend, ends a run under way and clears the panels; the
 * tests then prepare wallet and roster directly, open the selection screen and click buttons found
 * by path. Purchases show in the wallet at once and are settled with the service later, so the
 * tests that spend check the count before and after settleWithTheBackend.
 */
#include "backend/PlayFabController.h"
#include "engine/ui/Button.h"
#include "platform/Platform.h"
#include "progression/wallet/WealthController.h"
#include "run/control/GameplayControl.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/characters/CharLevelUpPanel.h"
#include "screens/characters/CharOptionItemDisplay.h"
#include "screens/characters/CharSelectPanel.h"
#include "screens/dialogs/GenericConfirmPanel.h"
#include "screens/dialogs/ShopPromptPanel.h"
#include "screens/panels/PanelHelper.h"
#include "screens/rewards/UnlockPanels.h"
#include "support/BootedGameTest.h"
#include "terrain/catalogue/LevelSaveController.h"

using testing::ElementsAre;
using testing::HasSubstr;
namespace keys = CharacterSaveKeys;

namespace {

/// The booted game, logged in, with no run under way and the first-time tutorial done on the device.
class CharacterScreensTest : public BootedGameTest {
protected:
    void SetUp() override {
        boot();
        // The backend takes a while to answer after boot. A failure here ends SetUp, and
        // GoogleTest then skips the test's body.
        ASSERT_TRUE(stepUntil(PlayFabController::PlayfabIsVeryReady)) << "The backend never answered";
        // Lives are taken only once this is set, and a test below empties two characters.
        platform::preferences().setInt("FTUEComplete", 1);
        GameplayControl& run = *GameplayControl::instance();
        if (!run.gameHasEnded) {
            run.SilentKillGame(true);
        }
        PanelHelper::clearAll(true);
        stepFrames(2);
    }

    static CharacterSaveController& roster() { return *CharacterSaveController::instance(); }
    static WealthController& wallet() { return *WealthController::instance(); }
    static CharacterPtr named(std::string_view id) { return roster().GetCharacterID(id); }

    static PanelMover* mover(std::string_view path) {
        // May be null for a panel that has not been shown; isOpen allows for that, and other
        // callers open the panel first.
        return PanelHelper::instance()->panelWithResourcePath(path);
    }
    static bool isOpen(std::string_view path) {
        const PanelMover* panel = mover(path);
        return panel && panel->isOpen();
    }

    CharSelectPanel& openCharacters() {
        CharSelectPanel::showOnlyCharSelect();
        stepSeconds(0.5);
        return *mover(CharSelectPanel::resourcePath)->object().get<CharSelectPanel>();
    }

    static CharOptionItemDisplay& rowOf(CharSelectPanel& screen, std::string_view id) {
        for (const engine::Ref<CharOptionItemDisplay>& row : screen.rows()) {
            if (row->GetChar()->id == id) {
                return *row;
            }
        }
        // Throwing makes the test fail with the missing id named, and no caller goes on with a row
        // that is not there.
        throw std::invalid_argument("no row for " + std::string(id));
    }

    static engine::Button& button(const engine::Component& holder, std::string_view path) {
        engine::Object* found = holder.object().findChild(path);
        if (!found || !found->get<engine::Button>()) {
            throw std::invalid_argument("no button " + std::string(path));
        }
        return *found->get<engine::Button>();
    }

    static bool shows(const engine::Component& holder, std::string_view path) {
        const engine::Object* found = holder.object().findChild(path);
        return found && found->isActive();
    }

    /// Two taps before the screen has had a frame to answer the first.
    void doubleTap(engine::Button& target) {
        target.click();
        target.click();
        stepSeconds(0.5);
    }

    /// Long enough for every backend call to be answered and the wallet to agree with the service.
    void settleWithTheBackend() {
        // An empty queue is not enough, as the wallet may still be settling. The two seconds after
        // it leave time for a late correction to reach the count.
        stepUntil([] { return PlayFabController::queuedActionCount() == 0 && !wallet().isSettling(); }, 10);
        stepSeconds(2);
    }

    static std::vector<std::string> savedTeam() {
        std::vector<std::string> ids;
        for (const CharacterPtr& member : roster().getSaveTeam()) {
            ids.push_back(member ? member->id : "-");
        }
        return ids;
    }
};

TEST_F(CharacterScreensTest, ACharacterIsBoughtForItsStarsOnceHoweverOftenItsButtonIsTapped) {
    // Completes the level that the character requires before the screen builds its rows and
    // decides whether to offer Buy.
    LevelSaveController::instance()->SetLevelValue(named("brisa")->unlockReq, "completed", true);
    wallet().awardStars(60);
    settleWithTheBackend();
    CharSelectPanel& screen = openCharacters();
    ASSERT_TRUE(shows(rowOf(screen, "brisa"), "Actions/Buy"));

    doubleTap(button(rowOf(screen, "brisa"), "Actions/Buy"));

    // The price is 25, and 60 less 25 is 35. The wallet could pay twice, so a second purchase
    // would show as 10.
    EXPECT_EQ(wallet().starCount(), 35);
    EXPECT_TRUE(roster().IsCharacterUnlocked(named("brisa")));
    EXPECT_EQ(roster().GetCharacterLives(named("brisa")), named("brisa")->levels.front().lives);
    // The reveal greets the new member.
    EXPECT_TRUE(isOpen(UnlockCharPanel::resourcePath));
    settleWithTheBackend();
    EXPECT_EQ(wallet().starCount(), 35);
}

TEST_F(CharacterScreensTest, AShortWalletBuysNothingAndSaysWhy) {
    LevelSaveController::instance()->SetLevelValue(named("brisa")->unlockReq, "completed", true);
    wallet().awardStars(10);
    settleWithTheBackend();
    CharSelectPanel& screen = openCharacters();

    button(rowOf(screen, "brisa"), "Actions/Buy").click();
    stepSeconds(0.5);
    EXPECT_TRUE(isOpen(ShopPromptPanel::resourcePath));
    EXPECT_EQ(wallet().starCount(), 10);
    EXPECT_FALSE(roster().IsCharacterUnlocked(named("brisa")));
}

TEST_F(CharacterScreensTest, TheTeamFollowsEveryChangeAndAFourthMemberAsksFirst) {
    CharSelectPanel& screen = openCharacters();
    ASSERT_THAT(savedTeam(), ElementsAre("delvi", "ivon", "tamo"));

    // Clicking a filled slot empties it. The others keep their places, and the list that the run
    // uses gets a null there.
    button(screen, "Team/Slots/Slot2/ivon").click();
    stepFrames(1);
    EXPECT_THAT(savedTeam(), ElementsAre("delvi", "-", "tamo"));
    EXPECT_EQ(GameplayControl::instance()->GetPlayerCharacterList().at(1), nullptr);
    EXPECT_TRUE(shows(rowOf(screen, "ivon"), "Actions/ivon"));

    // The first tap fills the gap again; the second must neither take the member out nor ask for
    // confirmation.
    doubleTap(button(rowOf(screen, "ivon"), "Actions/ivon"));
    EXPECT_THAT(savedTeam(), ElementsAre("delvi", "ivon", "tamo"));
    EXPECT_TRUE(shows(rowOf(screen, "ivon"), "Actions/InTeam"));
    EXPECT_FALSE(isOpen(GenericConfirmPanel::resourcePath));

    // A fourth member needs a yes, and is then the whole team.
    LevelSaveController::instance()->SetLevelValue(named("brisa")->unlockReq, "completed", true);
    roster().UnlockCharacter(named("brisa"));
    // The unlock went past the screen, so its rows have to be brought up to date by hand.
    screen.updateCharList();
    // Cancel comes first: the dialog appears a second time only if cancelling left the team full,
    // and the yes then replaces all three members with one.
    for (const bool yes : {false, true}) {
        button(rowOf(screen, "brisa"), "Actions/brisa").click();
        stepSeconds(0.5);
        ASSERT_TRUE(isOpen(GenericConfirmPanel::resourcePath));
        const std::string_view answer =
            yes ? "Container/Dialog/Buttons/Confirm" : "Container/Dialog/Buttons/Cancel";
        button(*mover(GenericConfirmPanel::resourcePath), answer).click();
        stepSeconds(0.5);
    }
    EXPECT_THAT(savedTeam(), ElementsAre("brisa", "-", "-"));
    EXPECT_TRUE(shows(rowOf(screen, "delvi"), "Actions/delvi"));
}

TEST_F(CharacterScreensTest, ACharacterGetsItsLivesBackWhenItsWaitIsOverOrForStarsOnce) {
    for (const char* id : {"ivon", "tamo"}) {
        // Takes exactly what each one has, which brings the count to 0 and starts the wait.
        roster().AdjustCharacterLives(named(id), -roster().GetCharacterLives(named(id)));
    }
    wallet().awardStars(25);
    settleWithTheBackend();
    CharSelectPanel& screen = openCharacters();
    ASSERT_TRUE(shows(rowOf(screen, "ivon"), "Actions/Restore"));
    // The wait is 600 s; the lower bound allows for the time that settling and opening have used.
    EXPECT_THAT(rowOf(screen, "ivon").GetRestoreTime(), testing::AllOf(testing::Gt(550), testing::Le(600)));

    const int restoreCost = named("tamo")->levels.front().restoreCost;
    doubleTap(button(rowOf(screen, "tamo"), "Actions/Restore"));
    EXPECT_EQ(wallet().starCount(), 25 - restoreCost);
    EXPECT_EQ(roster().GetCharacterLives(named("tamo")), 5);

    // The wait runs on while the game sleeps, as it does in the background.
    clock.advanceSeconds(601);
    // Clock and game move by the same 601 s, one more than the wait, and ivon's lives come back
    // without a charge.
    game->step(601);
    stepSeconds(0.5);
    EXPECT_EQ(roster().GetCharacterLives(named("ivon")), 5);
    EXPECT_FALSE(shows(rowOf(screen, "ivon"), "Actions/Restore"));
    settleWithTheBackend();
    EXPECT_EQ(wallet().starCount(), 25 - restoreCost);
}

TEST_F(CharacterScreensTest, ALevelUpIsPaidOnceAndLeadsBack) {
    roster().SetCharacterInt(named("delvi"), keys::currXP, 130);
    wallet().awardCrystals(100);
    settleWithTheBackend();
    openCharacters();
    CharLevelUpPanel::showPanel(named("delvi"), CharLevelUpPanel::ReturnState::CHAR_SELECT);
    stepSeconds(0.5);
    const int cost = named("delvi")->levels.front().levelUpCost;

    doubleTap(button(*mover(CharLevelUpPanel::resourcePath), "LevelUp"));
    EXPECT_EQ(wallet().crystalCount(), 100 - cost);
    EXPECT_EQ(roster().GetCharacterLevel(named("delvi")), 1);
    // Experience is spent whole: of the 130 nothing is carried into the new level.
    EXPECT_EQ(roster().GetCharacterXP(named("delvi")), 0);
    // The panel stays for returnDelay after a level-up and only then goes back to the screen named
    // by its ReturnState.
    stepSeconds(CharLevelUpPanel::returnDelay);
    EXPECT_TRUE(isOpen(CharSelectPanel::resourcePath));
    EXPECT_FALSE(isOpen(CharLevelUpPanel::resourcePath));
    settleWithTheBackend();
    EXPECT_EQ(wallet().crystalCount(), 100 - cost);
}

TEST_F(CharacterScreensTest, TheTopLevelIsNeverLevelledUp) {
    const CharacterPtr delvi = named("delvi");
    const int top = delvi->levelCount() - 1;
    roster().SetCharacterInt(delvi, keys::currLevel, top);
    roster().SetCharacterInt(delvi, keys::currXP, 5000);
    // Neither experience nor crystals are short, so the level alone can be what prevents the
    // purchase.
    wallet().awardCrystals(1000);
    CharSelectPanel& screen = openCharacters();
    EXPECT_FALSE(shows(rowOf(screen, "delvi"), "Actions/LevelUp"));
    EXPECT_TRUE(shows(rowOf(screen, "delvi"), "Info/Xp/TopLevel"));

    // The row offers no button at the top, so the panel is opened directly to see that it refuses
    // as well. Opening it there logs exactly one error.
    CharLevelUpPanel::showPanel(delvi, CharLevelUpPanel::ReturnState::CHAR_SELECT);
    stepSeconds(0.5);
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("is trying to access invalid level")));
    button(*mover(CharLevelUpPanel::resourcePath), "LevelUp").click();
    stepSeconds(0.5);
    EXPECT_EQ(wallet().crystalCount(), 1000);
    EXPECT_EQ(roster().GetCharacterLevel(delvi), top);
}

} // namespace
