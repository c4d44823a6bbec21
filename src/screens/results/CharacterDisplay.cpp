/*
 * Fills one member's card and keeps it up to date while it is shown. FillCharacter looks the
 * character up, sets pose, lives and restore button, and starts the experience bars from the old
 * value. Two messages come back to the card later: one refreshes the lives, the other lets the
 * bars run on to newly saved experience. The other methods rely on the character that
 * FillCharacter has set, and the ones reached from outside return early without it. A revive takes
 * the stars first, then restores the lives, and only then redraws the card and tells the restart
 * button.
 */
#include "screens/results/CharacterDisplay.h"

#include "backend/PlayFabController.h"
#include "core/logging/ZDebug.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/sound/SoundController.h"
#include "progression/wallet/WealthController.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/dialogs/GenericErrorPanel.h"
#include "screens/dialogs/ShopPromptPanel.h"
#include "ui_framework/PLSR.h"
#include "ui_framework/animation/UIAnimatable.h"

namespace {

constexpr std::string_view starsCode = "WS";

// The share of the level's cost as a bar amount from 0 to 1. With a cost of 120, 30 gives 0.25 and
// 150 is held at 1; a cost of zero or less gives 0 and avoids the division.
float fraction(int experience, int cost) {
    return cost > 0 ? std::clamp(static_cast<float>(experience) / static_cast<float>(cost), 0.0f, 1.0f) : 0;
}

void setFill(engine::Image* bar, float amount) {
    if (bar) {
        bar->setFillAmount(amount);
    }
}

} // namespace

void CharacterDisplay::describe(engine::Type<CharacterDisplay>& type) {
    type.field("displayObject", &CharacterDisplay::displayObject);
    type.field("characterIcon", &CharacterDisplay::characterIcon);
    type.field("characterName", &CharacterDisplay::characterName);
    type.field("characterLevel", &CharacterDisplay::characterLevel);
    type.field("livesText", &CharacterDisplay::livesText);
    type.field("hearts", &CharacterDisplay::hearts);
    type.field("fullHeart", &CharacterDisplay::fullHeart);
    type.field("emptyHeart", &CharacterDisplay::emptyHeart);
    type.field("restoreCostText", &CharacterDisplay::restoreCostText);
    type.field("levelUpIcon", &CharacterDisplay::levelUpIcon);
    type.field("restoreButton", &CharacterDisplay::restoreButton);
    type.field("newFillBar", &CharacterDisplay::newFillBar);
    type.field("previousFillBar", &CharacterDisplay::previousFillBar);
    type.field("starAnimation", &CharacterDisplay::starAnimation);
    type.field("starImage", &CharacterDisplay::starImage);
    type.field("levelingStar", &CharacterDisplay::levelingStar);
    type.field("maxLevelStar", &CharacterDisplay::maxLevelStar);
    type.field("successfulReviveEffect", &CharacterDisplay::successfulReviveEffect);
    type.field("restoreLivesSoundKey", &CharacterDisplay::restoreLivesSoundKey);
    type.field("xpGainSoundKey", &CharacterDisplay::xpGainSoundKey);
    type.field("newBarSeconds", &CharacterDisplay::newBarSeconds);
    type.field("previousBarSeconds", &CharacterDisplay::previousBarSeconds);
    type.method("ReviveCharacter", &CharacterDisplay::ReviveCharacter);
    type.method("UpdateHealthStatus", &CharacterDisplay::UpdateHealthStatus);
}

void CharacterDisplay::onCreate() {
    PLSR::Listener(*this, "UpdateCharacterEndDisplay", &CharacterDisplay::UpdateHealthStatus);
    // Sent when the backend's copy of the roster has been taken in, as after the run's report.
    PLSR::Listener(*this, "UpdateCharacterList", &CharacterDisplay::experienceDidArrive);
}

void CharacterDisplay::SetActive(bool on) {
    displayObject->setActive(on);
}

const CharacterLevel* CharacterDisplay::currentLevel() const {
    return character ? &character->levelAt(CharacterSaveController::instance()->GetCharacterLevel(character))
                     : nullptr;
}

void CharacterDisplay::FillCharacter(const Member& member, bool gameWon) {
    data = member;
    won = gameWon;
    character = CharacterSaveController::instance()->GetCharacterID(member.characterId);
    // Stopped before the lookup, so that the steps of an earlier member's sequence cannot change
    // the star or level on this card.
    bars.kill();
    if (!character) {
        ZDebug::LogError("[CharacterDisplay] There is no character '{}' to show", member.characterId);
        SetActive(false);
        return;
    }
    const CharacterSaveController& roster = *CharacterSaveController::instance();
    const int lives = roster.GetCharacterLives(character);
    showPose(lives);
    showLives(lives);
    if (characterName) {
        characterName->setLocalizationKey(character->nameKey());
    }

    levelUpIcon->setActive(false);
    starImage->setArt(levelingStar);
    // Levels are counted from zero in the save, so level 0 is shown as 1.
    characterLevel->showNumber(roster.GetCharacterLevel(character) + 1);
    characterLevel->object().setActive(true);
    setFill(previousFillBar, fraction(data.previousXP, currentLevel()->xpCost));
    runExperienceBars(fraction(data.previousXP, currentLevel()->xpCost));

    // A negative cost means that the lives cannot be bought back: the text shows 0, the button
    // does not respond, and ReviveCharacter refuses as well. The button itself is visible only for
    // a member without lives.
    const int restoreCost = currentLevel()->restoreCost;
    restoreCostText->showNumber(std::max(restoreCost, 0));
    restoreButton->setInteractable(restoreCost >= 0);
    restoreButton->object().setActive(lives <= 0);
    SetActive(true);
}

