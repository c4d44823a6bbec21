/*
 * Shows a beep picture for a set time on the side that a mover drives towards, and raises an event
 * when the player enters a warning area. The row's direction is read on enabling and decides both
 * the active area and the picture.
 */
#include "terrain/effects/CarBeepEffect.h"

#include "core/animation/AnimationHelper.h"
#include "engine/contacts/CircleCollider.h"
#include "terrain/grid/TerrainSlice.h"
#include "terrain/levels/SliceMeta.h"

void CarBeepEffect::describe(engine::Type<CarBeepEffect>& type) {
    type.field("beepLeft", &CarBeepEffect::beepLeft);
    type.field("beepRight", &CarBeepEffect::beepRight);
    type.field("colliderLeft", &CarBeepEffect::colliderLeft);
    type.field("colliderRight", &CarBeepEffect::colliderRight);
    type.field("timeBeforeDisable", &CarBeepEffect::timeBeforeDisable);
    type.method("TriggerBeepImage", &CarBeepEffect::TriggerBeepImage);
}

void CarBeepEffect::onEnable() {
    // A direction of 0 counts as right. Without a row or its meta, `side` keeps its value, and at
    // the initial 0 neither area becomes active.
    if (const auto* slice = object().findInParents<TerrainSlice>(); slice && slice->meta) {
        side = slice->meta->direction >= 0 ? 1 : -1;
    }
    showBeeps(false);
    colliderLeft->setActive(side < 0);
    colliderRight->setActive(side > 0);
}

void CarBeepEffect::TriggerBeepImage() {
    showBeeps(true);
    AnimationHelper::playAfterDelay(this, timeBeforeDisable, [this] { showBeeps(false); });
}

void CarBeepEffect::showBeeps(bool show) {
    beepLeft->setActive(show && side < 0);
    beepRight->setActive(show && side > 0);
}

void CarWarningArea::describe(engine::Type<CarWarningArea>& type) {
    type.field("onPlayer", &CarWarningArea::onPlayer);
}

void CarWarningArea::onContactBegin(engine::CircleCollider& other) {
    if (other.layer() == "Player") {
        onPlayer.invoke();
    }
}
