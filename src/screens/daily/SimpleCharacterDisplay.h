#pragma once

#include "engine/scene/Component.h"
#include "run/roster/PlayerCharacter.h"

namespace engine {
class Image;
}

/// The small picture of one member of a daily team.
class SimpleCharacterDisplay : public engine::Component {
public:
    static void describe(engine::Type<SimpleCharacterDisplay>& type);

    void SetDisplay(const CharacterPtr& theChar);

private:
    engine::Ref<engine::Image> characterIcon;
};
