/*
 * Places objects relative to a character or another target. CharacterTransformFollower reads the
 * current player directly in each frame. The others share TargetFollower, which refreshes its
 * target in the frame step and moves in the late step, asking the derived class's positionFor
 * where to stand.
 */
#include "presentation/followers/CharacterFollowers.h"

#include "run/player/PlayerCharacterControl.h"

using engine::Vec3;

void CharacterTransformFollower::describe(engine::Type<CharacterTransformFollower>& type) {
    type.field("offset", &CharacterTransformFollower::offset);
}

void CharacterTransformFollower::onFrame() {
    if (const PlayerCharacterControl* player = PlayerCharacterControl::Instance();
        player && player->characterObject) {
        object().setPosition(player->characterObject->position() + offset);
    }
}

void TargetFollower::describe(engine::Type<TargetFollower>& type) {
    type.field("targetTransform", &TargetFollower::targetTransform);
    type.field("characterControl", &TargetFollower::characterControl);
    type.field("disabled", &TargetFollower::disabled);
    type.method("SetDisabled", &TargetFollower::SetDisabled);
    type.method("SetTargetTransform", &TargetFollower::SetTargetTransform);
}

void TargetFollower::onFrame() {
    // While the control has a figure, it replaces a target given through SetTargetTransform.
    // Without one, both the target and the change flag stay as they were.
    if (engine::Object* figure = characterControl ? characterControl->characterObject.get() : nullptr) {
        // Must be compared before the next line overwrites the old target, or a change would never
        // show.
        transformChangedLastFrame = figure != targetTransform.get();
        targetTransform = figure;
    }
}

void TargetFollower::onLateFrame() {
    if (!disabled && targetTransform) {
        object().setPosition(positionFor(targetTransform->position()));
    }
}

void DynamicAxisFollower::describe(engine::Type<DynamicAxisFollower>& type) {
    type.base<TargetFollower>();
    type.field("retainXAxis", &DynamicAxisFollower::retainXAxis);
    type.field("retainYAxis", &DynamicAxisFollower::retainYAxis);
    type.field("retainZAxis", &DynamicAxisFollower::retainZAxis);
}

// A true flag picks the second argument, the object's own coordinate. With only retainXAxis set,
// an object at (1, 2, 3) and a target at (7, 8, 9) give (1, 8, 9).
Vec3 DynamicAxisFollower::positionFor(Vec3 target) const {
    return glm::mix(target, object().position(), glm::bvec3(retainXAxis, retainYAxis, retainZAxis));
}

void RelativeFollower::describe(engine::Type<RelativeFollower>& type) {
    type.base<TargetFollower>();
    type.field("offset", &RelativeFollower::offset);
    type.field("backwardOffset", &RelativeFollower::backwardOffset);
}

// The offset is mirrored in x for a character that faces right: with (1, 0, 0) the follower stands
// at x + 1 by default and at x - 1 for RIGHT. BACKWARD takes x and y from backwardOffset but still
// z from offset. Without a control the plain offset applies.
Vec3 RelativeFollower::positionFor(Vec3 target) const {
    switch (characterControl ? characterControl->GetCurrFacingEnum() : CharacterDirection::NONE) {
    case CharacterDirection::RIGHT:
        return target + Vec3(-offset.x, offset.y, offset.z);
    case CharacterDirection::FORWARD:
        return target + Vec3(0, offset.y, offset.z);
    case CharacterDirection::BACKWARD:
        return target + Vec3(backwardOffset.x, backwardOffset.y, offset.z);
    default:
        return target + offset;
    }
}
