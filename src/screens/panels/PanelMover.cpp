/*
 * Moves a panel on and off the screen as a small state machine. A request goes through beginMove,
 * which stops whatever is running and raises currentMove; then the screen component is told, a
 * slide or an animator plays, and its finisher leads through finishMove to the completion step.
 * Callbacks may ask for another move, so code that has just called out compares its saved move
 * number with currentMove and gives up when they differ. park and unpark tell the screen too, but
 * skip the animation.
 */
#include "screens/panels/PanelMover.h"

#include "presentation/animator/SimpleAnimator.h"
#include "screens/panels/PanelHelper.h"

using enum PanelMoverState;

namespace {

constexpr float shortestFade = 0.01f;

struct Registry {
    std::vector<engine::Ref<PanelMover>> allPanels;
};

std::vector<engine::Ref<PanelMover>>& allPanels() {
    return engine::service<Registry>().allPanels;
}

/// A screen or a completion that fails must not leave its panel half way, with the input blocked.
void run(const engine::Action& action) {
    try {
        if (action) {
            action();
        }
    } catch (const std::exception& failure) {
        ZDebug::LogError("[PanelMover] A callback of a move failed: {}", failure.what());
    }
}

} // namespace

void PanelMover::describe(engine::Type<PanelMover>& type) {
    type.field("resourcePath", &PanelMover::resourcePath);
    type.field("background", &PanelMover::background);
    type.field("container", &PanelMover::container);
    type.field("useDefaultAnimationSettings", &PanelMover::useDefaultAnimationSettings);
    type.field("panelComesFromAbove", &PanelMover::panelComesFromAbove);
    type.field("fadeInTime", &PanelMover::fadeInTime);
    type.field("fadeOutTime", &PanelMover::fadeOutTime);
    type.field("fadeAlpha", &PanelMover::fadeAlpha);
    type.field("inAnimation", &PanelMover::inAnimation);
    type.field("outAnimation", &PanelMover::outAnimation);
    type.method("movePanelOut", [](PanelMover& mover) { mover.movePanelOut(); });
}

void PanelMover::onCreate() {
    allPanels().emplace_back(this);
}

void PanelMover::onDestroy() {
    std::erase(allPanels(), this);
}

std::vector<std::string> PanelMover::GetOpenPanels() {
    std::vector<std::string> names;
    for (const PanelMover* panel : allPanels()) {
        if (panel->isOpen()) {
            names.push_back(panel->object().name());
        }
    }
    return names;
}

bool PanelMover::isOpen() const {
    return state == onscreen || state == movingOnscreen;
}

bool PanelMover::isClosed() const {
    return state == offscreen || state == movingOffscreen;
}

void PanelMover::movePanelIn(engine::Action completion, bool doNotRegister) {
    // A panel still sliding in counts as open, so this completion runs at once and does not wait
    // for the slide to end.
    if (isOpen()) {
        ZDebug::LogLtBlue("Panel named '{}' is already moving or onscreen", object().name());
        run(completion);
        return;
    }
    // The overtaken completion is held back until the new move is set up. If it asks for a move
    // itself, that request is then the latest one and wins.
    const engine::Action overtaken = beginMove(movingOnscreen, std::move(completion));
    if (!doNotRegister) {
        PanelHelper::registerMovingPanel(*this);
    }
    if (prepareScreen()) {
        setVisible(true);
        object().setAsLastSibling();
        animateIn();
    }
    run(overtaken);
}

void PanelMover::movePanelOut(bool immediate, engine::Action completion) {
    if (immediate || isClosed()) {
        park();
        run(completion);
        return;
    }
    const engine::Action overtaken = beginMove(movingOffscreen, std::move(completion));
    PanelHelper::registerMovingPanel(*this);
    if (tellScreen(&IPanelMethodology::panelWillMoveOut)) {
        animateOut();
    }
    run(overtaken);
}

void PanelMover::park() {
    if (isClosed()) {
        return;
    }
    // Has to be read before beginMove overwrites the state. Only a move in that is cut short is
    // taken off the helper's register here.
    const bool cutsMoveShort = state == movingOnscreen;
    const engine::Action overtaken = beginMove(movingOffscreen, {});
    // park does the last step itself, so a finishMove called from a callback must find nothing
    // left to do.
    moving = false;
    if (tellScreen(&IPanelMethodology::panelWillMoveOut) && tellScreen(&IPanelMethodology::panelDidMoveOut)) {
        state = offscreen;
        setVisible(false);
        if (cutsMoveShort) {
            PanelHelper::deregisterMovingPanel(*this);
        }
    }
    run(overtaken);
}

void PanelMover::unpark() {
    const engine::Action overtaken = beginMove(movingOnscreen, {});
    if (prepareScreen()) {
        finishMove();
    }
    run(overtaken);
}

