#pragma once

#include "engine/render/Art.h"
#include "engine/tween/Tween.h"
#include "screens/panels/PanelScreen.h"
#include "tutorial/TutorialDefinition.h"

#include <optional>
#include <span>
#include <string_view>

namespace engine {
class Image;
}
class LocalizedTextContainer;
class TutorialElement;

/// A picture of a character, by the expression that a tutorial or a dialogue names.
struct NarrativeCharImage {
    static void describe(engine::Type<NarrativeCharImage>& type);

    std::string emoteID;
    engine::Art image;
};

/// One of the overlay's three text boxes.
class TutorialDisplay : public engine::Component {
public:
    static void describe(engine::Type<TutorialDisplay>& type);

    /// Without a picture the box keeps the one it had.
    void reset(const TutorialDefinitionPtr& definition, const std::optional<engine::Art>& picture);
    void nextButtonPressed();

private:
    engine::Ref<LocalizedTextContainer> titleText;
    engine::Ref<LocalizedTextContainer> bodyText;
    engine::Ref<engine::Object> nextButton;
    engine::Ref<engine::Image> characterImage;
    TutorialDefinitionPtr _definition;
};

/// The overlay that a completed tutorial step opens: a text box, gesture prompts, and a highlight over the
/// button that the step is about. Closing it runs the step's post action, presses that button for the player,
/// and a frame later posts "TutorialNextClicked", on which the next step of a chain counts.
///
/// One step at a time: a step that completes while another is up or closing opens once the panel has moved
/// out.
class TutorialPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/TutorialPanel";
    static constexpr std::array panelGroup{resourcePath};

    /// What a step does once its overlay has closed.
    enum class PostTuteAction : std::int32_t {
        NONE,
        GOTO_HUB,
        GOTO_CHAR_SELECT,
        GOTO_LEVEL_SELECT,
        GOTO_DAILY_LEVEL,
        GOTO_PLAY_LEVEL,
        GOTO_PLAY_LEVELCHAR,
        GOTO_LEVEL_END,
        HACK_PLAYERLIVES,
        GOTO_QUICKPLAY,
        CLEAR_CHAR_SELECT,
        HACK_PLAYERXP,
        GOTO_SHOP,
    };
    /// By name, ignoring case, or by number.
    static std::optional<PostTuteAction> parsePostAction(std::string_view key);

    static void describe(engine::Type<TutorialPanel>& type);

    static void displayTutorial(const TutorialDefinitionPtr& definition);
    /// Runs the post action of the step shown last.
    static void doPostAction();
    static void doPostAction(const TutorialDefinitionPtr& definition);
    /// Takes the panel away without closing the step: no post action, no press, no "TutorialNextClicked".
    static void HideTutorial();
    static void HackBrisaLivesForTutorial();

    /// Set from the opening of a step until it closes.
    static bool IsDisplayed();
    /// The step shown, or shown last.
    static TutorialDefinitionPtr currentDefinition();
    static engine::Ref<TutorialPanel> instance();

    void setPanelContext(const engine::Value& /*context*/) override {}
    void panelWillMoveIn() override;

    void checkForElements();
    void closeTutorial();
    /// The player has pressed `element`, by a tap or its key. When the step on screen points there, the press
    /// closes the step as a tap on the highlight does, which then presses the element in its turn; the answer
    /// is whether it did.
    static bool takePlayerPress(const TutorialElement& element);
    /// The player has made `move`, a notification of the run's moves. When the card on screen shows the
    /// prompt of that move, the move closes the card as Next does; the answer is whether it did.
    static bool takePlayerMove(std::string_view move);
    void clickCurrElement() { closeTutorial(); }
    void AddCanvas();
    void RemoveCanvas();
    void OverrideElementSorting(bool enable);
    /// Finds the step's element again and brings it to the middle of its list, then `offset` canvas units
    /// further down the list.
    void RetryCenterScrollOnElement(float offset);

private:
    struct Shown;

    void onCreate() override;
    void onLateFrame() override;
    void cancelTimers();
    void hideHighlight();
    void highlightElement();
    void placeHighlight();
    /// The side of the frame from which the pointer points at it.
    enum class Side { Below, Above, Left, Right };
    void placePointer(engine::Vec3 middle, engine::Vec2 size, Side side);
    Side bestPointerSide(engine::Vec3 middle, engine::Vec2 size);
    int labelsUnderPointer() const;
    static void openWaiting();
    static void afterMovedOut(const TutorialDefinitionPtr& definition,
                              const engine::Ref<TutorialElement>& element);
    static void notifyTutorialClosed(const TutorialDefinitionPtr& definition);

    engine::Ref<TutorialDisplay> topTute;
    engine::Ref<TutorialDisplay> centerTute;
    engine::Ref<TutorialDisplay> bottomTute;
    engine::Ref<engine::Object> inputBlocker;
    engine::Ref<engine::Object> highlightButton;
    engine::Ref<engine::Object> highlightButtonGlow;
    engine::Ref<engine::Object> highlightPointer;
    engine::Ref<engine::Object> swipeLeftPrompt;
    engine::Ref<engine::Object> swipeRightPrompt;
    engine::Ref<engine::Object> tapPrompt;
    engine::Ref<engine::Object> hazeScreen;
    engine::Ref<engine::Object> darkerHazeScreen;
    std::vector<NarrativeCharImage> tuteCharacters;

    engine::Ref<TutorialElement> _element;
    /// The moves that the prompt on screen asks for.
    std::span<const std::string_view> awaitedMoves;
    /// Every timer of the step on screen; a step that leaves takes them with it.
    std::vector<engine::Tween> timers;
    bool nowCheckingForElements = false;
    /// Which side of the frame the pointer keeps while the step is up.
    Side pointerSide = Side::Below;
    bool pointerSideChosen = false;
};
