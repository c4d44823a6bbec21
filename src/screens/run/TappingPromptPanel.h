#pragma once

#include "engine/tween/Tween.h"
#include "screens/panels/PanelScreen.h"

/// Reminds a player who stands still on the first three levels how to move: a tapping hand, or a swiping one
/// right after the character has bumped into something.
///
/// The player character asks for the prompt once it has idled for a while and withdraws it as it moves; the
/// run withdraws it whenever a run is reset or ends. The prompt itself decides, from the level and the run,
/// whether it may show at all. It catches no touches, so that every tap still hops.
class TappingPromptPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/TappingPromptPanel";

    static void describe(engine::Type<TappingPromptPanel>& type);

    /// Makes the panel the first time; the hint follows `delay` seconds later if the prompt may show.
    static void ShowPanel();
    /// Cancels a hint that is still waiting, and takes away one that shows. Nothing before the first show.
    static void HidePanel();
    static engine::Ref<TappingPromptPanel> instance();

    void PanelShow();
    void PanelHide();
    /// Whether the prompt may show now: on one of the first levels while it is not yet completed (past row 14
    /// of the very first), in a run that is not paused and has lost fewer than three members, once the player
    /// has been through the step that teaches the first hop.
    bool ShowingConditions() const;
    bool PromptInvisibleAndShouldShow() const { return !promptVisible && ShowingConditions(); }
    /// Asked for and not yet withdrawn, including the wait before the hint appears.
    bool isPromptVisible() const { return promptVisible; }

private:
    void onCreate() override;
    void onDestroy() override;
    void onFrame() override;

    void showHint();
    void hideHints();
    bool panelIsClosed() const;

    /// Seconds of game time between the request and the hint.
    float delay = 1;
    engine::Ref<engine::Object> tappingObject;
    engine::Ref<engine::Object> swipingObject;

    bool promptVisible = false;
    engine::Tween delayTween;
};
