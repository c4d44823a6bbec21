#pragma once

#include "engine/contacts/ContactListener.h"
#include "engine/scene/Component.h"
#include "presentation/ContentKey.h"

/// A piece that gives way under the player.
class CrumbleBlock : public engine::Component, public engine::ContactListener {
public:
    static void describe(engine::Type<CrumbleBlock>& type);

    /// Empties the block's tile. The "triggered" animation calls this at its end.
    void Crumble();

private:
    void onContactBegin(engine::CircleCollider& other) override;

    engine::Ref<engine::Object> crumbleFX;
    SoundKey crumbleSoundKey;
};
