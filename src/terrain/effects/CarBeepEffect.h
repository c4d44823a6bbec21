#pragma once

#include "engine/contacts/ContactListener.h"
#include "engine/scene/Component.h"
#include "engine/types/Event.h"

/// Lets a road mover beep at whoever is in its way, on the side that it drives towards.
class CarBeepEffect : public engine::Component {
public:
    static void describe(engine::Type<CarBeepEffect>& type);

    void TriggerBeepImage();

private:
    void onEnable() override;
    void showBeeps(bool show);

    engine::Ref<engine::Object> beepLeft;
    engine::Ref<engine::Object> beepRight;
    /// The warning areas, of which only the one in front is active.
    engine::Ref<engine::Object> colliderLeft;
    engine::Ref<engine::Object> colliderRight;
    /// Seconds for which a beep shows.
    float timeBeforeDisable = 0;

    /// -1 towards the left, 1 towards the right, and 0 until it has been on a row.
    int side = 0;
};

/// An area ahead of a mover that raises an event when the player comes into it.
class CarWarningArea : public engine::Component, public engine::ContactListener {
public:
    static void describe(engine::Type<CarWarningArea>& type);

private:
    void onContactBegin(engine::CircleCollider& other) override;

    engine::Event onPlayer;
};
