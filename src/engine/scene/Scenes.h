#pragma once

#include "engine/base/Services.h"
#include "engine/scene/Component.h"

namespace engine {

enum class LoadMode {
    /// Replaces the loaded scenes.
    Single,
    Additive,
};

/// Owns every live object, by the scene it belongs to. A scene named "Boot" is the file "Scenes/Boot.xml".
class Scenes {
public:
    Scenes();

    /// Loads a scene at the start of the next frame, in the order asked.
    void load(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Loads a scene at once. False, with an error logged, when its file cannot be read.
    bool loadNow(std::string_view name, LoadMode mode = LoadMode::Single);
    bool isLoaded(std::string_view name) const;

    /// The scene that takes new objects without a parent; empty before any is loaded.
    const std::string& activeScene() const { return active->name(); }
    /// False when no scene of that name is loaded.
    bool setActiveScene(std::string_view name);

    /// Takes `object` out of its scene, so that it outlives every load.
    void keepAcrossLoads(Object& object);

    /// The first `T` in any scene.
    template <class T>
    T* find(Search search = Search::ActiveOnly) const {
        for (const auto& holder : holders) {
            if (T* found = holder->findInChildren<T>(search)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> findAll(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        visit([&found](const Object& object) { object.collect(found); }, search);
        return found;
    }

    /// The first object of that name in any scene.
    Object* findNamed(std::string_view name, Search search = Search::ActiveOnly) const;

    /// Calls `visitor` for every object, in tree order. It must not change the tree.
    template <class Visitor>
    void visit(const Visitor& visitor, Search search = Search::ActiveOnly) const {
        for (const auto& holder : holders) {
            for (const auto& object : holder->children()) {
                if (object->isReachedBy(search)) {
                    object->visit(visitor, search);
                }
            }
        }
    }

    /// Emitted after a scene's components have been created and enabled.
    Signal<std::string_view> sceneLoaded;

    // For the engine itself

    /// `parent` or, for null, the holder of the active scene. Throws if `parent` has been destroyed.
    Object& placeUnder(Object* parent) const;
    void destroyAtFrameEnd(Tracked& objectOrComponent);
    /// Keeps the memory of something destroyed until the frame ends.
    void bury(std::unique_ptr<Tracked> remains);

    /// Calls every running component.
    void broadcast(const std::function<void(Component&)>& callback) const;

    void loadRequested();
    void destroyRequested();
    void freeBuried() { buried.clear(); }
    void unloadAll();

private:
    struct Request {
        std::string name;
        LoadMode mode;
    };

    Object* holderNamed(std::string_view name) const;
    void unloadScenes();
    static void destroyContents(Object& holder);

    /// The first holds what is kept across loads, the second what is made before any load, the rest a scene
    /// each.
    std::vector<std::unique_ptr<Object>> holders;
    Object* active = nullptr;
    std::vector<Request> requests;
    std::vector<Ref<Tracked>> doomed;
    std::vector<std::unique_ptr<Tracked>> buried;
};

inline Scenes& scenes() {
    return service<Scenes>();
}

} // namespace engine
