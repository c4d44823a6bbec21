#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "run/roster/PlayerCharacter.h"

namespace engine {
class Button;
class Image;
} // namespace engine
class LocalizedTextContainer;

/// One of the three places of the player's team on the character screen. Its button takes the member out of
/// the team, and asks the screen above to empty the place ("tryCancelSelectChar", with this display).
class CharConfirmedItemDisplay : public engine::Component {
public:
    static void describe(engine::Type<CharConfirmedItemDisplay>& type);

    /// No character makes it an empty place.
    void reset(const CharacterPtr& character);
    void cancelSelectChar();

    const CharacterPtr& GetChar() const { return charObject; }
    void setTints(std::vector<engine::Color> colours) { tints = std::move(colours); }

private:
    void onEnable() override;

    engine::Ref<engine::Button> theButton;
    engine::Ref<engine::Image> charIcon;
    /// May be absent.
    engine::Ref<engine::Object> highlightEmptyVFX;
    engine::Ref<engine::Image> charBackingImage;
    /// May be absent.
    engine::Ref<LocalizedTextContainer> charName;
    CharacterPtr charObject;
    std::vector<engine::Color> tints;
};
