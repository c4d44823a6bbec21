#pragma once

#include "engine/scene/Component.h"
#include "run/roster/PlayerCharacter.h"

namespace engine {
class Image;
}
class TweenerAnimationAnimator;

/// One place in the run's team strip: a member's picture, larger while in play and grey once fallen.
class CharStatusItemDisplay : public engine::Component {
public:
    static void describe(engine::Type<CharStatusItemDisplay>& type);

    /// Draws the member, or an empty place, as the two flags say.
    void reset(const CharacterPtr& character);
    void EnableBWOverlay(bool on);

    bool highlightCharacter = true;
    bool characterDiedInLevel = false;

private:
    engine::Art portraitOf(const PlayerCharacter& character) const;
    void showAbility(const CharacterPtr& character);

    engine::Ref<engine::Image> charIcon;
    /// Paths of art, with "<1>" for the name of the character's template.
    std::string portraitArt;
    std::string fallenPortraitArt;
    engine::Ref<engine::Image> backPanel;
    /// The member's ability, on a badge of its own that a member without one does not wear.
    engine::Ref<engine::Image> abilityIcon;
    engine::Ref<engine::Object> Highlight;
    engine::Ref<TweenerAnimationAnimator> animationAnimator;
    int scaleToIndex = 0;
    int scaleBackIndex = 0;
};
