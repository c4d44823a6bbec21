#pragma once

#include "engine/scene/Component.h"
#include "run/roster/PlayerCharacter.h"

namespace engine {
class Image;
}
class LocalizedTextContainer;

/// The card of one team member: picture, name, ability and lives.
///
/// TODO: the cooldown and level-up alerts, buying and restoring lives, the details and swap buttons, and the
/// experience gained in a run.
class ObjectivesCharacterDisplay : public engine::Component {
public:
    static void describe(engine::Type<ObjectivesCharacterDisplay>& type);

    /// No character makes it an empty slot.
    void SetDisplay(const CharacterPtr& character);

private:
    engine::Ref<engine::Image> characterIcon;
    engine::Ref<LocalizedTextContainer> characterName;
    engine::Ref<engine::Image> abilityIcon;
    engine::Ref<engine::Object> limitedHeartIcon;
    engine::Ref<engine::Object> infiniteHeartIcon;
    engine::Ref<LocalizedTextContainer> livesText;
};