void CharacterDisplay::runExperienceBars(float from) {
    const int cost = currentLevel()->xpCost;
    const float target = fraction(data.newXP, cost);
    // Kept apart from the target, which stops at 1 and cannot tell a level-up by itself. With a
    // cost of 100, 80 runs the bar to 0.8 without a star, while 120 runs it to 1 and brings the
    // star afterwards.
    const bool levelsUp = cost > 0 && data.newXP >= cost;
    setFill(newFillBar, from);
    if (target > from && !xpGainSoundKey.empty()) {
        SoundController::playLoopingEvent(xpGainSoundKey, xpGainSoundKey);
    }
    // A missing bar is replaced by a timer of the same length, so the steps after it keep their
    // time. With the default lengths the star comes after 1 + 0.5 seconds either way.
    const auto fill = [target](engine::Image* bar, float seconds) {
        return bar ? engine::tween::property(*bar, &engine::Image::fillAmount, &engine::Image::setFillAmount,
                                             target, seconds)
                   : engine::tween::timer(seconds);
    };
    bars = engine::tween::sequence()
               .append(fill(newFillBar, newBarSeconds))
               .call(whileAlive([this] { SoundController::stopLoopingEvent(xpGainSoundKey, 0.25f); }))
               .append(fill(previousFillBar, previousBarSeconds).ease(engine::Ease::InSine))
               .call(whileAlive([this, levelsUp] {
                   if (!levelsUp) {
                       return;
                   }
                   starImage->setArt(maxLevelStar);
                   levelUpIcon->setActive(true);
                   characterLevel->object().setActive(false);
                   if (starAnimation) {
                       starAnimation->PlayAnimation();
                   }
               }))
               .ownedBy(*this);
}

void CharacterDisplay::experienceDidArrive() {
    if (!character || !displayObject->isActive()) {
        return;
    }
    const int saved = CharacterSaveController::instance()->GetCharacterXP(character);
    // The roster message may come without news for this member, and starting the bars again would
    // then repeat the sound and the star for nothing.
    if (saved == data.newXP) {
        return;
    }
    // The bars go on from wherever they have got to.
    const float shown = newFillBar ? newFillBar->fillAmount() : 0;
    // If the bar has got to 0.3 on its way to 0.5 and the save now says 80 of 100, the new
    // sequence runs from 0.3 to 0.8. The old one has to end first, or both would drive the same
    // bars.
    bars.kill();
    data.newXP = saved;
    runExperienceBars(shown);
}

void CharacterDisplay::showPose(int lives) {
    // A lost run shows the death pose even for a member who still has lives, but only a member
    // without lives is grey.
    characterIcon->setArt(character->picture(lives <= 0 || !won ? "death" : "victory"));
    characterIcon->setGrey(lives <= 0);
}

void CharacterDisplay::showLives(int lives) {
    if (livesText) {
        livesText->showNumber(lives);
    }
    if (!hearts) {
        return;
    }
    const int most = currentLevel()->lives;
    int index = 0;
    // The children's order decides which heart is which. With five children, a level of three
    // lives and two left, the first two are full, the third is empty and the last two are hidden.
    // No hearts are created here, so a level with more lives than children shows only the children
    // there are.
    for (const auto& heart : hearts->children()) {
        heart->setActive(index < most);
        if (auto* picture = heart->get<engine::Image>()) {
            picture->setArt(index < lives ? fullHeart : emptyHeart);
        }
        ++index;
    }
}

void CharacterDisplay::UpdateHealthStatus() {
    if (!character) {
        return;
    }
    const int lives = CharacterSaveController::instance()->GetCharacterLives(character);
    characterIcon->setGrey(lives <= 0);
    characterIcon->setArt(character->picture(lives <= 0 ? "death" : "victory"));
    restoreButton->object().setActive(lives <= 0);
    showLives(lives);
}

void CharacterDisplay::ReviveCharacter() {
    if (!character) {
        return;
    }
    const int cost = currentLevel()->restoreCost;
    if (cost < 0) {
        return;
    }
    WealthController& wallet = *WealthController::instance();
    // Too few stars lead to the shop only while the backend is ready. Otherwise the purchase is
    // tried below, and useStars answering false brings up the error panel instead.
    if (wallet.starCount() < cost && PlayFabController::PlayfabIsVeryReady()) {
        ShopPromptPanel::displayShopPrompt(ShopPromptPanel::ResourceType::STARS);
        return;
    }
    SoundController::playSoundEventWithHaptic("UI_Button_Press_Purchase");
    if (!wallet.useStars(cost)) {
        GenericErrorPanel::showPanel("not_enough_currency_error_ws");
        return;
    }
    // Reached only once the stars are taken. UpdateHealthStatus reads the lives from the save
    // controller, and GameEndMenu checks them again on "RefreshRestartButton", so both have to
    // come after this.
    CharacterSaveController::instance()->RestoreCharacterLives(character);
    PlayFabController::instance()->CallRestoreCharacterFunction(character->id, starsCode, cost, {});

    UpdateHealthStatus();
    successfulReviveEffect.invoke();
    SoundController::playSoundEventWithHaptic(restoreLivesSoundKey);
    PLSR::Send("RefreshRestartButton");
}
