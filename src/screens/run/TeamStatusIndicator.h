#pragma once

#include "engine/scene/Component.h"
#include "presentation/ContentKey.h"

class CharStatusItemDisplay;
class LocalizedTextContainer;
class PlayerCharacter;
class TweenerAnimationAnimator;

/// The run screen's team strip: who is in play and who has fallen, a word of encouragement, and a warning on
/// a member's last life.
class TeamStatusIndicator : public engine::Component {
public:
    static void describe(engine::Type<TeamStatusIndicator>& type);

    void ResetAll();
    /// The lines fly in only once the run has had a death.
    bool shouldPlayTweens() const;

private:
    void encourage(const PlayerCharacter& member);
    void warnOfLastLife();

    engine::Ref<LocalizedTextContainer> CharacterNameAndEncouragingWord;
    engine::Ref<LocalizedTextContainer> LastChance;
    /// The last of several is never drawn.
    std::vector<TextKey> ListOfEncouragingWordsLocKey;
    /// One for each place in the team.
    std::vector<engine::Ref<CharStatusItemDisplay>> Characters;

    engine::Ref<TweenerAnimationAnimator> animationAnimator;
    int indexForStartPositionReset = 0;
    int indexForLastChanceStartPositionReset = 0;
    int indexForFlyIn = 0;
    int indexForLastChanceFlyIn = 0;
};
