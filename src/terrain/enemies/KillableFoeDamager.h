#pragma once

#include "engine/contacts/ContactListener.h"
#include "engine/scene/Component.h"

/// An area round the player that destroys every foe it touches while it is switched on. The run has one,
/// published as "KFD".
class KillableFoeDamager : public engine::Component, public engine::ContactListener {
public:
    static void Activate() { setActive(true); }
    static void Deactivate() { setActive(false); }

private:
    static void setActive(bool active);

    void onCreate() override;
    void onFirstFrame() override;
    void onContactBegin(engine::CircleCollider& other) override;
};