engine::Action PanelMover::beginMove(PanelMoverState newState, engine::Action completion) {
    stopAnimation();
    runningFade.stop();
    stopRoutines();
    state = newState;
    moving = true;
    // Makes the finishers and checks of earlier moves stale: a finisher made when the number was 4
    // finds 5 and does nothing.
    ++currentMove;
    return std::exchange(moveCompletion, std::move(completion));
}

void PanelMover::stopAnimation() {
    if (SimpleAnimator* animator = std::exchange(runningAnimator, nullptr)) {
        animator->stop();
        PanelHelper::releaseSlide(*animator);
    }
}

bool PanelMover::tellScreen(Notice notice) {
    // If the screen answers panelWillMoveIn with movePanelOut, beginMove raises currentMove during
    // the call and the result is false. Without a screen component the move simply goes on.
    const MoveId move = currentMove;
    if (IPanelMethodology* screen = panelMethodologyComponent()) {
        run([&] { (screen->*notice)(); });
    }
    return move == currentMove;
}

bool PanelMover::prepareScreen() {
    const MoveId move = currentMove;
    setVisible(true);
    if (IPanelMethodology* screen = panelMethodologyComponent(); screen && !panelContext.empty()) {
        // A copy, since the screen may show the panel again and so replace the context.
        run([screen, context = panelContext] { screen->setPanelContext(context); });
    }
    return move == currentMove && tellScreen(&IPanelMethodology::panelWillMoveIn);
}

void PanelMover::animateIn() {
    if (!useDefaultAnimationSettings) {
        if (fadeInTime > shortestFade) {
            runningFade = PanelHelper::fadeIn(background, fadeInTime, fadeAlpha);
        }
        play(inAnimation);
        return;
    }
    runningFade = PanelHelper::fadeIn(background);
    if (container) {
        const auto slide = panelComesFromAbove ? PanelHelper::animateIn : PanelHelper::animateInFromBelow;
        runningAnimator = slide(container, finisher());
    } else {
        finishMove();
    }
}

void PanelMover::animateOut() {
    if (!object().isActive()) {
        finishMove();
        return;
    }
    if (!useDefaultAnimationSettings) {
        if (fadeInTime > shortestFade) {
            runningFade = PanelHelper::fadeOut(background, fadeOutTime, fadeAlpha);
        }
        play(outAnimation);
        return;
    }
    runningFade = PanelHelper::fadeOut(background);
    if (container) {
        const auto slide = panelComesFromAbove ? PanelHelper::animateOut : PanelHelper::animateOutToBelow;
        runningAnimator = slide(container, finisher());
    } else {
        finishMove();
    }
}

void PanelMover::play(SimpleAnimator* animator) {
    if (animator) {
        runningAnimator = animator;
        animator->goForward(finisher());
    } else {
        finishMove();
    }
}

engine::Action PanelMover::finisher() {
    return whileAlive([this, move = currentMove] {
        if (move == currentMove) {
            // The animator has come to its end by itself, so it is cleared first; otherwise
            // finishMove would move it to the end and stop it again.
            runningAnimator = nullptr;
            finishMove();
        }
    });
}

void PanelMover::finishMove() {
    // Clearing the flag first makes the last step run once for each move, even if finishMove is
    // called again from the code below.
    if (!std::exchange(moving, false)) {
        return;
    }
    if (runningAnimator) {
        runningAnimator->moveToEnd();
        stopAnimation();
    }
    if (state == movingOnscreen) {
        panelDidCompleteMoveIn();
    } else {
        panelDidCompleteMoveOut();
    }
}

void PanelMover::panelDidCompleteMoveIn() {
    // Taken out before the screen is told, since a new move begun in panelDidMoveIn would
    // otherwise carry this completion off as overtaken.
    const engine::Action completion = std::exchange(moveCompletion, nullptr);
    state = onscreen;
    tellScreen(&IPanelMethodology::panelDidMoveIn);
    run(completion);
    // A callback may have started another move, and that one still needs its place on the
    // register.
    if (!moving) {
        PanelHelper::deregisterMovingPanel(*this);
    }
}

void PanelMover::panelDidCompleteMoveOut() {
    const MoveId move = currentMove;
    // Here the completion runs before the screen hears of the end. If it shows the panel again,
    // the move number has changed, so the panel stays visible and keeps its new context.
    run(std::exchange(moveCompletion, nullptr));
    if (move == currentMove && tellScreen(&IPanelMethodology::panelDidMoveOut)) {
        state = offscreen;
        panelContext = {};
        setVisible(false);
    }
    if (!moving) {
        PanelHelper::deregisterMovingPanel(*this);
    }
}
