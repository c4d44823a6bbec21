/*
 * Runs the screen of a run, from resetting the level behind a black cover to showing the score,
 * the ability and the team. panelWillMoveIn resets the level, panelDidMoveIn starts the run, and
 * runDidStart takes the goal that showScore measures against. The score is polled in onFrame,
 * while abilities, deaths and prompts arrive as notifications registered in onFirstFrame. An
 * ability goes through an optional wait, a charge and a press, which begins the next charge; both
 * routines share the one handle in charging, so that a new ability can stop whichever is running.
 */
#include "screens/run/YorvGameplayPanel.h"

#include "core/notifications/NotificationServer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/behaviours/Pulsate.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "run/abilities/CharacterAbility.h"
#include "run/camera/DarkenScene.h"
#include "run/camera/GameCameraController.h"
#include "run/control/GameplayControl.h"
#include "run/input/MoveNotifications.h"
#include "run/player/PlayerCharacterControl.h"
#include "run/powerups/PowerupController.h"
#include "screens/panels/PanelHelper.h"
#include "screens/run/TeamStatusIndicator.h"
#include "screens/run/TutorialMilestones.h"
#include "terrain/catalogue/LevelItem.h"
#include "tutorial/TutorialController.h"
#include "ui_framework/PLSR.h"

namespace {

GameplayControl& run() {
    return *GameplayControl::instance();
}

} // namespace

void YorvGameplayPanel::describe(engine::Type<YorvGameplayPanel>& type) {
    type.field("score", &YorvGameplayPanel::score);
    type.field("ScorePulsate", &YorvGameplayPanel::ScorePulsate);
    type.field("goalHolder", &YorvGameplayPanel::goalHolder);
    type.field("goalBar", &YorvGameplayPanel::goalBar);
    type.field("goalLabel", &YorvGameplayPanel::goalLabel);
    type.field("abilityContainer", &YorvGameplayPanel::abilityContainer);
    type.field("abilityButton", &YorvGameplayPanel::abilityButton);
    type.field("abilityIcon", &YorvGameplayPanel::abilityIcon);
    type.field("abilityReadyEffect", &YorvGameplayPanel::abilityReadyEffect);
    type.field("abilityBar", &YorvGameplayPanel::abilityBar);
    type.field("chargeBar", &YorvGameplayPanel::chargeBar);
    type.field("teamStatusIndicator", &YorvGameplayPanel::teamStatusIndicator);
    type.field("timeSlowVignette", &YorvGameplayPanel::timeSlowVignette);
    type.field("blackBKG", &YorvGameplayPanel::blackBKG);
    type.field("tapToStart", &YorvGameplayPanel::tapToStart);
    type.method("pauseButtonWasPressed", &YorvGameplayPanel::pauseButtonWasPressed);
    type.method("ActivateCurrAbility", &YorvGameplayPanel::ActivateCurrAbility);
}

void YorvGameplayPanel::showGameplayPanel() {
    PanelHelper::clearToPanels(panelGroup);
}

void YorvGameplayPanel::trackThirdLevelTuteUpToSteps(int steps) {
    TutorialMilestones(TutorialController::hasCompleted).jumpedTo(steps, run().GetCurrLevel());
}

void YorvGameplayPanel::onCreate() {
    run().OnGameStartedWithLevel.listen(whileAlive(&YorvGameplayPanel::runDidStart));
}

