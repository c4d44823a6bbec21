/*
 * A button is filled by reset, which reads the level's saved state and shows it as open, for sale
 * or locked, then adds its completion and best score. The price kept in unlockCost links that
 * display to the purchase: tryUnlockLevel charges it, records the unlock, fills the button again
 * and goes on to play the level. Tutorials hear of both stages through notifications that carry
 * the button's row.
 */
#include "screens/map/LevelItemDisplay.h"

#include "backend/PlayFabController.h"
#include "core/notifications/NotificationServer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/sound/SoundController.h"
#include "progression/wallet/WealthController.h"
#include "screens/dialogs/GenericErrorPanel.h"
#include "screens/dialogs/ShopPromptPanel.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "tutorial/TutorialRows.h"
#include "ui_framework/events/UIEventionBox.h"

namespace {

LevelSaveController& levels() {
    return *LevelSaveController::instance();
}

// Parts that a prefab leaves unset are skipped, so callers need not test each one.
void setActive(engine::Object* object, bool active) {
    if (object) {
        object->setActive(active);
    }
}

} // namespace

void LevelItemDisplay::describe(engine::Type<LevelItemDisplay>& type) {
    type.field("cost", &LevelItemDisplay::cost);
    type.field("levelNumber", &LevelItemDisplay::levelNumber);
    type.field("diffculityHolder", &LevelItemDisplay::diffculityHolder);
    type.field("lockedState", &LevelItemDisplay::lockedState);
    type.field("unlockedState", &LevelItemDisplay::unlockedState);
    type.field("lockedButton", &LevelItemDisplay::lockedButton);
    type.field("purchaseButton", &LevelItemDisplay::purchaseButton);
    type.field("purchaseVFXlocation", &LevelItemDisplay::purchaseVFXlocation);
    type.field("costIcon", &LevelItemDisplay::costIcon);
    type.field("lockIcon", &LevelItemDisplay::lockIcon);
    type.field("completeIcon", &LevelItemDisplay::completeIcon);
    type.field("completeColorObject", &LevelItemDisplay::completeColorObject);
    type.field("completeLip", &LevelItemDisplay::completeLip);
    type.field("incompleteLip", &LevelItemDisplay::incompleteLip);
    type.field("bestTag", &LevelItemDisplay::bestTag);
    type.field("bestText", &LevelItemDisplay::bestText);
    type.field("selectButton", &LevelItemDisplay::selectButton);
    type.field("unlockEventionBox", &LevelItemDisplay::unlockEventionBox);
    type.method("playLevelWasPressed", &LevelItemDisplay::playLevelWasPressed);
    type.method("tryUnlockLevel", &LevelItemDisplay::tryUnlockLevel);
    type.method("lockedLevelWasPressed", &LevelItemDisplay::lockedLevelWasPressed);
    type.method("UnlockLevelNow", &LevelItemDisplay::UnlockLevelNow);
    type.method("LockLevelNow", &LevelItemDisplay::LockLevelNow);
}

void LevelItemDisplay::reset(std::string_view levelId, std::string_view themeName) {
    levelPath = levelId;
    const LevelItem* level = levels().GetLevelItem(levelId);
    // A theme that matches no world name in capitals becomes NONE.
    world = engine::enumNamed<WorldType>(text::toUpper(themeName)).value_or(WorldType::NONE);
    if (levelNumber) {
        levelNumber->showNumber(level ? level->levelNum : 0);
    }
    // Cleared before the lock state is worked out, so an open level keeps no price from an earlier
    // fill; setLevelLocked sets it again where needed.
    unlockCost = 0;
    // Without an unlocked state to show, only the path, world, number and zero price are filled
    // in.
    if (!unlockedState) {
        return;
    }

    SetLevelDiffculity(level ? level->difficulty : "");
    if (levels().IsLevelUnlocked(levelId)) {
        setLevelUnlocked(false);
        NotificationServer::postNotification("LevelSelectItemEnabled", tutorialRow());
    } else if (levels().IsLevelCompleted(level ? level->unlockReq : "")) {
        if (!level || level->unlockCost <= 0) {
            // A free level whose requirement is met is opened in the save data as well as on the
            // button, although no one has tapped it.
            levels().SetLevelValue(levelId, "unlocked", true);
            setLevelUnlocked(false);
        } else {
            setLevelLocked(level->unlockCost);
            NotificationServer::postNotification("LevelBuyItemEnabled", tutorialRow());
            // A purchase that succeeds leaves this flag set, so it is cleared here, where a level
            // is put up for sale.
            buying = false;
        }
    } else {
        setLevelLocked(-1);
    }
    showCompletion();
}

void LevelItemDisplay::showCompletion() {
    const bool completed = levels().GetLevelBool(levelPath, "completed");
    setActive(completeIcon, completed);
    setActive(completeLip, completed);
    setActive(completeColorObject, !completed);
    setActive(incompleteLip, !completed);

    const int best = levels().GetLevelInt(levelPath, "highscore");
    // The tag needs both a finished level and a score above zero, so a finished level without a
    // score shows its completion alone.
    setActive(bestTag, completed && best > 0);
    if (bestText && completed && best > 0) {
        bestText->setLocalizationKey("map_best_score", best);
    }
}

