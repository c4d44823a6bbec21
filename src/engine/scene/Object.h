#pragma once

#include "engine/scene/Affine.h"
#include "engine/scene/Layer.h"
#include "engine/types/Type.h"

namespace engine {

class Component;
class Rect;

/// Which placement an object keeps when it gets a new parent.
enum class Keep { World, Local };

/// Whether a search enters inactive objects. The object it starts from always counts.
enum class Search { ActiveOnly, IncludeInactive };

/// A named node of the scene tree: a placement in space, components and children.
///
/// A destroyed object reads as null through every `Ref` at once, but its memory lasts to the end of the
/// frame. So a plain pointer is safe within a frame, and anything kept longer must be a `Ref`.
class Object final : public Tracked {
public:
    static void describe(Type<Object>& type);

    /// Makes an empty, active object under `parent`, or at the top of the active scene.
    static Object& create(std::string name, Object* parent = nullptr);
    ~Object() override;

    const std::string& name() const { return objectName; }
    void setName(std::string_view name) { objectName = name; }
    /// The names from the top of the scene down to this object, joined by "/".
    std::string path() const;
    const std::string& tag() const { return objectTag; }
    Layer layer() const { return objectLayer; }
    void setLayer(Layer layer) { objectLayer = layer; }

    // Life

    /// The object's own flag, whatever its parents say.
    bool isActiveSelf() const { return activeSelf; }
    /// True when the object and all its parents are active in a scene.
    bool isActive() const { return activeInScene; }
    void setActive(bool active);

    /// Destroys the object and its children at the end of the frame.
    void destroy();
    void destroyNow();

    // Tree

    /// Null at the top of a scene.
    Object* parent() const { return owner && owner->owner ? owner : nullptr; }
    /// A null parent means the top of the active scene. The object becomes the last child.
    void setParent(Object* parent, Keep keep = Keep::World);
    bool isInside(const Object& ancestor) const;

    const std::vector<std::unique_ptr<Object>>& children() const { return childList; }
    /// The children as they are now, for a loop that may add, move or destroy some.
    std::vector<Ref<Object>> childrenSnapshot() const;
    /// Follows child names joined by "/"; null when one is missing.
    Object* findChild(std::string_view path) const;

    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(std::numeric_limits<int>::max()); }

    // Placement. Angles are degrees; `angle` is the rotation about z.

    Vec3 localPosition() const;
    void setLocalPosition(Vec3 position);
    Vec3 localRotation() const { return angles; }
    void setLocalRotation(Vec3 rotation);
    void setLocalAngle(float angle) { setLocalRotation({0, 0, angle}); }
    Vec3 localScale() const { return scale; }
    void setLocalScale(Vec3 newScale);

    Vec3 position() const { return localToWorld().origin; }
    void setPosition(Vec3 position);
    Vec3 rotation() const;
    void setRotation(Vec3 rotation);
    /// The product of the scales from here to the top.
    Vec3 worldScale() const;

    const Affine& localToWorld() const;
    Vec3 toWorld(Vec3 local) const { return localToWorld().point(local); }
    Vec3 toLocal(Vec3 world) const;

    /// The object's interface rectangle, if it has one.
    Rect* rect() const { return rectangle; }

    // Components. `T` may be a base class or an interface.

    template <class T>
    T& add() {
        return static_cast<T&>(add(typeOf<T>()));
    }
    Component& add(const TypeInfo& type);

    const std::vector<std::unique_ptr<Component>>& components() const { return componentList; }

    template <class T>
    T* get() const {
        for (const auto& component : componentList) {
            if (T* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    T& getOrAdd() {
        T* existing = get<T>();
        return existing ? *existing : add<T>();
    }

    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> found;
        collect(found);
        return found;
    }

    /// The nearest `T` on this object or above it.
    template <class T>
    T* findInParents() const {
        T* found = get<T>();
        return found || !owner ? found : owner->findInParents<T>();
    }

    /// The first `T` on this object or below it, in tree order.
    template <class T>
    T* findInChildren(Search search = Search::ActiveOnly) const {
        T* found = get<T>();
        for (auto child = childList.begin(); !found && child != childList.end(); ++child) {
            found = (*child)->isReachedBy(search) ? (*child)->template findInChildren<T>(search) : nullptr;
        }
        return found;
    }

    template <class T>
    std::vector<T*> findAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        visit([&found](const Object& object) { object.collect(found); }, search);
        return found;
    }

    /// Calls `visitor` for this object and those below it, in tree order. It must not change the tree.
    template <class Visitor>
    void visit(const Visitor& visitor, Search search = Search::ActiveOnly) const {
        visitor(const_cast<Object&>(*this));
        for (const auto& child : childList) {
            if (child->isReachedBy(search)) {
                child->visit(visitor, search);
            }
        }
    }

    // Messages call the described method of that name on every component of the active objects they reach.
    // Each answers whether anything had such a method; nothing has to.

    bool send(std::string_view method, const Value& argument = {});
    /// To this object and all below it.
    bool sendDown(std::string_view method, const Value& argument = {});
    /// To this object and all above it.
    bool sendUp(std::string_view method, const Value& argument = {});

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class Rect;
    friend class Scenes;
    class Batch;

    Object() = default;

    bool isReachedBy(Search search) const { return activeSelf || search == Search::IncludeInactive; }

    template <class T>
    void collect(std::vector<T*>& found) const {
        for (const auto& component : componentList) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
    }

    Object& adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> detach();
    Component& attach(const TypeInfo& type);
    void refreshActivity();
    /// Activates a scene's holder, and with it the whole scene in one go.
    void comeAlive();
    void spreadActivity(Batch& changed);
    void expireTree();
    void markMoved();

    std::string objectName;
    std::string objectTag;
    Layer objectLayer;
    bool activeSelf = true;
    bool activeInScene = false;
    bool dying = false;
    mutable bool moved = true;

    /// The parent; at the top of a scene or template, the hidden object that holds it.
    Object* owner = nullptr;
    std::vector<std::unique_ptr<Object>> childList;
    std::vector<std::unique_ptr<Component>> componentList;
    Rect* rectangle = nullptr;

    /// From the parent's origin or, with a rectangle, from its anchor.
    Vec3 offset{0};
    Vec3 angles{0};
    Vec3 scale{1};
    mutable Affine worldPlacement;
};

/// Copies `original`, a template or a live object, under `parent` (or at the top of the active scene),
/// keeping its local placement. References within the copied tree point into the copy. The copy is named
/// "Name(Clone)"; if it is active, its components are created and enabled before this returns.
Object& instantiate(const Object& original, Object* parent = nullptr);

/// The same, with the copy put at a world position and rotation before any of its components runs.
Object& instantiate(const Object& original, Object* parent, Vec3 position, Vec3 rotation = Vec3(0));

} // namespace engine
