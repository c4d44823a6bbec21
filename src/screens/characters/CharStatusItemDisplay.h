#pragma once

#include "engine/scene/Component.h"
#include "run/roster/PlayerCharacter.h"

namespace engine {
class Image;
}
class CharacterPositionManager;
class TweenerAnimationAnimator;

/// One place in the run's team strip: a member's figure, larger while in play, and grey in the first frame of
/// its fall once fallen. The strip's `CharacterPositionManager` places each figure in the slot.
class CharStatusItemDisplay : public engine::Component {
public:
    static void describe(engine::Type<CharStatusItemDisplay>& type);

    /// Draws the member, or an empty place, as the two flags say.
    void reset(const CharacterPtr& character);
    void EnableBWOverlay(bool on);

    bool highlightCharacter = true;
    bool characterDiedInLevel = false;

private:
    void onCreate() override;
    void onEnable() override;

    void showFigure(const PlayerCharacter& character);
    void showAbility(const CharacterPtr& character);

    engine::Ref<engine::Image> charIcon;
    engine::Ref<engine::Image> backPanel;
    /// The member's ability, on a badge of its own that a member without one does not wear.
    engine::Ref<engine::Image> abilityIcon;
    engine::Ref<engine::Object> Highlight;
    engine::Ref<TweenerAnimationAnimator> animationAnimator;
    int scaleToIndex = 0;
    int scaleBackIndex = 0;

    /// The icon's own pivot, for a figure that the position manager does not know.
    float originalPivotX = 0.5f;
    float originalPivotY = 0.5f;
    engine::Ref<CharacterPositionManager> characterPositionManager;
};
