#pragma once

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

#include <array>

namespace engine {

/// The moments of a frame at which running components are called, in order.
enum class Phase { FixedStep, Frame, Animation, LateFrame, Effects, EndOfFrame };
inline constexpr std::size_t phaseCount = 6;

/// One piece of behaviour or appearance on an object. Subclasses override the callbacks they need.
class Component : public Tracked {
public:
    static void describe(Type<Component>& type);

    Object& object() const { return *host; }
    const TypeInfo& type() const { return *typeInfo; }

    bool isEnabled() const { return enabled; }
    void setEnabled(bool enable);
    bool isActiveAndEnabled() const { return enabled && host->isActive(); }

    /// Destroys this component, but not its object, at the end of the frame.
    void remove();
    void removeNow();

    /// Runs `routine` up to its first wait. It dies for good when the object is deactivated or the component
    /// destroyed; merely disabling the component does not stop it. On an inactive object nothing starts.
    RoutineHandle start(Routine routine);

    /// The same for a lambda that is a routine. Pass it uncalled, so that its captures live as long as it
    /// runs.
    template <std::invocable Lambda>
    RoutineHandle start(Lambda lambda) {
        return start([](Lambda kept) -> Routine { co_await kept(); }(std::move(lambda)));
    }

    void stopRoutines() { ++routineEpoch; }

    /// Calls the described method of that name; false when there is none. An exception is logged.
    bool call(std::string_view method, const Value& argument = {});
    /// Calls it after `seconds` of game time, even if the object is inactive by then.
    void callAfter(float seconds, std::string_view method);
    /// Cancels the delayed calls of `method`, or all of them.
    void cancelCalls(std::string_view method = {});
    bool hasPendingCall(std::string_view method) const;

    /// Makes a callback safe to keep: once this component is gone, calling it does nothing.
    /// Takes a lambda, or a method as in `whileAlive(&Lantern::blowOut)`.
    template <class Callback>
    auto whileAlive(Callback callback) const {
        return engine::whileAlive(*this, std::move(callback));
    }

    template <class Self, class Result, class... Args>
    auto whileAlive(Result (Self::*method)(Args...)) {
        return whileAlive([self = static_cast<Self*>(this), method](Args... args) {
            (self->*method)(std::forward<Args>(args)...);
        });
    }

protected:
    Component() = default;

    /// Once, when the object is first active, whether or not the component is enabled.
    virtual void onCreate() {}
    /// Each time the component becomes both active and enabled.
    virtual void onEnable() {}
    /// Once, after the first `onEnable` and before any per-frame callback.
    virtual void onFirstFrame() {}
    virtual void onDisable() {}
    /// Once, if the component was created. Handles to it and to its object are still good here.
    virtual void onDestroy() {}

    /// The game goes to the background.
    virtual void onPause() {}
    virtual void onResume() {}
    /// The game is about to end.
    virtual void onQuitRequest() {}
    virtual void onSceneLoaded(std::string_view /*scene*/) {}

private:
    friend class Engine;
    friend class FrameCallbacks;
    friend class Object;
    friend class RunningRoutine;
    friend class Scenes;

    // Reaching one of these tells the engine that the type does not override it, and so need not be visited.
    // They are private so that an override cannot call them by mistake.
    virtual void onFixedStep();
    virtual void onFrame();
    /// For animators: after routines and tweens.
    virtual void onAnimate();
    virtual void onLateFrame();
    /// For particles and trails: after everything has moved.
    virtual void onEffects();
    virtual void onEndOfFrame();

    void createIfDue();
    void refreshRunning();
    void announceDestruction();

    template <class Callback>
    void guarded(const Callback& callback) {
        try {
            callback();
        } catch (const std::exception& exception) {
            logException(exception);
        }
    }
    void logException(const std::exception& exception) const;

    Object* host = nullptr;
    const TypeInfo* typeInfo = nullptr;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool hadFirstFrame = false;
    bool destroyed = false;
    unsigned routineEpoch = 0;
    /// Where the component stands in each phase's list, or -1.
    std::array<int, phaseCount> phaseSlots{-1, -1, -1, -1, -1, -1};
};

/// Copies the object of `original` and answers the same component of the copy.
template <std::derived_from<Component> T>
T& instantiate(const T& original, Object* parent = nullptr) {
    return *Ref<T>(instantiate(original.object(), parent).template get<T>());
}

} // namespace engine
