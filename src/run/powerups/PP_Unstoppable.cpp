/*
 * Runs charges during which the character is invincible, moves faster and hops by itself. OnPickup
 * hands the duration and the hop interval to the shared Charges, starts the clock and slows time
 * briefly. A charge ends through its own timer, or through interrupt when KillRunningPowerups is
 * heard. Overlapping charges add up their speed bonuses, and bonusesHeld counts how many must
 * still be taken back.
 */
#include "run/powerups/PP_Unstoppable.h"

#include "engine/base/Services.h"
#include "engine/particles/ParticleSystem.h"
#include "presentation/animator/SimpleAnimator.h"
#include "run/player/PlayerCharacterControl.h"
#include "run/powerups/PP_UnstoppableClock.h"
#include "terrain/enemies/KillableFoeDamager.h"
#include "ui_framework/PLSR.h"

namespace {

constexpr float hopSpeedBonus = 4;
constexpr float pickupTimeScale = 0.5f;
constexpr float pickupSlowSeconds = 0.1f;

/// The charges under way. They are kept apart from the pickups, which are recycled while a charge still runs.
class Charges {
public:
    void begin(float duration, float stepSeconds) {
        setUnstoppable(true);
        changeHopSpeed(hopSpeedBonus);
        const auto hop = [] { PlayerCharacterControl::Instance()->JumpAtFacingDirection(); };
        const auto end = [this] {
            --bonusesHeld;
            setUnstoppable(false);
            changeHopSpeed(-hopSpeedBonus);
        };
        ++bonusesHeld;
        // Timers that have run out are dropped here, so the list does not grow with every pickup.
        std::erase_if(timers, [](const engine::Tween& timer) { return !timer.isActive(); });
        timers.push_back(PLSR::DoLoop(duration, stepSeconds, hop));
        timers.push_back(PLSR::DoIn(duration, end, 0, false));
    }

    bool active = false;

private:
    // Killed timers never reach end, so its work is done here for all charges at once. With two
    // charges held the speed drops by 4 * 2 = 8, and the exchange sets the count to zero, so a
    // second call returns early.
    void interrupt() {
        if (bonusesHeld == 0) {
            return;
        }
        for (const engine::Tween& timer : timers) {
            timer.kill();
        }
        setUnstoppable(false);
        changeHopSpeed(-hopSpeedBonus * static_cast<float>(std::exchange(bonusesHeld, 0)));
        // The slowdown from a pickup may still be in force.
        engine::time::setScale(1);
        if (const auto clock = PP_UnstoppableClock::find()) {
            clock->Stop();
        }
    }

    void setUnstoppable(bool on) {
        active = on;
        PlayerCharacterControl::Instance()->Invincible = on;
        on ? KillableFoeDamager::Activate() : KillableFoeDamager::Deactivate();
        if (const auto playerVFX = PLSR::GetValue<engine::Ref<engine::ParticleSystem>>("pp_unstop_vfx")) {
            on ? playerVFX->play() : playerVFX->stop();
        }
    }

    static void changeHopSpeed(float change) {
        PlayerCharacterControl::Instance()->moveAnim->forwardSpeed += change;
    }

    int bonusesHeld = 0;
    std::vector<engine::Tween> timers;
    PulsiraRadioSystem::Listener interrupter = PLSR::Listener("KillRunningPowerups", [this] { interrupt(); });
};

} // namespace

void PP_Unstoppable::describe(engine::Type<PP_Unstoppable>& type) {
    type.base<PickablePowerup>();
    type.field("duration", &PP_Unstoppable::duration);
    type.field("autoStepFrequency", &PP_Unstoppable::autoStepFrequency);
}

void PP_Unstoppable::OnPickup() {
    TryGetCurrentTile();
    engine::service<Charges>().begin(duration, autoStepFrequency);
    if (const auto clock = PP_UnstoppableClock::find()) {
        clock->StartOrRestartTimer(duration);
    }
    engine::time::setScale(pickupTimeScale);
    PLSR::DoIn(pickupSlowSeconds, [] { engine::time::setScale(1); }, 0, false);
}

bool PP_Unstoppable::active() {
    return engine::service<Charges>().active;
}
