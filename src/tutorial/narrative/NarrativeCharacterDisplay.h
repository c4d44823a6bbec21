#pragma once

#include "engine/scene/Component.h"
#include "tutorial/TutorialPanel.h"

namespace engine {
class Image;
}

/// One speaker's picture under the dialogue panel, named by the `characterID` of the lines that it speaks,
/// with a picture for each emote.
class NarrativeCharacterDisplay : public engine::Component {
public:
    static void describe(engine::Type<NarrativeCharacterDisplay>& type);

    /// An emote that the picture lacks shows the first one, with a warning.
    void SetCurrentEmote(std::string_view emote);

    std::vector<NarrativeCharImage> emoteImages;

private:
    engine::Ref<engine::Image> _displayImage;
};
