/*
 * Plays a run and checks the parts of its screen that follow the team: the ability button and the
 * strip of members. SetUp() finds the active character's ability and its button, which the
 * charging and key tests share. The screen learns of an ability through the ShowAbilityButton
 * notification, and a use is recognised by PlayerActivatedAbility, counted with heard() after
 * forgetPosts() has cleared earlier posts. Time is stepped by hand, so the waits are worked out
 * from the ability's own charge and duration.
 */
#include "screens/run/YorvGameplayPanel.h"
#include "engine/input/Input.h"
#include "engine/render/VectorImage.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "presentation/animator/kinds/FrameKinds.h"
#include "run/abilities/CharacterAbility.h"
#include "screens/characters/CharStatusItemDisplay.h"
#include "support/EngineTest.h"
#include "support/RunTest.h"

namespace {

using engine::InputEvent;
using engine::Key;

class YorvGameplayPanelTest : public RunTest {
protected:
    void SetUp() override {
        // Must come first: the character and the panel looked up below belong to the run that it
        // starts.
        RunTest::SetUp();
        ability = run().GetPlayerCharacterObject()->findInChildren<CharacterActivatedAbility>();
        ASSERT_TRUE(ability);
        abilityButton = engine::scenes()
                            .find<YorvGameplayPanel>()
                            ->object()
                            .findChild("Hud/Ability/AbilityButton")
                            ->get<engine::Button>();
        ASSERT_TRUE(abilityButton);
    }

    /// Makes the ability one that starts charged, and tells the screen of it as a respawn does.
    void chargeAbility() {
        ability->startsCharged = true;
        // The cast sends the payload as a pointer to the base class, not as the derived type of
        // the field.
        NotificationServer::postNotification("ShowAbilityButton", static_cast<CharacterAbility*>(ability));
        stepFrames(1);
    }

    void press(Key key) {
        // Both events are queued before a single frame, so the press and its release are handled
        // in the same step.
        engine::input().push(InputEvent::keyDown(key));
        engine::input().push(InputEvent::keyUp(key));
        stepFrames(1);
    }

