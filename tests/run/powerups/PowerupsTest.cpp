/*
 * Activates powerups in a started run and checks that what they add to the player is taken off
 * again exactly once, whether they time out, are cut short by the KillRunningPowerups message or
 * are left over when a new run starts. Unstoppable pickups are instantiated from templates that
 * the fixture writes; the other kinds go as shared data to PowerupController. Several tests
 * overlap two effects and read the state between their ends.
 */
#include "engine/templates/Templates.h"
#include "presentation/animator/SimpleAnimator.h"
#include "run/abilities/LastingAbilities.h"
#include "run/player/PlayerCharacterControl.h"
#include "run/powerups/PP_Unstoppable.h"
#include "run/powerups/PowerupController.h"
#include "run/roster/CharacterSaveController.h"
#include "support/RunTest.h"
#include "ui_framework/PLSR.h"

namespace {

class PowerupsTest : public RunTest {
protected:
    PowerupsTest() {
        content.write("Test/Unstoppable.xml",
                      R"(<Object><PP_Unstoppable duration="2" autoStepFrequency="0.25"/></Object>)");
        // It hops once at most, so that the player stays where nothing can hit them when it ends.
        content.write("Test/SlowUnstoppable.xml",
                      R"(<Object><PP_Unstoppable duration="2" autoStepFrequency="60"/></Object>)");
    }

    void SetUp() override {
        RunTest::SetUp();
        // Read before a pickup can raise it, as hopSpeedBonus measures against this speed.
        normalHopSpeed = player().moveAnim->forwardSpeed;
    }

    // Each call makes a new pickup, so two calls give two independent effects; kind must name a
    // template that carries PP_Unstoppable.
    static PP_Unstoppable& unstoppable(std::string_view kind = "Test/Unstoppable") {
        return *engine::instantiate(*engine::Ref<engine::Object>(engine::loadTemplate(kind)))
                    .get<PP_Unstoppable>();
    }

    /// The bonus that unstoppable pickups have added to the player's hop speed.
    float hopSpeedBonus() const { return player().moveAnim->forwardSpeed - normalHopSpeed; }

    static PlayerCharacterControl& player() { return *PlayerCharacterControl::Instance(); }

    static PowerupController::Powerup powerup(PowerupType type, float seconds) {
        auto data = std::make_shared<PowerupData>();
        data->type = type;
        data->duration = seconds;
        return data;
    }

