#pragma once

#include "engine/scene/Component.h"

class SimpleAnimator;

enum class PanelMoverState {
    offscreen,
    onscreen,
    movingOffscreen,
    movingOnscreen,
    /// The panel has never moved.
    unknown,
};

/// Moves the panel on its object in and out, and tells the panel's screen component what is happening.
///
/// The last request decides where the panel ends up, even one made from a callback of an earlier move. The
/// move that it overtakes stops there: the screen hears no more of it, but its completion still runs, once.
class PanelMover : public engine::Component {
public:
    /// What a screen hears from its mover. Most screens derive from `PanelScreen` instead.
    class IPanelMethodology {
    public:
        virtual ~IPanelMethodology() = default;

        virtual void panelWillMoveIn() = 0;
        virtual void panelDidMoveIn() = 0;
        virtual void panelWillMoveOut() = 0;
        virtual void panelDidMoveOut() = 0;
        /// The mover calls neither of these two.
        virtual void panelDidCompleteMoveIn() = 0;
        virtual void panelDidCompleteMoveOut() = 0;
        /// Comes before `panelWillMoveIn`, and only when the panel is shown with a context.
        virtual void setPanelContext(const engine::Value& context) = 0;
    };

    static void describe(engine::Type<PanelMover>& type);

    /// The object names of the open panels, oldest first.
    static std::vector<std::string> GetOpenPanels();

    /// With `doNotRegister` the move does not block input.
    void movePanelIn(engine::Action completion = {}, bool doNotRegister = false);
    void movePanelOut(bool immediate = false, engine::Action completion = {});
    /// Ends the move under way, if there is one, without waiting for its animation.
    void finishMove();

    /// Moves out at once.
    void park();
    /// Moves in at once.
    void unpark();
    void bootstrap() { park(); }
    void setVisible(bool visible) { object().setActive(visible); }

    PanelMoverState panelState() const { return state; }
    /// On screen, or on its way there.
    bool isOpen() const;
    /// Off screen, or on its way there. A panel that has never moved is neither open nor closed.
    bool isClosed() const;

    IPanelMethodology* panelMethodologyComponent() const { return object().get<IPanelMethodology>(); }

    /// Left empty, it becomes the path by which the panel is first shown.
    std::string resourcePath;
    /// For the screen at the next move in.
    engine::Value panelContext;

private:
    using MoveId = unsigned;
    using Notice = void (IPanelMethodology::*)();

    void onCreate() override;
    void onDestroy() override;

    /// Stops the move under way, and answers its completion for the caller to run.
    [[nodiscard]] engine::Action beginMove(PanelMoverState newState, engine::Action completion);
    void stopAnimation();
    /// False when the screen has answered with a new request, which ends the caller's move.
    bool tellScreen(Notice notice);
    bool prepareScreen();

    void animateIn();
    void animateOut();
    void play(SimpleAnimator* animator);
    engine::Action finisher();
    void panelDidCompleteMoveIn();
    void panelDidCompleteMoveOut();

    /// Holds the image that fades behind the panel.
    engine::Ref<engine::Object> background;
    /// The part that slides. Its origin comes to rest in the middle of the screen.
    engine::Ref<engine::Object> container;
    bool useDefaultAnimationSettings = true;
    bool panelComesFromAbove = true;

    // For a panel without the default settings. A fade-in time of 0.01 or less switches both fades off.
    float fadeInTime = 0.95f;
    float fadeOutTime = 0.35f;
    float fadeAlpha = 0.65f;
    engine::Ref<SimpleAnimator> inAnimation;
    engine::Ref<SimpleAnimator> outAnimation;

    PanelMoverState state = PanelMoverState::unknown;
    MoveId currentMove = 0;
    /// The move under way has not reached its last step yet.
    bool moving = false;
    engine::Action moveCompletion;
    engine::RoutineHandle runningFade;
    engine::Ref<SimpleAnimator> runningAnimator;
};
