/*
 * Shows a hint on how to move, after a delay and only while the run and level allow it. ShowPanel
 * makes the one shared panel if needed and passes the request to PanelShow, which starts a timer;
 * when that ends, the conditions are tested again before showHint picks a picture. promptVisible
 * is set from the request on, not from the hint, so onFrame can also withdraw a prompt that is
 * still waiting. HidePanel leads to PanelHide, which stops the timer and puts the panel away.
 */
#include "screens/run/TappingPromptPanel.h"

#include "core/text/Text.h"
#include "engine/tween/Tweens.h"
#include "run/control/GameplayControl.h"
#include "run/player/PlayerCharacterControl.h"
#include "screens/panels/PanelHelper.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "tutorial/TutorialController.h"

namespace {

/// The step that teaches the first hop; the prompt only reminds what it taught.
constexpr std::string_view stepBefore = "newTute01c";
/// From this many members lost, a player has shown that they know how to move.
constexpr int deathsThatEndThePrompt = 3;

struct FirstLevel {
    std::string_view id;
    /// The first row is left to the guided lesson that plays there.
    int fromRow;
};

// The ids are in lower case because ShowingConditions lowers the level's name before it searches
// here.
constexpr FirstLevel firstLevels[] = {
    {"futurelevel01", 15},
    {"futurelevel02", 0},
    {"futurelevel03", 0},
};

struct PromptInstance {
    engine::Ref<TappingPromptPanel> first;
};

PromptInstance& shared() {
    return engine::service<PromptInstance>();
}

} // namespace

void TappingPromptPanel::describe(engine::Type<TappingPromptPanel>& type) {
    type.field("delay", &TappingPromptPanel::delay);
    type.field("tappingObject", &TappingPromptPanel::tappingObject);
    type.field("swipingObject", &TappingPromptPanel::swipingObject);
}

engine::Ref<TappingPromptPanel> TappingPromptPanel::instance() {
    return shared().first;
}

void TappingPromptPanel::ShowPanel() {
    if (!instance()) {
        const PanelMover* panel = PanelHelper::show(resourcePath, {}, true);
        // If no panel could be shown, the shared reference stays empty and a later call tries
        // again.
        if (panel) {
            shared().first = panel->object().get<TappingPromptPanel>();
        }
    }
    if (const engine::Ref<TappingPromptPanel> prompt = instance()) {
        prompt->PanelShow();
    }
}

void TappingPromptPanel::HidePanel() {
    if (const engine::Ref<TappingPromptPanel> prompt = instance()) {
        prompt->PanelHide();
    }
}

void TappingPromptPanel::onCreate() {
    promptVisible = false;
    hideHints();
    // Only one panel may live. A second one destroys itself here and leaves the shared reference
    // with the first.
    if (instance() && instance().get() != this) {
        object().destroy();
        return;
    }
    shared().first = *this;
}

void TappingPromptPanel::onDestroy() {
    // The test keeps a destroyed duplicate from clearing the reference to the panel that is still
    // in use.
    if (shared().first.get() == this) {
        shared().first = nullptr;
    }
}

bool TappingPromptPanel::ShowingConditions() const {
    const auto run = GameplayControl::instance();
    if (!run || run->isPaused() || run->DeathCount >= deathsThatEndThePrompt ||
        !TutorialController::hasCompleted(stepBefore)) {
        return false;
    }
    const std::string level = text::toLower(run->GetCurrLevel());
    const auto* first = std::ranges::find(firstLevels, level, &FirstLevel::id);
    if (first == std::end(firstLevels)) {
        return false;
    }
    const auto levels = LevelSaveController::instance();
    if (!levels || levels->GetLevelBool(level, "completed")) {
        return false;
    }
    // A start row of 0 passes without needing a character. For the first level the character must
    // exist and stand on row 15 or beyond, so row 14 is still refused.
    return first->fromRow <= 0 || (run->character && run->character->currentSliceYIndex >= first->fromRow);
}

void TappingPromptPanel::PanelShow() {
    // A repeated request leaves the running timer alone; restarting it each time would push the
    // hint back.
    if (promptVisible || !ShowingConditions()) {
        return;
    }
    promptVisible = true;
    delayTween.kill();
    delayTween = engine::tween::timer(delay).ownedBy(*this).onComplete(whileAlive([this] {
        // The panel may have been hidden meanwhile, and then it checks nothing in its frames.
        if (ShowingConditions()) {
            showHint();
        } else {
            PanelHide();
        }
    }));
}

void TappingPromptPanel::PanelHide() {
    // Done before the early return below, so no timer outlives a withdrawal.
    delayTween.kill();
    // Asked every frame while the player moves about, so an empty prompt that is already away stays as it is.
    if (!promptVisible && panelIsClosed()) {
        return;
    }
    // A panel that is open without a request is put away only if the conditions fail; while they
    // hold, it is left as it is.
    if (promptVisible || !ShowingConditions()) {
        promptVisible = false;
        PanelHelper::hide(resourcePath);
        hideHints();
    }
}

void TappingPromptPanel::onFrame() {
    if (promptVisible && !ShowingConditions()) {
        HidePanel();
    }
}

void TappingPromptPanel::showHint() {
    // The panel is asked for again because it may have been hidden since ShowPanel first made it.
    PanelHelper::show(resourcePath, {}, true);
    const auto player = PlayerCharacterControl::Instance();
    // Just one of the two hints ends up active. Without a player character it is the tapping one.
    const bool bumped = player && player->recentlyImpactedAWall;
    swipingObject->setActive(bumped);
    tappingObject->setActive(!bumped);
}

void TappingPromptPanel::hideHints() {
    for (const engine::Ref<engine::Object>& hint : {tappingObject, swipingObject}) {
        if (hint) {
            hint->setActive(false);
        }
    }
}

bool TappingPromptPanel::panelIsClosed() const {
    const auto* mover = object().get<PanelMover>();
    // An object without a mover counts as not closed, so PanelHide does not return early for it.
    return mover && mover->isClosed();
}
