#pragma once

#include "core/logging/ZDebug.h"
#include "core/text/Text.h"
#include "engine/scene/Component.h"

#include <deque>

/// Hands out copies of one template and takes them back for reuse. The copies are siblings of the template.
template <class T>
class TypedObjectPool {
public:
    /// A pool without a template, for a member that is assigned later.
    TypedObjectPool() = default;

    explicit TypedObjectPool(engine::Ref<T> original, int initialSize = 0,
                             bool preInstantiateInitialSize = false)
        : original(original) {
        if (!original) {
            ZDebug::LogError("[TypedObjectPool] template object is null");
            return;
        }
        hideTemplate();
        if (preInstantiateInitialSize) {
            for (int made = 0; made < initialSize; ++made) {
                nextItem();
            }
            reset();
        }
    }

    /// An active item: the one that has waited longest, or a new copy. Null without a template.
    engine::Ref<T> nextItem() { return handOut(std::nullopt); }

    /// Only a new copy is put at `position`; a reused item stays where it was.
    engine::Ref<T> nextItemWithPosition(engine::Vec3 position) { return handOut(position); }

    /// Each item must be returned only once.
    void returnToPool(engine::Ref<T> item) {
        if (!item) {
            return;
        }
        activate(*item, false);
        poolQueue.push_back(item);
        if (const auto place = std::ranges::find(handedOut, item.get(), &engine::Ref<T>::get);
            place != handedOut.end()) {
            handedOut.erase(place);
        }
    }

    /// Takes every item back, so that the last one handed out is the next one reused.
    void reset() {
        while (!handedOut.empty()) {
            const engine::Ref<T> last = handedOut.back();
            handedOut.pop_back();
            if (last) {
                activate(*last, false);
                poolQueue.push_back(last);
            }
        }
        hideTemplate();
    }

    /// In the order handed out. Loop over a copy if the loop takes or returns items.
    const std::vector<engine::Ref<T>>& activeObjects() const { return handedOut; }
    int Count() const { return static_cast<int>(handedOut.size()); }
    engine::Ref<T>& operator[](int index) { return handedOut.at(index); }
    const engine::Ref<T>& operator[](int index) const { return handedOut.at(index); }

    engine::Ref<T> templateObject() const { return original; }
    static void activate(T& item, bool activeState) { item.object().setActive(activeState); }

private:
    engine::Ref<T> handOut(std::optional<engine::Vec3> positionIfNew) {
        engine::Ref<T> item = takeWaiting();
        if (!item) {
            item = makeCopy(positionIfNew);
        }
        if (item) {
            handedOut.push_back(item);
            activate(*item, true);
        }
        return item;
    }

    engine::Ref<T> takeWaiting() {
        engine::Ref<T> item;
        while (!item && !poolQueue.empty()) {
            item = poolQueue.front();
            poolQueue.pop_front();
        }
        return item;
    }

    T* makeCopy(std::optional<engine::Vec3> position) {
        if (!original) {
            ZDebug::LogError("[TypedObjectPool] Failed to Instantiate a new copy of template: ''");
            return nullptr;
        }
        const engine::Object& source = original->object();
        engine::Object& copy = position ? engine::instantiate(source, source.parent(), *position)
                                        : engine::instantiate(source, source.parent());
        copy.setName(text::replace(copy.name(), "(Clone)", std::to_string(count++)));
        return copy.get<T>();
    }

    // The root of a template file never shows, and others who copy it expect it as it was written.
    void hideTemplate() {
        if (original && (original->object().isActive() || original->object().parent())) {
            activate(*original, false);
        }
    }

    engine::Ref<T> original;
    std::vector<engine::Ref<T>> handedOut;
    std::deque<engine::Ref<T>> poolQueue;
    int count = 0;
};
