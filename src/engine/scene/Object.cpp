/*
 * Maintains the scene tree and decides when its components are created, enabled and destroyed. A
 * change of activity first updates the flags down the tree and gathers the components affected,
 * and only then runs callbacks, since these may rearrange the tree. Destruction switches the tree
 * off, announces the end, expires the handles and hands the detached tree over. Each parent owns
 * its children, while `owner` is a plain pointer back up.
 */
#include "engine/scene/Object.h"

#include "engine/scene/ComponentBatch.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Scenes.h"

#include <stdexcept>

namespace engine {

void Object::describe(Type<Object>& type) {
    type.field("name", &Object::objectName);
    type.field("tag", &Object::objectTag);
    type.field("layer", &Object::objectLayer);
    type.field("active", &Object::activeSelf);
    type.field("position", &Object::offset);
    type.field("rotation", &Object::angles);
    type.field("scale", &Object::scale);
    type.shorthand("angle", &Object::setLocalAngle);
    type.method("setActive", &Object::setActive);
    type.method("destroy", &Object::destroy);
}

Object& Object::create(std::string name, Object* parent) {
    Object& object = scenes().placeUnder(parent).adopt(std::unique_ptr<Object>(new Object()));
    object.objectName = std::move(name);
    // A new object starts with `activeInScene` false, so this switches it on if its owner is
    // active.
    object.refreshActivity();
    return object;
}

Object::~Object() = default;

std::string Object::path() const {
    return parent() ? parent()->path() + "/" + objectName : objectName;
}

void Object::setActive(bool active) {
    activeSelf = active;
    refreshActivity();
}

void Object::refreshActivity() {
    Batch changed;
    spreadActivity(changed);
    changed.runDueCallbacks();
}

void Object::comeAlive() {
    // The holder has no owner, so `spreadActivity` would judge it inactive. Its flag is set
    // directly and the walk starts at its children.
    activeInScene = true;
    Batch changed;
    for (const auto& child : childList) {
        child->spreadActivity(changed);
    }
    changed.runDueCallbacks();
}

void Object::spreadActivity(Batch& changed) {
    const bool active = activeSelf && !dying && owner && owner->activeInScene;
    // The walk can end here, because the children depend on what is above them only through this
    // flag. Activating a child of an inactive parent therefore changes nothing yet.
    if (active == activeInScene) {
        return;
    }
    activeInScene = active;
    changed.add(*this);
    if (!active) {
        for (const auto& component : componentList) {
            // Done during the walk, so the routines of the whole branch are stopped before the
            // first `onDisable` runs.
            component->stopRoutines();
        }
    }
    for (const auto& child : childList) {
        child->spreadActivity(changed);
    }
}

void Object::destroy() {
    scenes().destroyAtFrameEnd(*this);
}

void Object::destroyNow() {
    if (dying || !isAlive()) {
        return;
    }
    // Makes `spreadActivity` find the object inactive whatever its own flag says, so the next line
    // disables the whole tree before the first `onDestroy`. It also turns away a nested call.
    dying = true;
    refreshActivity();

    // Gathered after the `onDisable` calls, so that children they moved away are spared. Inactive
    // objects count too, since their components may have been created earlier.
    Batch doomed;
    visit([&doomed](const Object& object) { doomed.add(object); }, Search::IncludeInactive);
    doomed.forEach([this](Component& component) {
        // An earlier callback may have moved it to safety.
        if (component.object().isInside(*this)) {
            component.announceDestruction();
        }
    });
    // Only after all the `onDestroy` calls, so that each can still reach its neighbours through
    // handles.
    expireTree();
    scenes().bury(detach());
}

void Object::expireTree() {
    expire();
    for (const auto& component : componentList) {
        component->expire();
    }
    for (const auto& child : childList) {
        child->expireTree();
    }
}

void Object::setParent(Object* parent, Keep keep) {
    if (!isAlive()) {
        return;
    }
    Object& newOwner = scenes().placeUnder(parent);
    if (&newOwner == owner) {
        return;
    }
    // An object counts as inside itself, so this also refuses making it its own parent. It throws
    // before anything is detached, which leaves the tree as it was.
    if (newOwner.isInside(*this)) {
        throw std::logic_error(fmt::format("'{}' cannot become its own descendant", path()));
    }
    // Read before `detach`, while the old parents still count.
    const Vec3 oldPosition = position();
    const Vec3 oldRotation = rotation();
    const Vec3 oldScale = worldScale();
    newOwner.adopt(detach());
    if (keep == Keep::World) {
        const Vec3 inherited = newOwner.worldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // Dividing by the inherited scale keeps the size: a world scale of 6 under a parent at
            // 2 becomes a local 3. Under a zero scale no value could do that, so the local one
            // stays.
            scale[axis] = inherited[axis] == 0 ? scale[axis] : oldScale[axis] / inherited[axis];
        }
        setRotation(oldRotation);
        setPosition(oldPosition);
    }
    // Left until the placement is final, so that callbacks run by the move see the object where it
    // belongs.
    refreshActivity();
}

