#pragma once

#include "engine/contacts/ContactListener.h"
#include "engine/scene/Component.h"
#include "engine/types/Event.h"

namespace engine {
class ScrollView;
}

/// Raises events when something touches the object's collider.
class CollisionEvent : public engine::Component, public engine::ContactListener {
public:
    enum class Timing { Enter, Stay, Exit };

    struct CollisionEventInfo {
        static void describe(engine::Type<CollisionEventInfo>& type);

        /// Names the entry in the `debug` log.
        std::string info;
        engine::LayerMask targetLayerMask;
        engine::Event eventOnCollision;
        Timing timing = Timing::Enter;
        bool once = false;
        /// From 1 to 10: passes `chance` + 1 times in ten. Any other value never passes.
        int chance = 0;
        float cooldown = 0;
        bool unscaledTime = false;
        bool debug = false;

        bool triggered = false;
        bool coolingDown = false;
    };

    static void describe(engine::Type<CollisionEvent>& type);

private:
    void onContactBegin(engine::CircleCollider& other) override { react(Timing::Enter, other); }
    void onContactStay(engine::CircleCollider& other) override { react(Timing::Stay, other); }
    void onContactEnd(engine::CircleCollider& other) override { react(Timing::Exit, other); }

    void react(Timing timing, const engine::CircleCollider& other);
    void fire(CollisionEventInfo& entry, const engine::Object& other);

    std::vector<CollisionEventInfo> collisionEventInfos;
};

/// Raises events for notifications on the bus, until it is destroyed.
class NotificationObserverEvent : public engine::Component {
public:
    struct ObserverEvent {
        static void describe(engine::Type<ObserverEvent>& type);

        std::string eventName;
        engine::Event eventToCall;
    };

    static void describe(engine::Type<NotificationObserverEvent>& type);

private:
    void onCreate() override;
    void onFirstFrame() override;
    void observe();

    std::vector<ObserverEvent> observerEvents;
    /// Observes from its creation, not from its first frame.
    bool initOnAwake = false;
};

/// Lets an event post a notification on the bus.
class NotificationPosterEvent : public engine::Component {
public:
    struct PosterEvent {
        static void describe(engine::Type<PosterEvent>& type);

        std::string eventName;
    };

    static void describe(engine::Type<NotificationPosterEvent>& type);

    void SendEvent(std::string_view name);
    void SendEventIndexed(int index) { SendEvent(posterEvents.at(index).eventName); }

private:
    std::vector<PosterEvent> posterEvents;
};

/// Raises events as its rectangle scrolls into and out of a scroll view.
class RectTransformVisibilityEvent : public engine::Component {
public:
    static void describe(engine::Type<RectTransformVisibilityEvent>& type);

    engine::Event onVisible;
    engine::Event onInvisible;

private:
    void onCreate() override;
    void onFrame() override;

    /// The nearest one above, when not set.
    engine::Ref<engine::ScrollView> scrollRect;
    bool isVisible = false;
};
