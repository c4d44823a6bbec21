#pragma once

#include "engine/contacts/ContactListener.h"
#include "engine/scene/Component.h"
#include "engine/types/Event.h"

class TerrainTile;

/// The base of the pickups that take over the player's character for a moment. Each works once, until its
/// tile is recycled or the next run starts.
class PickablePowerup : public engine::Component, public engine::ContactListener {
public:
    static void describe(engine::Type<PickablePowerup>& type);

    virtual void OnPickup() { TryGetCurrentTile(); }
    /// The pickup has been placed, or a run has started.
    virtual void Initialized();

    /// For trying a kind out: makes one out of thin air and has it picked up.
    template <std::derived_from<PickablePowerup> Kind>
    static void DebugMechanic() {
        engine::Object::create(engine::typeOf<Kind>().name()).template add<Kind>().OnPickup();
    }

protected:
    void onCreate() override;
    void onEnable() override;
    void onDestroy() override;

    void TryGetCurrentTile();

    engine::Ref<TerrainTile> currentTile;

private:
    void onContactBegin(engine::CircleCollider& other) override;
    void setAvailable(bool available);

    std::vector<engine::Event> postPickEvents;
    engine::Ref<engine::Object> imageObject;
    engine::Ref<engine::CircleCollider> coll;
    engine::ListenerId runStartListener = engine::ListenerId::None;
};