Object& Object::adopt(std::unique_ptr<Object> child) {
    child->owner = this;
    child->markMoved();
    return *childList.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::detach() {
    // Needs an owner. The child is moved out before its slot is erased, as the erase would
    // otherwise delete it.
    const auto place = owner->childList.begin() + siblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    std::exchange(owner, nullptr)->childList.erase(place);
    return self;
}

bool Object::isInside(const Object& ancestor) const {
    return this == &ancestor || (owner && owner->isInside(ancestor));
}

std::vector<Ref<Object>> Object::childrenSnapshot() const {
    std::vector<Ref<Object>> snapshot;
    snapshot.reserve(childList.size());
    for (const auto& child : childList) {
        snapshot.emplace_back(child.get());
    }
    return snapshot;
}

Object* Object::findChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : childList) {
        // The first child with the name decides: if two are called "a" and only the second has a
        // "b", "a/b" gives null.
        if (child->objectName == path.substr(0, slash)) {
            return slash == path.npos ? child.get() : child->findChild(path.substr(slash + 1));
        }
    }
    return nullptr;
}

int Object::siblingIndex() const {
    if (!owner) {
        return 0;
    }
    const auto& siblings = owner->childList;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                            siblings.begin());
}

void Object::setSiblingIndex(int index) {
    if (!owner) {
        return;
    }
    auto& siblings = owner->childList;
    const auto from = siblings.begin() + siblingIndex();
    // Clamping lets `setAsLastSibling` pass the largest `int`.
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < to) {
        // Shifts the siblings between by one and keeps their order: moving A from 0 to 2 in A, B,
        // C, D gives B, C, A, D.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

Component& Object::add(const TypeInfo& type) {
    if (!isAlive()) {
        throw std::logic_error(fmt::format("cannot add a {} to the destroyed '{}'", type.name(), objectName));
    }
    Component& component = attach(type);
    // Creation goes first, as `refreshRunning` starts only created components. On an inactive
    // object neither does anything, and the callbacks come with activation.
    component.createIfDue();
    component.refreshRunning();
    return component;
}

Component& Object::attach(const TypeInfo& type) {
    if (!type.makeComponent) {
        throw std::invalid_argument(fmt::format("{} is not a component that can be added", type.name()));
    }
    Component& component = *componentList.emplace_back(type.makeComponent());
    // Set only after construction, so a component's constructor cannot use `object()` or `type()`;
    // such work belongs in `onCreate`.
    component.host = this;
    component.typeInfo = &type;
    if (&type == &typeOf<Rect>()) {
        rectangle = static_cast<Rect*>(&component);
        // The offset now counts from the rectangle's anchor, so the old placement no longer holds.
        markMoved();
    }
    return component;
}

bool Object::send(std::string_view method, const Value& argument) {
    // Receivers are fixed before the first call, so a component added by one of them does not hear
    // this message.
    Batch receivers;
    receivers.add(*this);
    return receivers.deliver(method, argument);
}

bool Object::sendDown(std::string_view method, const Value& argument) {
    Batch receivers;
    visit([&receivers](const Object& object) { receivers.add(object); });
    return receivers.deliver(method, argument);
}

bool Object::sendUp(std::string_view method, const Value& argument) {
    Batch receivers;
    // Follows `owner` instead of `parent()`, so the walk includes the hidden holder at the top.
    for (const Object* object = this; object; object = object->owner) {
        receivers.add(*object);
    }
    return receivers.deliver(method, argument);
}

} // namespace engine
