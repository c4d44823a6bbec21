#pragma once

#include "engine/render/Art.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/types/Event.h"
#include "presentation/ContentKey.h"
#include "run/roster/PlayerCharacter.h"
#include "ui_framework/Forward.h"

namespace engine {
class Button;
class Image;
} // namespace engine
class LocalizedTextContainer;

/// One team member on the results of a run: the won or lost pose, the lives, the experience of the run on
/// two bars, the level-up star, and giving the lives back for stars.
///
/// The backend pays the run's experience after the card is filled, so the bar runs again to whatever has
/// arrived whenever the roster is updated.
class CharacterDisplay : public engine::Component {
public:
    /// A member as the results know it.
    struct Member {
        std::string characterId;
        /// As the run began.
        int previousXP = 0;
        /// As saved when the results opened.
        int newXP = 0;
    };

    static void describe(engine::Type<CharacterDisplay>& type);

    void SetActive(bool on);
    void FillCharacter(const Member& member, bool gameWon);
    /// Shows the saved lives again.
    void UpdateHealthStatus();
    /// The restore button: every life back, for stars.
    void ReviveCharacter();

    /// The experience that the bar runs to.
    int shownExperience() const { return data.newXP; }

private:
    void onCreate() override;

    void showLives(int lives);
    void showPose(int lives);
    /// Runs the new bar to the member's experience, and the old one after it.
    void runExperienceBars(float from);
    void experienceDidArrive();
    const CharacterLevel* currentLevel() const;

    engine::Ref<engine::Object> displayObject;
    engine::Ref<engine::Image> characterIcon;
    engine::Ref<LocalizedTextContainer> characterName;
    engine::Ref<LocalizedTextContainer> characterLevel;
    engine::Ref<LocalizedTextContainer> livesText;
    /// Its children are hearts, one for each life that the member's level gives.
    engine::Ref<engine::Object> hearts;
    engine::Art fullHeart;
    engine::Art emptyHeart;
    engine::Ref<LocalizedTextContainer> restoreCostText;
    engine::Ref<engine::Object> levelUpIcon;
    engine::Ref<engine::Button> restoreButton;
    engine::Ref<engine::Image> newFillBar;
    engine::Ref<engine::Image> previousFillBar;
    engine::Ref<UIAnimatable> starAnimation;
    engine::Ref<engine::Image> starImage;
    engine::Art levelingStar;
    engine::Art maxLevelStar;
    engine::Event successfulReviveEffect;
    SoundKey restoreLivesSoundKey;
    SoundKey xpGainSoundKey;
    float newBarSeconds = 1;
    float previousBarSeconds = 0.5f;

    Member data;
    CharacterPtr character;
    bool won = false;
    engine::Tween bars;
};
