/*
 * Draws one slot of the team strip from a character, which may be null, and two public flags. The
 * flags are read only while `reset` runs, so a caller sets them first and calls `reset` again
 * after changing them. `reset` hands the character to the figure and to the ability badge, and
 * sets the grey of all images last. The figure is placed with the pivot read in `onCreate` and the
 * manager found in `onEnable`, so both have to run before the first `reset`.
 */
#include "screens/characters/CharStatusItemDisplay.h"

#include "core/logging/ZDebug.h"
#include "engine/scene/Rect.h"
#include "engine/ui/Image.h"
#include "presentation/animator/kinds/FrameKinds.h"
#include "presentation/followers/CharacterPositionManager.h"
#include "presentation/tweens/TweenerAnimation.h"
#include "run/abilities/CharacterAbility.h"

void CharStatusItemDisplay::describe(engine::Type<CharStatusItemDisplay>& type) {
    type.field("charIcon", &CharStatusItemDisplay::charIcon);
    type.field("backPanel", &CharStatusItemDisplay::backPanel);
    type.field("abilityIcon", &CharStatusItemDisplay::abilityIcon);
    type.field("Highlight", &CharStatusItemDisplay::Highlight);
    type.field("animationAnimator", &CharStatusItemDisplay::animationAnimator);
    type.field("scaleToIndex", &CharStatusItemDisplay::scaleToIndex);
    type.field("scaleBackIndex", &CharStatusItemDisplay::scaleBackIndex);
}

// Reads the pivot once, before any figure is placed, so that each later placement starts from the
// same two values and not from the icon's current pivot.
void CharStatusItemDisplay::onCreate() {
    const engine::Vec2 pivot = charIcon->object().rect()->pivot();
    originalPivotX = pivot.x;
    originalPivotY = pivot.y;
}

void CharStatusItemDisplay::onEnable() {
    characterPositionManager = object().findInParents<CharacterPositionManager>();
}

void CharStatusItemDisplay::reset(const CharacterPtr& character) {
    // An empty place never counts as fallen, even with the flag set, so it is not greyed. A fallen
    // member with the highlight on keeps `Highlight` but plays the scale-back animation.
    const bool hasFallen = character && characterDiedInLevel;
    Highlight->setActive(highlightCharacter);
    animationAnimator->DoAnimation(highlightCharacter && !hasFallen ? scaleToIndex : scaleBackIndex,
                                   &object());
    charIcon->setEnabled(character != nullptr);
    if (character) {
        ZDebug::Log("CHAR: {}", character->id);
        showFigure(*character);
    }
    showAbility(character);
    EnableBWOverlay(hasFallen);
}

void CharStatusItemDisplay::showAbility(const CharacterPtr& character) {
    if (!abilityIcon) {
        return;
    }
    const auto* ability =
        character && character->prefab ? character->prefab->get<CharacterAbility>() : nullptr;
    const bool shown = ability && ability->icon;
    // The badge is the icon's frame, so both come and go together.
    engine::Object& badge =
        abilityIcon->object().parent() ? *abilityIcon->object().parent() : abilityIcon->object();
    badge.setActive(shown);
    if (shown) {
        abilityIcon->setArt(ability->icon);
    }
}

void CharStatusItemDisplay::EnableBWOverlay(bool on) {
    charIcon->setGrey(on);
    backPanel->setGrey(on);
    if (abilityIcon) {
        abilityIcon->setGrey(on);
    }
}

void CharStatusItemDisplay::showFigure(const PlayerCharacter& character) {
    if (characterDiedInLevel) {
        const engine::Object* fall = character.animation("death");
        // Frame 0 of the "death" animation is preferred; the still "death" picture stands in when
        // there is no such animation or its object carries no frames.
        const auto* frames = fall ? fall->get<SimpleAnimationSVGFrames>() : nullptr;
        charIcon->setArt(frames ? frames->GetSVGFrameByIndex(0) : character.picture("death"));
    } else {
        // The default pose shows the figure's back, so the strip shows the one that faces the player.
        charIcon->setArt(character.picture(PlayerCharacter::facingPose));
    }
    // The first frame of a fall keeps the head where it stood, so one place serves both.
    if (characterPositionManager) {
        characterPositionManager->AdjustCharacterPositions(*charIcon, originalPivotX, originalPivotY,
                                                           character.prefab->name());
    }
}
