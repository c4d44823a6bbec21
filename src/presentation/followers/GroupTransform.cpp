/*
 * Makes the members of each group copy the first member's place, rotation and scale, plus offsets
 * of their own. In every frame a group's flag picks one of its two lists, and followFirst runs
 * through that list with the matching follow method.
 */
#include "presentation/followers/GroupTransform.h"

#include "engine/scene/Rect.h"

namespace {

// Composes the two rotations instead of adding their angles, since angles about different axes do
// not simply add up.
engine::Vec3 combined(engine::Vec3 leaderAngles, engine::Vec3 offsetAngles) {
    return (engine::Affine::rotation(leaderAngles) * engine::Affine::rotation(offsetAngles)).angles();
}

// The target argument names the field that holds a member's object, so one function serves both
// kinds of member. With an empty list or an unset first target the group stays still, while a
// later member without a target is merely skipped.
template <class Member, class Target>
void followFirst(const std::vector<Member>& members, engine::Ref<Target> Member::* target) {
    const Target* leader = members.empty() ? nullptr : (members.front().*target).get();
    // The loop includes the leader, which thus follows itself. That is why its offsets must be
    // zero: an x offset of 1 would move it, and the group with it, by 1 more in each frame.
    for (const Member& member : members) {
        if (leader && member.*target) {
            member.follow(*leader);
        }
    }
}

} // namespace

void GroupTransform::TransformObject::describe(engine::Type<TransformObject>& type) {
    type.field("Transform", &TransformObject::Transform);
    type.field("offsetPosition", &TransformObject::offsetPosition);
    type.field("offsetRotation", &TransformObject::offsetRotation);
    type.field("offsetScale", &TransformObject::offsetScale);
}

// The position offset is added along the world's axes and does not turn with the leader. Scale is
// local and added, not multiplied: a leader at 1.5 and an offset of 0.5 give 2.
void GroupTransform::TransformObject::follow(const engine::Object& leader) const {
    Transform->setPosition(leader.position() + offsetPosition);
    Transform->setRotation(combined(leader.rotation(), offsetRotation));
    Transform->setLocalScale(leader.localScale() + offsetScale);
}

void GroupTransform::RectTransformObject::describe(engine::Type<RectTransformObject>& type) {
    type.field("RectTransform", &RectTransformObject::RectTransform);
    type.field("offsetPosition", &RectTransformObject::offsetPosition);
    type.field("offsetSize", &RectTransformObject::offsetSize);
    type.field("offsetRotation", &RectTransformObject::offsetRotation);
    type.field("offsetScale", &RectTransformObject::offsetScale);
}

// All these values are relative to anchors or parents, so members under unlike parents match the
// leader in numbers but not necessarily on screen.
void GroupTransform::RectTransformObject::follow(const engine::Rect& leader) const {
    RectTransform->setAnchoredPosition(leader.anchoredPosition() + offsetPosition);
    RectTransform->setSizeDelta(leader.sizeDelta() + offsetSize);
    RectTransform->object().setLocalRotation(combined(leader.object().localRotation(), offsetRotation));
    // The offset has no z, so the leader's z scale is taken as it is.
    RectTransform->object().setLocalScale(leader.object().localScale() + engine::Vec3(offsetScale, 0));
}

void GroupTransform::Group::describe(engine::Type<Group>& type) {
    type.field("label", &Group::label);
    type.field("rectTransform", &Group::rectTransform);
    type.field("transforms", &Group::transforms);
    type.field("rectTransforms", &Group::rectTransforms);
}

void GroupTransform::describe(engine::Type<GroupTransform>& type) {
    type.field("groups", &GroupTransform::groups);
}

void GroupTransform::onFrame() {
    for (const Group& group : groups) {
        if (group.rectTransform) {
            followFirst(group.rectTransforms, &RectTransformObject::RectTransform);
        } else {
            followFirst(group.transforms, &TransformObject::Transform);
        }
    }
}
