#pragma once

#include "engine/scene/Component.h"
#include "terrain/WorldType.h"

namespace engine {
class Button;
class Image;
} // namespace engine
class LocalizedTextContainer;

/// One world's card: its title, pictures and lock, a badge for new levels, and the way to its information.
class WorldItemDisplay : public engine::Component {
public:
    static void describe(engine::Type<WorldItemDisplay>& type);

    /// Fills the card. A world without levels hides it.
    void reset();
    void worldSelectPressed();
    void worldInfoPressed();

    WorldType worldType = WorldType::NONE;
    engine::Ref<engine::Button> selectButton;

private:
    engine::Ref<LocalizedTextContainer> worldTitle;
    engine::Ref<LocalizedTextContainer> chapterProgress;
    bool isUnlocked = true;
    engine::Ref<engine::Image> abilityIcon;
    engine::Ref<engine::Image> worldIcon;
    engine::Ref<engine::Image> worldLevel;
    engine::Ref<engine::Object> lockedState;
    engine::Ref<engine::Object> unlockedState;
    engine::Ref<engine::Object> newLevelAlert;
};
