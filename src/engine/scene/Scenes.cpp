/*
 * Keeps objects under holder objects and takes them through loading, activation and destruction.
 * Two holders exist from the start, and each loaded scene adds another behind them. Loads and
 * destructions can be queued for `loadRequested` and `destroyRequested`, and remains handed to
 * `bury` stay in memory until `freeBuried`. `active` points at an object that `holders` owns, so
 * it must be moved before that holder goes.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/ObjectBuilder.h"
#include "engine/templates/Templates.h"

#include <stdexcept>

namespace engine {
namespace {

// These must match the order in which the constructor pushes the holders.
constexpr std::size_t keptHolder = 0;
constexpr std::size_t looseHolder = 1;
constexpr std::size_t firstSceneHolder = 2;

} // namespace

Scenes::Scenes() {
    holders.push_back(ObjectBuilder::makeHolder(true));
    holders.push_back(ObjectBuilder::makeHolder(true));
    active = holders[looseHolder].get();
}

void Scenes::load(std::string_view name, LoadMode mode) {
    requests.push_back({std::string(name), mode});
}

bool Scenes::loadNow(std::string_view name, LoadMode mode) {
    // Read before anything is unloaded, so a scene that cannot be loaded leaves the present ones
    // untouched.
    const Object* original = loadTemplate(fmt::format("Scenes/{}", name));
    if (!original) {
        return false;
    }
    if (mode == LoadMode::Single) {
        unloadScenes();
    }

    // Not live while it is being filled, so components wait for `comeAlive`, when the whole scene
    // is in place.
    Object& holder = *holders.emplace_back(ObjectBuilder::makeHolder(false));
    holder.setName(name);
    if (mode == LoadMode::Single) {
        active = &holder;
    }
    // The scene is copied whole, for its references' sake, and then unwrapped.
    Object& wrapper = ObjectBuilder::addCopy(holder, *original);
    while (!wrapper.childList.empty()) {
        holder.adopt(wrapper.childList.front()->detach());
    }
    wrapper.destroyNow();
    holder.comeAlive();

    broadcast([name](Component& component) { component.onSceneLoaded(name); });
    log::exceptionsOf("a scene listener", [&] { sceneLoaded.emit(name); });
    return true;
}

bool Scenes::isLoaded(std::string_view name) const {
    return holderNamed(name) != nullptr;
}

bool Scenes::setActiveScene(std::string_view name) {
    Object* holder = holderNamed(name);
    active = holder ? holder : active;
    return holder != nullptr;
}

void Scenes::keepAcrossLoads(Object& object) {
    object.setParent(holders[keptHolder].get());
}

Object* Scenes::findNamed(std::string_view name, Search search) const {
    Object* found = nullptr;
    // The walk has no early exit, so `found` is kept once set and the first match wins.
    visit([&](Object& object) { found = !found && object.name() == name ? &object : found; }, search);
    return found;
}

Object& Scenes::placeUnder(Object* parent) const {
    if (parent && !parent->isAlive()) {
        throw std::logic_error(fmt::format("the destroyed '{}' cannot be a parent", parent->name()));
    }
    return parent ? *parent : *active;
}

void Scenes::destroyAtFrameEnd(Tracked& objectOrComponent) {
    doomed.emplace_back(objectOrComponent);
}

void Scenes::bury(std::unique_ptr<Tracked> remains) {
    buried.push_back(std::move(remains));
}

void Scenes::broadcast(const std::function<void(Component&)>& callback) const {
    for (Component* component : findAll<Component>()) {
        // Asked at each turn, since an earlier callback may have stopped this component.
        if (component->running) {
            component->guarded([&] { callback(*component); });
        }
    }
}

void Scenes::loadRequested() {
    // The list is emptied first, so a load asked for during these loads waits for the next call.
    for (const Request& request : std::exchange(requests, {})) {
        loadNow(request.name, request.mode);
    }
}

void Scenes::destroyRequested() {
    // By index: one destruction may ask for more.
    for (std::size_t index = 0; index < doomed.size(); ++index) {
        Tracked* target = doomed[index];
        // A null target fails both casts and is skipped.
        if (auto* object = dynamic_cast<Object*>(target)) {
            object->destroyNow();
        } else if (auto* component = dynamic_cast<Component*>(target)) {
            component->removeNow();
        }
    }
    doomed.clear();
}

void Scenes::unloadAll() {
    unloadScenes();
    destroyContents(*holders[keptHolder]);
}

Object* Scenes::holderNamed(std::string_view name) const {
    for (std::size_t index = firstSceneHolder; index < holders.size(); ++index) {
        if (holders[index]->name() == name) {
            return holders[index].get();
        }
    }
    return nullptr;
}

void Scenes::unloadScenes() {
    // Set first, so that objects made without a parent by dying components land in the loose
    // holder, which is emptied last.
    active = holders[looseHolder].get();
    while (holders.size() > firstSceneHolder) {
        destroyContents(*holders.back());
        bury(std::move(holders.back()));
        holders.pop_back();
    }
    destroyContents(*holders[looseHolder]);
}

void Scenes::destroyContents(Object& holder) {
    // Walks a snapshot, since a destruction can change the child list or take a sibling along.
    for (const Ref<Object>& object : holder.childrenSnapshot()) {
        if (object) {
            object->destroyNow();
        }
    }
    // What the dying made in their last moments goes too.
    if (std::ranges::any_of(holder.children(), [](const auto& object) { return !object->dying; })) {
        destroyContents(holder);
    }
}

} // namespace engine