    CharacterActivatedAbility* ability = nullptr;
    engine::Button* abilityButton = nullptr;
};

TEST_F(YorvGameplayPanelTest, AnAbilityThatStartsChargedRechargesOnlyFromItsUse) {
    chargeAbility();
    ASSERT_TRUE(abilityButton->isInteractable());
    const auto charge = static_cast<float>(ability->GetChargeTarget());
    // Above 4, half a charge is shorter than a charge less 2 seconds, and the wait below depends
    // on that. With a charge of 10, the button is used after 5 seconds and must still be charging
    // 8 seconds after the effect ends. Had the 5 seconds before the use counted, it would be ready
    // by then. Three more seconds pass the full charge by one.
    ASSERT_GT(charge, 4);

    stepSeconds(charge / 2);
    NotificationServer::postNotification("ActivateCurrAbility");
    EXPECT_FALSE(abilityButton->isInteractable());
    stepSeconds(ability->GetDuration() + charge - 2);
    EXPECT_FALSE(abilityButton->isInteractable());
    stepSeconds(3);
    EXPECT_TRUE(abilityButton->isInteractable());
}

TEST_F(YorvGameplayPanelTest, AChargingButtonLooksDisabledAndKeepsPressesFromTheField) {
    // Posted without setting startsCharged, unlike chargeAbility(), so the button begins
    // uncharged.
    NotificationServer::postNotification("ShowAbilityButton", static_cast<CharacterAbility*>(ability));
    stepFrames(1);
    // The button stays enabled and only looks disabled, so it can still take the presses that land
    // on it.
    EXPECT_TRUE(abilityButton->isEnabled());
    EXPECT_TRUE(abilityButton->looksDisabled());

    forgetPosts();
    press(Key::E);
    EXPECT_EQ(heard("PlayerActivatedAbility"), 0);
    stepSeconds(static_cast<float>(ability->GetChargeTarget()) + 0.1f);
    EXPECT_FALSE(abilityButton->looksDisabled());
}

TEST_F(YorvGameplayPanelTest, EachPlaceOfTheTeamStripWearsItsMembersAbility) {
    stepSeconds(1);
    const std::vector<CharStatusItemDisplay*> places =
        engine::scenes().find<YorvGameplayPanel>()->object().findAllInChildren<CharStatusItemDisplay>();
    const auto& team = run().GetPlayerCharacterList();
    ASSERT_EQ(places.size(), team.size());
    for (std::size_t slot = 0; slot < team.size(); ++slot) {
        // Read from each member's prefab, since only one member of the team is on the field.
        const auto* memberAbility = team[slot]->prefab->get<CharacterAbility>();
        ASSERT_TRUE(memberAbility) << team[slot]->id;
        const engine::Object* badge = places[slot]->object().findChild("AbilityBadge");
        ASSERT_TRUE(badge);
        EXPECT_TRUE(badge->isActiveSelf()) << team[slot]->id;
        EXPECT_EQ(badge->findChild("Icon")->get<engine::Image>()->art().path(), memberAbility->icon.path());
    }
}

TEST_F(YorvGameplayPanelTest, AFallenMemberIsStruckThenSlumpsAndTheStripKeepsItStruckWhereItsHeadStood) {
    stepSeconds(1);
    const std::vector<CharStatusItemDisplay*> places =
        engine::scenes().find<YorvGameplayPanel>()->object().findAllInChildren<CharStatusItemDisplay>();
    const auto& team = run().GetPlayerCharacterList();
    // The art paths and pivots expected below belong to these two members in these places.
    ASSERT_EQ(team.size(), 3U);
    ASSERT_EQ(team[0]->id, "delvi");
    ASSERT_EQ(team[1]->id, "ivon");
    // Looks the image up at each call, so the checks after the fall see the strip as it is then.
    const auto figureIn = [&places](std::size_t slot) {
        return places[slot]->object().findChild("Bust/Portrait")->get<engine::Image>();
    };
    // The strip's pivots put each head at the middle of the picture's place.
    EXPECT_EQ(figureIn(0)->art().path(), "Art/Characters/delvi/back");
    // The figure is drawn larger than the disc, which shows only its head and shoulders: the rest is cut away
    // by the round face of the disc.
    const engine::Object& bust = *figureIn(0)->object().parent();
    ASSERT_TRUE(bust.get<engine::Mask>());
    EXPECT_TRUE(bust.get<engine::Mask>()->isRound());
    const engine::Box cut = bust.rect()->worldBounds();
    const engine::Box disc = places[0]->object().findChild("Back")->rect()->worldBounds();
    const engine::Box figure = figureIn(0)->object().rect()->worldBounds();
    // Two opposite corners are enough to show that one upright box lies within another.
    EXPECT_TRUE(disc.contains(cut.min) && disc.contains(cut.max));
    EXPECT_GT(figure.size().y, disc.size().y);
    EXPECT_LT(figure.min.y, cut.min.y);
    EXPECT_THAT(figureIn(0)->object().rect()->pivot(), IsAt(engine::Vec2(0.51f, 0.583f)));

    // Kept from before the death, so that the fall is looked for on the member who fell.
    engine::Object* field = run().GetPlayerCharacterObject();
    run().playerDied(nullptr);
    stepSeconds(0.1);
    const auto* fall = field->findInChildren<SimpleAnimationSVGFrames>();
    ASSERT_TRUE(fall);
    const auto* fallen = fall->object().findInChildren<engine::VectorImage>();
    EXPECT_EQ(fallen->art().path(), "Art/Characters/delvi/struck");
    // Half a second after the death the struck picture has given way to the defeated one.
    stepSeconds(0.4);
    EXPECT_EQ(fallen->art().path(), "Art/Characters/delvi/defeat");

    stepSeconds(2);
    // The strip stays with the struck picture while the field has gone on to the defeated one. The
    // pivot is the same as before the fall, so the head doesn't shift, and the next member's place
    // is untouched.
    EXPECT_EQ(figureIn(0)->art().path(), "Art/Characters/delvi/struck");
    EXPECT_THAT(figureIn(0)->object().rect()->pivot(), IsAt(engine::Vec2(0.51f, 0.583f)));
    EXPECT_EQ(figureIn(1)->art().path(), "Art/Characters/ivon/back");
    EXPECT_THAT(figureIn(1)->object().rect()->pivot(), IsAt(engine::Vec2(0.495f, 0.529f)));
}

TEST_F(YorvGameplayPanelTest, TheAbilityAnswersToShiftAndEAndThePauseToEscape) {
    for (const Key key : {Key::E, Key::Shift}) {
        // The use in the first round spends the charge, so each key needs a charged ability of its
        // own.
        chargeAbility();
        forgetPosts();
        press(key);
        EXPECT_EQ(heard("PlayerActivatedAbility"), 1) << engine::enumName(key);
    }

    // Comes last, because it leaves the run paused.
    press(Key::Escape);
    EXPECT_TRUE(run().isPaused());
}

} // namespace
