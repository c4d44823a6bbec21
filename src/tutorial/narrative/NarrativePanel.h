#pragma once

#include "engine/base/Ref.h"
#include "screens/panels/PanelScreen.h"
#include "tutorial/narrative/NarrativeBlock.h"

class AutoTypeWriter;
class LocalizedTextContainer;
class NarrativeCharacterDisplay;
class NarrativeController;

/// Plays a dialogue line by line over the current screen: the speaker's picture stands left, right or in the
/// middle with the emote of the line, the line types itself out, and the continue button steps on. The skip
/// button ends the dialogue at once.
///
/// When the dialogue is over the caller's completion runs, once; the caller hides the panel, which never
/// hides itself. A dialogue without lines runs its completion at once and shows nothing.
class NarrativePanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/NarrativePanel";
    static constexpr std::array panelGroup{resourcePath};

    static void describe(engine::Type<NarrativePanel>& type);

    /// A dialogue already on screen gives way to this one, and its completion is dropped.
    static void startNarrative(std::string_view narrativeID, engine::Action completion);
    static void hidePanel();

    /// Null until the panel has first been shown.
    static engine::Ref<NarrativePanel> Instance();
    /// The panel is on screen.
    static bool IsShown();
    /// The panel is moving in.
    static bool IsShowing();

    /// Shows the whole of a line that is still typing, or else steps on.
    void continueButtonWasPressed();
    void skipButtonWasPressed();

    void SetPanelMoverState(PanelMoverState state);

    void setPanelContext(const engine::Value& context) override;
    void panelWillMoveIn() override;
    void panelDidMoveIn() override;
    void panelWillMoveOut() override;
    void panelDidMoveOut() override;

private:
    void onCreate() override;
    void onDestroy() override;

    void showLine(const NarrativeLine& line);
    void activateCharacter(std::string_view name, std::string_view align, std::string_view emote);
    void setContinueShown(bool shown);
    /// Brings the screens below back, and runs the completion if it has not run yet.
    void finishNarrative();
    static void showBackground(bool shown);

    engine::Ref<LocalizedTextContainer> contentField;
    engine::Ref<LocalizedTextContainer> characterNameField;
    /// The ribbon that holds the speaker's name, hidden for a line that names nobody.
    engine::Ref<engine::Object> characterNameHolder;
    engine::Ref<engine::Object> theButton;
    engine::Ref<AutoTypeWriter> typeWriter;
    engine::Action completion;
    std::string narrativeID;
    engine::Ref<NarrativeController> narrativeController;
    engine::Ref<engine::Object> characterParent;
    engine::Ref<engine::Object> characterLeftParent;
    engine::Ref<engine::Object> characterRightParent;
    std::vector<engine::Ref<NarrativeCharacterDisplay>> characterDisplays;
    /// Seconds after each line before the continue button is back, so that one press cannot step over two.
    float continueDelay = 0.012f;
    NarrativeBlock theBlock;
    engine::Ref<PanelMover> thisMover;
    /// A line is on screen, and the dialogue has not ended.
    bool setToStart = false;
    bool shown = false;
    bool showing = false;
    engine::RoutineHandle buttonDelay;
};
