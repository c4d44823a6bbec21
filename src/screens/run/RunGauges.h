#pragma once

#include "engine/render/Art.h"
#include "engine/scene/Component.h"
#include "engine/types/Event.h"
#include "run/powerups/PowerupData.h"

namespace engine {
class Image;
}
class LocalizedTextContainer;

/// Shows how many crystals, stars or tickets the run has collected.
class PickupCounter : public engine::Component {
public:
    static void describe(engine::Type<PickupCounter>& type);

private:
    void onFrame() override;
    int collected() const;

    /// `CRYSTAL`, `STAR` or `TICKET`.
    PowerupType pickup = PowerupType::CRYSTAL;
    engine::Ref<LocalizedTextContainer> amount;
    /// If set, it is active only once there is something to count.
    engine::Ref<engine::Object> hiddenAtZero;
    engine::Event onGain;

    std::optional<int> shownCount;
};

/// Shows a dial for each active powerup that will run out, the oldest first.
class PowerupTimers : public engine::Component {
public:
    struct Dial {
        static void describe(engine::Type<Dial>& type);

        engine::Ref<engine::Object> holder;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Image> ring;
    };

    struct Badge {
        static void describe(engine::Type<Badge>& type);

        PowerupType powerup = PowerupType::NONE;
        engine::Art art;
    };

    static void describe(engine::Type<PowerupTimers>& type);

private:
    void onFrame() override;

    std::vector<Dial> dials;
    /// A kind without one gets no dial.
    std::vector<Badge> badges;
};
