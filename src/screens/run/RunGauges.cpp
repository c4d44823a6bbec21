/*
 * Keeps the run's small gauges up to date by polling in each frame. PickupCounter reads one total
 * and touches its text only when that has changed. PowerupTimers holds no state between frames: it
 * deals its dials out afresh to the active powerups and hides those left over.
 */
#include "screens/run/RunGauges.h"

#include "engine/ui/Image.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "run/control/GameplayControl.h"
#include "run/powerups/PowerupController.h"

void PickupCounter::describe(engine::Type<PickupCounter>& type) {
    type.field("pickup", &PickupCounter::pickup);
    type.field("amount", &PickupCounter::amount);
    type.field("hiddenAtZero", &PickupCounter::hiddenAtZero);
    type.field("onGain", &PickupCounter::onGain);
}

int PickupCounter::collected() const {
    const GameplayControl& run = *GameplayControl::instance();
    switch (pickup) {
    case PowerupType::STAR:
        return run.GetCurrStars();
    case PowerupType::TICKET:
        return run.GetCurrTickets();
    // Crystals are the fallback, so a pickup of some other type also shows the crystal count.
    default:
        return run.GetCurrCrystals();
    }
}

void PickupCounter::onFrame() {
    const int count = collected();
    // shownCount starts out empty, which equals no number, so the first frame writes the text even
    // for a count of 0.
    if (count == shownCount) {
        return;
    }
    if (hiddenAtZero) {
        hiddenAtZero->setActive(count > 0);
    }
    amount->showNumber(count);
    // On the first frame value_or compares the count with itself, so a total already there fires
    // no gain. Going from 3 to 5 fires once, and a drop back to 0 fires nothing.
    if (count > shownCount.value_or(count)) {
        onGain.invoke();
    }
    shownCount = count;
}

void PowerupTimers::Dial::describe(engine::Type<Dial>& type) {
    type.field("holder", &Dial::holder);
    type.field("icon", &Dial::icon);
    type.field("ring", &Dial::ring);
}

void PowerupTimers::Badge::describe(engine::Type<Badge>& type) {
    type.field("powerup", &Badge::powerup);
    type.field("art", &Badge::art);
}

void PowerupTimers::describe(engine::Type<PowerupTimers>& type) {
    type.field("dials", &PowerupTimers::dials);
    type.field("badges", &PowerupTimers::badges);
}

void PowerupTimers::onFrame() {
    auto dial = dials.begin();
    for (const auto& [powerup, secondsLeft] : PowerupController::instance()->active()) {
        const auto badge = std::ranges::find(badges, powerup->type, &Badge::powerup);
        // A powerup that fails this test uses up no dial, so the shown ones stay packed from the
        // front. The duration must be above 0 as it divides below: 4 seconds left of 10 fill 0.4
        // of the ring.
        if (dial != dials.end() && badge != badges.end() && !powerup->isInfinite && powerup->duration > 0) {
            dial->holder->setActive(true);
            dial->icon->setArt(badge->art);
            dial->ring->setFillAmount(secondsLeft / powerup->duration);
            ++dial;
        }
    }
    for (; dial != dials.end(); ++dial) {
        dial->holder->setActive(false);
    }
}
