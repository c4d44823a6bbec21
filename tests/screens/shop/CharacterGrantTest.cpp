/*
 * Feeds shop items to the character unlock logic and watches the reward view that the booted game
 * publishes under PLSR keys. Booting fetches that view and hangs a counter on the purchase
 * notification; the tests then alternate between looking at the revealed name and pressing the
 * confirm button. With a list, each press brings the next character until none is left, so the
 * counter and the view have to move together.
 */
#include "core/notifications/NotificationServer.h"
#include "engine/scene/Rect.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "progression/economy/EconomyController.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/shop/ShopPanel.h"
#include "support/BootedGameTest.h"
#include "ui_framework/PLSR.h"
#include "ui_framework/views/UIView.h"

namespace {

/// The game's own character reward view, which the shop's grant fills through the values it publishes.
class CharacterGrant : public BootedGameTest {
protected:
    void bootWithReveal() {
        boot();
        stepSeconds(2);
        reveal = PLSR::GetValue<engine::Ref<UIView>>("awardCharPanel");
        ASSERT_TRUE(reveal);
        // Counts the notifications in granted, which the tests compare after each step. The view
        // is handed over as the observer, so it has to be found first.
        NotificationServer::addObserver(*reveal, "CharacterPurchased", [this] { ++granted; });
        stepSeconds(1);
    }

    static std::string revealedName() {
        return std::string(
            PLSR::GetValue<engine::Ref<LocalizedTextContainer>>("awardCharNameHeader")->locKey);
    }

    // The wait before the click lets the reveal appear, and the one after it lets the view hide or
    // bring the next character. Callers can check the new state at once.
    void closeReveal() {
        stepSeconds(1);
        ASSERT_TRUE(reveal->isShown());
        reveal->object().findChild("Container/Dialog/Buttons/Confirm")->get<engine::Button>()->click();
        stepSeconds(1);
    }

    // The single field receives the whole text, and the list is filled only when there is a
    // separator: "tamo;brisa" also gives the list tamo, brisa, while "brisa" leaves the list
    // empty.
    static EconomyItem itemOf(std::string_view characters) {
        EconomyItem item;
        item.itemID = "pack";
        item.characterUnlock = std::string(characters);
        if (characters.find(';') != std::string_view::npos) {
            item.charactersUnlock = text::split(characters, ";");
        }
        return item;
    }

    engine::Ref<UIView> reveal;
    int granted = 0;
};

TEST_F(CharacterGrant, TheRevealShowsWhoHasJoinedWithTheirAbilityAndLives) {
    bootWithReveal();
    ShopPanel::CharacterUnlockLogic(itemOf("brisa"));
    stepSeconds(1);
    EXPECT_TRUE(reveal->isShown());
    EXPECT_EQ(revealedName(), "brisa_name");
    const auto lives = PLSR::GetValue<engine::Ref<LocalizedTextContainer>>("awardCharLivesText");
    const CharacterPtr brisa = CharacterSaveController::instance()->GetCharacterID("brisa");
    // The label must show the lives of level index 0, read from the character's own data and not
    // written here as a number.
    EXPECT_EQ(lives->object().get<engine::Label>()->text(), "x" + std::to_string(brisa->levelAt(0).lives));
    EXPECT_TRUE(PLSR::GetValue<engine::Ref<engine::Rect>>("awardCharAbilityObject")->object().isActive());
    EXPECT_TRUE(PLSR::GetValue<engine::Ref<engine::Image>>("awardCharIcon")->art());
    EXPECT_TRUE(PLSR::GetValue<engine::Ref<engine::Image>>("awardCharAbilityIcon")->art());
    closeReveal();
    EXPECT_TRUE(reveal->isHidden());
}

TEST_F(CharacterGrant, ACharacterListIsRevealedOneCharacterForEachClosingOfTheReveal) {
    bootWithReveal();
    ShopPanel::CharacterUnlockLogic(itemOf("tamo;brisa"));
    stepSeconds(0.5);
    EXPECT_EQ(revealedName(), "tamo_name");
    EXPECT_EQ(granted, 1);
    closeReveal();
    EXPECT_EQ(revealedName(), "brisa_name");
    EXPECT_EQ(granted, 2);
    closeReveal();
    EXPECT_EQ(granted, 2) << "the list is done";

    // A second list still reveals one character a closing, and a single character waits for nothing.
    ShopPanel::CharacterUnlockLogic(itemOf("ivon;delvi"));
    stepSeconds(0.5);
    EXPECT_EQ(revealedName(), "ivon_name");
    closeReveal();
    EXPECT_EQ(revealedName(), "delvi_name");
    EXPECT_EQ(granted, 4);
    closeReveal();
    ShopPanel::CharacterUnlockLogic(itemOf("tamo"));
    stepSeconds(0.5);
    EXPECT_EQ(revealedName(), "tamo_name");
    closeReveal();
    EXPECT_EQ(granted, 5);
    // An unknown character is not counted: the total stays at 2 + 2 + 1 = 5.
    ShopPanel::CharacterUnlockLogic(itemOf("nobody"));
    EXPECT_EQ(granted, 5);
}

} // namespace
