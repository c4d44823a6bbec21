/*
 * Copies object trees in two passes, first objects and components, then their fields, with a
 * CopyMap from each original to its copy shared between them. Trees built this way still need
 * `finish`. `instantiate` calls it last, after the clone has its place and any given position and
 * rotation, so the callbacks meet a complete tree.
 */
#include "engine/scene/ObjectBuilder.h"

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

Object& addClone(const Object& original, Object* parent) {
    Object& copy = ObjectBuilder::addCopy(scenes().placeUnder(parent), original);
    copy.setName(original.name() + "(Clone)");
    return copy;
}

} // namespace

std::unique_ptr<Object> ObjectBuilder::makeHolder(bool live) {
    std::unique_ptr<Object> holder(new Object());
    holder->activeInScene = live;
    return holder;
}

Object& ObjectBuilder::addChild(Object& parent) {
    return parent.adopt(std::unique_ptr<Object>(new Object()));
}

Object& ObjectBuilder::addCopy(Object& parent, const Object& original) {
    // Built aside, since `parent` may lie inside `original`.
    const std::unique_ptr<Object> bench = makeHolder(false);
    CopyMap copies;
    Object& copy = copyShape(*bench, original, copies);
    copyFields(copy, original, copies);
    return parent.adopt(copy.detach());
}

void ObjectBuilder::finish(Object& object) {
    // Sets the flag directly, since `markMoved` stops at an object already marked and would not
    // reach those below it.
    object.visit([](Object& each) { each.moved = true; }, Search::IncludeInactive);
    object.refreshActivity();
}

Object& ObjectBuilder::copyShape(Object& parent, const Object& original, CopyMap& copies) {
    Object& copy = addChild(parent);
    // Entered before any field is copied, so that a field can refer to an object or component that
    // comes later in the tree.
    copies.add(original, copy);
    for (const auto& component : original.componentList) {
        copies.add(*component, copy.attach(component->type()));
    }
    for (const auto& child : original.childList) {
        copyShape(copy, *child, copies);
    }
    return copy;
}

void ObjectBuilder::copyFields(Object& copy, const Object& original, const CopyMap& copies) {
    typeOf<Object>().copyFields(&copy, &original, copies);
    // Pairs by index, which relies on `copyShape` having attached in this same order. The cast to
    // void yields the address of the whole component, not of its Component base.
    for (std::size_t index = 0; index < original.componentList.size(); ++index) {
        const Component* component = original.componentList[index].get();
        component->type().copyFields(dynamic_cast<void*>(copy.componentList[index].get()),
                                     dynamic_cast<const void*>(component), copies);
    }
    for (std::size_t index = 0; index < original.childList.size(); ++index) {
        copyFields(*copy.childList[index], *original.childList[index], copies);
    }
}

Object& instantiate(const Object& original, Object* parent) {
    Object& copy = addClone(original, parent);
    ObjectBuilder::finish(copy);
    return copy;
}

Object& instantiate(const Object& original, Object* parent, Vec3 position, Vec3 rotation) {
    Object& copy = addClone(original, parent);
    // Needs the copy under its parent already, as world values are converted through the owner.
    copy.setPosition(position);
    copy.setRotation(rotation);
    ObjectBuilder::finish(copy);
    return copy;
}

} // namespace engine