void LevelItemDisplay::SetLevelDiffculity(std::string_view level) {
    difficulty = level;
    // Five difficulties share three marks: "medium" gives grade 2, which lights the children at 0
    // and 1 and puts out the rest. An unknown name gives 0 and lights none.
    int grade = 0;
    if (level == "veryeasy" || level == "easy") {
        grade = 1;
    } else if (level == "medium") {
        grade = 2;
    } else if (level == "hard" || level == "veryhard") {
        grade = 3;
    }
    if (!diffculityHolder) {
        return;
    }
    int index = 0;
    for (const engine::Ref<engine::Object>& mark : diffculityHolder->childrenSnapshot()) {
        mark->setActive(index++ < grade);
    }
}

// Only answers and logs a grade, leaving the button as it is. "medium" is at index 2 and gives 3;
// a name that is not in the list gives 0. This scale is separate from the three marks of
// SetLevelDiffculity.
int LevelItemDisplay::SetLevelDiffculityIcon(std::string_view level) const {
    static constexpr std::array<std::string_view, 5> grades{"veryeasy", "easy", "medium", "hard", "veryhard"};
    const auto found = std::ranges::find(grades, level);
    const int grade = found == grades.end() ? 0 : static_cast<int>(found - grades.begin()) + 1;
    const LevelItem* item = levels().GetLevelItem(levelPath);
    ZDebug::Log("level{}diffculity level is{}", item ? item->levelId : "", grade);
    return grade;
}

void LevelItemDisplay::setLevelUnlocked(bool withEffect) {
    setActive(lockedState, false);
    setActive(unlockedState, true);
    if (withEffect && unlockEventionBox) {
        unlockEventionBox->FireEventManuallyAtIndex(0);
    }
}

void LevelItemDisplay::setLevelLocked(int price) {
    setActive(unlockedState, false);
    setActive(lockedState, true);
    // A price of 25 shows "x25" and the purchase button. At -1 the text is empty and the locked
    // button takes its place, and the stored -1 makes tryUnlockLevel refuse.
    const bool forSale = price != -1;
    unlockCost = price;
    if (cost) {
        cost->showText(forSale ? "x" + std::to_string(price) : "");
    }
    setActive(lockedButton ? &lockedButton->object() : nullptr, !forSale);
    setActive(purchaseButton ? &purchaseButton->object() : nullptr, forSale);
}

// Taps

void LevelItemDisplay::playLevelWasPressed() {
    // The level is recorded as last played before the request to start it goes up to the parents.
    levels().UpdateLastLevelPlayed(levelPath);
    object().sendUp("tryStartLevel", levelPath);
    // These events are logged only until the first-time tutorial is completed on this device, and
    // only for two levels, matched in lower case anywhere in the path.
    if (!PlayFabController::FTUECompletedLocally()) {
        if (text::contains(text::toLower(levelPath), "futurelevel03")) {
            MirelayAnalyticsController::LogCustomEvent("FTUE_EVENT_TUTORIAL_CHOOSING_THIRD_LEVEL");
        } else if (text::contains(text::toLower(levelPath), "futurelevel02")) {
            MirelayAnalyticsController::LogCustomEvent("FTUE_EVENT_TUTORIAL_CHOOSING_SECOND_LEVEL");
        }
    }
}

// A tap on a level that is not for sale moves its button and changes no state.
void LevelItemDisplay::lockedLevelWasPressed() {
    if (lockedButton) {
        engine::tween::punchPosition(lockedButton->object(), {.push = {14, 0, 0}, .vibrato = 12}, 0.3)
            .ownedBy(*this);
    }
}

void LevelItemDisplay::tryUnlockLevel() {
    const LevelItem* level = levels().GetLevelItem(levelPath);
    if (unlockCost < 0 || !level) {
        return;
    }
    WealthController& wallet = *WealthController::instance();
    // The shop is offered only while the backend is ready. Otherwise a short balance goes on to
    // useStars, and its refusal brings up the error panel.
    if (wallet.starCount() < unlockCost && PlayFabController::PlayfabIsVeryReady()) {
        ShopPromptPanel::displayShopPrompt(ShopPromptPanel::ResourceType::STARS);
        return;
    }
    if (buying) {
        return;
    }
    // Set before the stars are taken, so that a second tap cannot pay twice; a refused payment
    // clears it again.
    buying = true;

    if (!wallet.useStars(unlockCost)) {
        GenericErrorPanel::showPanel("not_enough_currency_error_ws");
        buying = false;
        return;
    }
    // Filling the button again takes its price away, so the backend is told what was paid before that.
    const int paid = unlockCost;
    setActive(unlockedState, true);
    setActive(lockedState, false);
    if (unlockEventionBox) {
        unlockEventionBox->FireEventManuallyAtIndex(0);
    }
    SoundController::playSoundEvent("UI_LevelUnlock");
    // reset takes the lock state from the save data again, so the unlock has to be recorded before
    // it runs.
    levels().UnlockLockNewLevel(levelPath);
    NotificationServer::postNotification("TutorialLevelBought", levelPath);
    reset(levelPath, level->theme);
    if (const auto backend = PlayFabController::instance()) {
        // The backend's answer is ignored: the stars are spent and the level opened by now, and
        // play starts without waiting.
        backend->CallUnlockLevelFunction(levelPath, "WS", paid, [](bool) {});
    }
    playLevelWasPressed();
}

TutorialLevelRow LevelItemDisplay::tutorialRow() {
    // A button that is not set is passed on as null, while the path and the row itself are always
    // filled in.
    return {.levelPath = levelPath,
            .row = object(),
            .selectButton = selectButton ? engine::Ref<engine::Object>(selectButton->object()) : nullptr,
            .purchaseButton =
                purchaseButton ? engine::Ref<engine::Object>(purchaseButton->object()) : nullptr};
}