void YorvGameplayPanel::onFirstFrame() {
    using Bus = NotificationServer;
    Bus::addObserver(*this, "ShowAbilityButton", &YorvGameplayPanel::toggleAbilityBar);
    Bus::addObserver(*this, "ActivateCurrAbility", &YorvGameplayPanel::ActivateCurrAbility);
    Bus::addObserver(*this, "StartNewTimeScale", &YorvGameplayPanel::ToggleVignetteOn);
    Bus::addObserver(*this, "ResetNewTimeScale", &YorvGameplayPanel::ToggleVignetteOff);
    Bus::addObserver(*this, "PlayerDied", &YorvGameplayPanel::refreshTeamSoon);
    Bus::addObserver(*this, "GameWasContinued", [this] { teamStatusIndicator->ResetAll(); });
    const auto showTapToStart = [this](bool shown) {
        if (tapToStart) {
            tapToStart->setActive(shown);
        }
    };
    Bus::addObserver(*this, "ShowTapToStart", [showTapToStart] { showTapToStart(true); });
    Bus::addObserver(*this, "HideTapToStart", [showTapToStart] { showTapToStart(false); });
    for (const std::string_view move : moves::hops) {
        Bus::addObserver(*this, move, [showTapToStart] { showTapToStart(false); });
    }

    // Decided once, on the first frame. A player who has finished that tutorial by then gets no
    // observer for rows at all.
    if (TutorialMilestones milestones(TutorialController::hasCompleted); milestones.areWanted()) {
        // The handler shares ownership, so the stage outlives this block and carries over from one
        // row to the next, even if the handler is copied.
        const auto kept = std::make_shared<TutorialMilestones>(std::move(milestones));
        Bus::addObserver(*this, "PlayerMovedForward", [kept](const engine::Value& row) {
            kept->rowReached(row.as<int>(), run().GetCurrLevel());
        });
    }
    refreshTeamSoon();
}

// Starting and pausing the run

void YorvGameplayPanel::panelWillMoveIn() {
    blackBKG->setActive(true);
    NotificationServer::postNotification("HideTapToStart");
    // Set both ways: true only in "futurelevel01" before "newTute01c" is completed, and otherwise
    // false, which lifts a block left from an earlier run.
    run().movementPrevented =
        !TutorialController::hasCompleted("newTute01c") && run().GetCurrLevel() == "futurelevel01";
    score->showText("0");
    abilityIcon->setEnabled(false);
    hideActivatedAbility();
    run().resetLevel();
    run().cameraController->ToggleCamera(true);
    PLSR::UIViewControl(menuName, true);
}

void YorvGameplayPanel::panelDidMoveIn() {
    blackBKG->setActive(false);
    run().startGame();
    // Also at once, or the strip would open on the last run's team.
    teamStatusIndicator->ResetAll();
    refreshTeamSoon();
}

void YorvGameplayPanel::runDidStart(const LevelItem* level) {
    ToggleVignetteOff();
    maximumScore = level ? level->goal : 0;
    goalHolder->setActive(maximumScore > 0 && !run().isActiveDailyMission());
    goalLabel->showNumber(maximumScore);
    // The label contains the goal as well as the score, so it must be written again even when the
    // score has not changed.
    shownScore.reset();
}

void YorvGameplayPanel::pauseButtonWasPressed() {
    run().SetPause(true, true, false);
}

// The score

void YorvGameplayPanel::onFrame() {
    // An empty shownScore differs from any number, 0 included, so the first frame after a reset
    // draws the label.
    if (const int rows = run().character->Score; rows != shownScore) {
        showScore(rows);
    }
}

void YorvGameplayPanel::showScore(int rows) {
    shownScore = rows;
    const bool isDaily = run().isActiveDailyMission();
    if (isDaily) {
        score->showText(std::to_string(rows));
    } else {
        score->setLocalizationKey("level_scoreformat", rows, maximumScore);
    }
    // The 1 keeps a goal of 0 from dividing by zero. With a goal of 50, 20 rows fill 0.4 of the
    // bar.
    goalBar->setFillAmount(static_cast<float>(rows) / static_cast<float>(std::max(maximumScore, 1)));

    // The last tenth counts as close: with a goal of 50 the pulse starts at 45 rows. Daily
    // missions never pulse.
    if (!isDaily && maximumScore - 0.1 * maximumScore <= rows) {
        ScorePulsate->startAnimation();
    } else {
        ScorePulsate->stopAnimation();
    }
}

// The ability button

