#pragma once

#include "core/logging/ZDebug.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Scenes.h"

/// The base of a scene service that exists once: `class Shop : public SingletonBehaviour<Shop>`.
///
/// A service that is its own boot step names `BootableBehaviour` as `Base`.
template <class T, class Base = engine::Component>
class SingletonBehaviour : public Base {
public:
    /// The first `T` created or, once that is gone, the first active one in the scenes. Null without any.
    static engine::Ref<T> instance() {
        engine::Ref<T>& shared = sharedInstance();
        if (!shared) {
            shared = search();
        }
        return shared;
    }

protected:
    /// Runs on creation; an override calls this first. A later instance is neither registered nor destroyed.
    virtual void registerSelf() {
        if (!sharedInstance()) {
            sharedInstance() = static_cast<T*>(this);
        }
    }

    virtual void onDestroyed() {}

    void onCreate() override { registerSelf(); }
    void onDestroy() override { onDestroyed(); }

private:
    // Only `T` itself is one of these.
    SingletonBehaviour() = default;
    friend T;

    struct Registration {
        engine::Ref<T> instance;
    };

    static engine::Ref<T>& sharedInstance() { return engine::service<Registration>().instance; }

    static T* search() {
        const std::string name = engine::fullTypeName(typeid(T));
        ZDebug::Log("[SingletonBehaviour] instance of {} is null, looking for one.", name);
        T* found = engine::scenes().find<T>();
        if (!found) {
            ZDebug::Log("[SingletonBehaviour] Could not locate a {}. Add one to the scene.", name);
        }
        return found;
    }
};
