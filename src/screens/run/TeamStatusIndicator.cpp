/*
 * Shows how the team stands: who is in play, who has been lost, and a word of encouragement with
 * the name of the next to run. ResetAll rebuilds all of it from the run's death count, which
 * doubles as the team slot of the member in play. It calls encourage and, for a member on the last
 * life, warnOfLastLife; the two share one animator, whose animations are chosen by index.
 */
#include "screens/run/TeamStatusIndicator.h"

#include "engine/base/Random.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/localization/SimplifiedLocControl.h"
#include "presentation/tweens/TweenerAnimation.h"
#include "run/control/GameplayControl.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/characters/CharStatusItemDisplay.h"

void TeamStatusIndicator::describe(engine::Type<TeamStatusIndicator>& type) {
    using Self = TeamStatusIndicator;
    type.field("CharacterNameAndEncouragingWord", &Self::CharacterNameAndEncouragingWord);
    type.field("LastChance", &Self::LastChance);
    type.field("ListOfEncouragingWordsLocKey", &Self::ListOfEncouragingWordsLocKey);
    type.field("Characters", &Self::Characters);
    type.field("animationAnimator", &Self::animationAnimator);
    type.field("indexForStartPositionReset", &Self::indexForStartPositionReset);
    type.field("indexForLastChanceStartPositionReset", &Self::indexForLastChanceStartPositionReset);
    type.field("indexForFlyIn", &Self::indexForFlyIn);
    type.field("indexForLastChanceFlyIn", &Self::indexForLastChanceFlyIn);
}

bool TeamStatusIndicator::shouldPlayTweens() const {
    // With no losses yet, the lines stand in place without flying in.
    return GameplayControl::instance()->DeathCount != 0;
}

void TeamStatusIndicator::ResetAll() {
    const GameplayControl& run = *GameplayControl::instance();
    const auto memberAt = [&team = run.GetPlayerCharacterList()](int slot) {
        // A slot outside the team gives null, so the callers need no range check of their own.
        return slot >= 0 && slot < std::ssize(team) ? team[slot] : nullptr;
    };
    const int inPlay = run.DeathCount;
    // Members are played in team order: after one loss slot 0 is dead and slot 1 is in play. Once
    // a team of three has lost three, slot 3 does not exist, so there is no member and the name
    // line is hidden.
    const CharacterPtr member = memberAt(inPlay);

    // Hidden first, since only warnOfLastLife turns it back on; otherwise the warning for an
    // earlier member would stay.
    LastChance->object().setActive(false);
    CharacterNameAndEncouragingWord->object().setActive(member != nullptr);
    if (member) {
        // This must come before the warning, because encourage also moves the last-chance line
        // back to its start, which would undo a fly-in already begun.
        encourage(*member);
        if (CharacterSaveController::instance()->GetCharacterLives(member) <= 1) {
            warnOfLastLife();
        }
    }

    for (int slot = 0; slot < std::ssize(Characters); ++slot) {
        const CharacterPtr shown = memberAt(slot);
        // An empty slot is neither highlighted nor marked as lost, even when its number is within
        // the death count.
        Characters[slot]->highlightCharacter = shown && slot == inPlay;
        Characters[slot]->characterDiedInLevel = shown && slot < inPlay;
        Characters[slot]->reset(shown);
    }
}

void TeamStatusIndicator::encourage(const PlayerCharacter& member) {
    engine::Object& line = CharacterNameAndEncouragingWord->object();
    animationAnimator->DoAnimation(indexForLastChanceStartPositionReset, &LastChance->object());
    // Both lines go back to their start positions before the fly-in, so each showing begins from
    // the same place.
    animationAnimator->DoAnimation(indexForStartPositionReset, &line);
    if (shouldPlayTweens()) {
        animationAnimator->DoAnimation(indexForFlyIn, &line);
    }
    // The draw runs up to the last index: for four keys the bounds are 0 and 3. The member's
    // localized name is handed over with the chosen key.
    const int drawn = engine::random::range(0, static_cast<int>(ListOfEncouragingWordsLocKey.size()) - 1);
    CharacterNameAndEncouragingWord->setLocalizationKey(ListOfEncouragingWordsLocKey.at(drawn),
                                                        SimplifiedLocControl::localString(member.nameKey()));
}

void TeamStatusIndicator::warnOfLastLife() {
    if (shouldPlayTweens()) {
        animationAnimator->DoAnimation(indexForLastChanceFlyIn, &LastChance->object());
    }
    LastChance->object().setActive(true);
    LastChance->setLocalizationKey("team_status_indicator_last_life");
}