void YorvGameplayPanel::toggleAbilityBar(const engine::Value& ability) {
    // Stopped before the ability is replaced, or the old routine would go on with the new
    // ability's values.
    charging.stop();
    hideActivatedAbility();
    _currAbility = ability.valueOr(engine::Ref<CharacterActivatedAbility>());
    const AbilityData* data = _currAbility ? _currAbility->GetCurrAbility() : nullptr;
    if (!data || !data->isActivatable) {
        return;
    }
    if (_currAbility->waitForInvuln) {
        charging = start(waitForPlayerInvuln());
    } else {
        showAbilityCharge(true);
    }
}

void YorvGameplayPanel::setAbilityReady(bool ready) {
    // It stays enabled, or it would neither look grey nor keep a press from reaching the field as a hop.
    abilityButton->setInteractable(ready);
    abilityReadyEffect->setActive(ready);
}

void YorvGameplayPanel::hideActivatedAbility() {
    abilityContainer->setActive(false);
    setAbilityReady(false);
    abilityBar->setActive(false);
}

void YorvGameplayPanel::showAbilityButton() {
    setAbilityReady(true);
    abilityBar->setActive(false);
}

void YorvGameplayPanel::showAbilityCharge(bool reset) {
    abilityContainer->setActive(true);
    abilityIcon->setArt(_currAbility->icon);
    abilityIcon->setEnabled(true);
    // An ability that starts charged can be pressed straight away, but only when it first appears.
    // After a use reset is false, and the button waits for the full charge.
    setAbilityReady(reset && _currAbility->startsCharged);
    charging.stop();
    charging = start(chargeAbility());
}

engine::Routine YorvGameplayPanel::chargeAbility() {
    // Read once, so a change of the target takes effect with the next charge. A target of 0 skips
    // the loop and the button is ready at once.
    const auto target = static_cast<float>(_currAbility->GetChargeTarget());
    abilityBar->setActive(false);
    for (float timer = 0; timer < target;) {
        // Time does not count while an ability with a duration is still on; one with no duration
        // charges from the first frame. The bar appears with the first counted frame.
        if (!_currAbility->IsAbilityOn() || _currAbility->GetDuration() <= 0) {
            abilityBar->setActive(true);
            // A pause adds 0 but leaves the routine running. With 2.5 of a target of 10 the bar is
            // a quarter full.
            timer += run().isPaused() ? 0 : engine::time::delta();
        }
        chargeBar->setFillAmount(timer / target);
        co_await engine::nextFrame();
        // The ability may have gone while the routine was suspended, and the loop reads it again
        // at its top.
        if (!_currAbility) {
            co_return;
        }
    }
    showAbilityButton();
}

engine::Routine YorvGameplayPanel::waitForPlayerInvuln() {
    // It always waits a frame, so that the handle of the charge that it starts is the one that is kept.
    do {
        co_await engine::nextFrame();
    } while (PowerupController::instance()->IsPowerupActive(run().defaultInvuln));
    if (_currAbility) {
        showAbilityCharge(true);
    }
}

void YorvGameplayPanel::ActivateCurrAbility() {
    // A notification calls this too, without passing through the button, so the button's state is
    // checked here.
    if (_currAbility && abilityButton->isInteractable() && run().playerIsAlive) {
        _currAbility->ActivateAbility();
        showAbilityCharge();
    }
}

// The team strip

void YorvGameplayPanel::refreshTeamSoon() {
    start(ResetTeamStatusIndicator());
}

engine::Routine YorvGameplayPanel::ResetTeamStatusIndicator() {
    co_await engine::seconds(0.5);
    const float darkness = DarkenScene::GetCurrentTintValue();
    ZDebug::Log("{}dark scene value", darkness);
    teamStatusIndicator->ResetAll();
    // Above 0.1 the strip is switched on whatever ResetAll has done with it; otherwise its choice
    // stands.
    if (darkness > 0.1f) {
        teamStatusIndicator->object().setActive(true);
    }
}
