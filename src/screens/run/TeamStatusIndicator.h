#pragma once

#include "engine/scene/Component.h"
#include "presentation/ContentKey.h"
#include "run/roster/PlayerCharacter.h"

class CharStatusItemDisplay;
class LocalizedTextContainer;
class TweenerAnimationAnimator;

/// The run's team strip: who is in play and who has fallen, with a word of cheer for each newcomer.
class TeamStatusIndicator : public engine::Component {
public:
    static void describe(engine::Type<TeamStatusIndicator>& type);

    void ResetAll();
    /// True once the run has had a death.
    static bool shouldPlayTweens();

private:
    void announce(const CharacterPtr& member);

    engine::Ref<LocalizedTextContainer> CharacterNameAndEncouragingWord;
    engine::Ref<LocalizedTextContainer> LastChance;
    /// The last of several is never drawn.
    std::vector<TextKey> ListOfEncouragingWordsLocKey;
    std::vector<engine::Ref<CharStatusItemDisplay>> Characters;

    engine::Ref<TweenerAnimationAnimator> animationAnimator;
    int indexForStartPositionReset = 0;
    int indexForLastChanceStartPositionReset = 0;
    int indexForFlyIn = 0;
    int indexForLastChanceFlyIn = 0;
};