    float normalHopSpeed = 0;
};

TEST_F(PowerupsTest, AnEndedRunStopsEveryUnstoppableAndTakesEachBonusOffOnce) {
    // Hears the end of the run as well, though nobody picked it up.
    unstoppable();
    unstoppable().OnPickup();
    stepSeconds(0.5);
    unstoppable().OnPickup();
    stepSeconds(0.5);
    // Each pickup adds 4, and both are still running: they would end at 2 s and 2.5 s, and it is 1
    // s now.
    ASSERT_FLOAT_EQ(hopSpeedBonus(), 8);
    ASSERT_TRUE(player().Invincible);

    PLSR::Send("KillRunningPowerups");
    const int hops = player().Hops;
    // Past the ends of both, and of any hop that they would make.
    stepSeconds(2);

    EXPECT_FLOAT_EQ(hopSpeedBonus(), 0);
    EXPECT_EQ(player().Hops, hops);
    EXPECT_FALSE(player().Invincible);
    EXPECT_FALSE(PP_Unstoppable::active());
    EXPECT_EQ(engine::time::scale(), 1);
}

TEST_F(PowerupsTest, EachUnstoppableTakesItsOwnBonusOffAsItEnds) {
    unstoppable("Test/SlowUnstoppable").OnPickup();
    stepSeconds(1);
    unstoppable("Test/SlowUnstoppable").OnPickup();
    // This is 2.6 s after the first pickup, which ended at 2 s; the second runs until 3 s, so one
    // bonus of 4 is left.
    stepSeconds(1.6);
    EXPECT_FLOAT_EQ(hopSpeedBonus(), 4);
    stepSeconds(1.4);
    EXPECT_FLOAT_EQ(hopSpeedBonus(), 0);

    // Both have taken their bonus off by now, so a message that took it off again would leave the
    // speed below normal.
    PLSR::Send("KillRunningPowerups");
    stepSeconds(1);
    EXPECT_FLOAT_EQ(hopSpeedBonus(), 0);
}

TEST_F(PowerupsTest, EveryCrystalStarAndTicketCountsThoughTheLastIsStillActive) {
    const struct {
        PowerupType type;
        std::string_view notification;
        int (GameplayControl::*collected)() const;
    } currencies[] = {
        {PowerupType::CRYSTAL, "PlayerCollectedCrystal", &GameplayControl::GetCurrCrystals},
        {PowerupType::STAR, "PlayerCollectedStar", &GameplayControl::GetCurrStars},
        {PowerupType::TICKET, "PlayerCollectedTicket", &GameplayControl::GetCurrTickets},
    };
    for (const auto& [type, notification, collected] : currencies) {
        const auto pickup = std::make_shared<PowerupData>();
        pickup->type = type;
        pickup->duration = 5;
        PowerupController::instance()->ActivatePowerup(pickup);
        stepFrames(1);
        // The same data again one frame later, well inside its 5 s: the count must rise although
        // the powerup is already active.
        PowerupController::instance()->ActivatePowerup(pickup);

        EXPECT_EQ((run().*collected)(), 2) << notification;
        EXPECT_EQ(heard(notification), 2);
        EXPECT_TRUE(PowerupController::instance()->IsPowerupActive(pickup)) << notification;
    }
}

TEST_F(PowerupsTest, AShieldThatEndsLeavesTheOneThatOutlastsIt) {
    startRun({CharacterSaveController::instance()->GetCharacterID("maru")});
    PowerupController& powerups = *PowerupController::instance();
    // Maru's first level wades for 4 s.
    auto& wading = *run().GetPlayerCharacterObject()->findInChildren<AbilityWaterWalk>();

    wading.ActivateAbility();
    // The wading runs to 4 s and this pickup to 1 s, so the pickup must not clear the shield when
    // it ends first.
    powerups.ActivatePowerup(powerup(PowerupType::AIR_WALK, 1));
    stepSeconds(1.5);
    EXPECT_EQ(run().GetShieldState(), ShieldState::WATER_WALK) << "a pickup that ends before the wading";
    stepSeconds(3);
    EXPECT_EQ(run().GetShieldState(), ShieldState::NONE);

    powerups.ActivatePowerup(powerup(PowerupType::INVULN, 6));
    // The wading starts last and is the shield that shows, though the pickup is still running. At
    // 4.5 s the wading is over and the pickup has 1.5 s left, so its shield must come back.
    wading.ActivateAbility();
    EXPECT_EQ(run().GetShieldState(), ShieldState::WATER_WALK);
    stepSeconds(4.5);
    EXPECT_EQ(run().GetShieldState(), ShieldState::TOTAL_INVULN) << "a pickup that outlasts the wading";
    stepSeconds(2);
    EXPECT_EQ(run().GetShieldState(), ShieldState::NONE);
}

TEST_F(PowerupsTest, ARunStartsWithNoPowerupLeftFromTheOneBefore) {
    const auto freeze = powerup(PowerupType::TIME_FREEZE, 10);
    const auto invulnerability = powerup(PowerupType::INVULN, 10);
    PowerupController::instance()->ActivatePowerup(freeze);
    PowerupController::instance()->ActivatePowerup(invulnerability);
    stepSeconds(1);

    // Nine of the ten seconds are left on both, so only the start of the new run can have ended
    // them.
    startRun(run().GetPlayerCharacterList());

    EXPECT_TRUE(PowerupController::instance()->active().empty());
    EXPECT_FALSE(run().IsGamePaused());
    EXPECT_EQ(run().GetShieldState(), ShieldState::NONE);
}

} // namespace
