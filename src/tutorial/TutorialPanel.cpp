/*
 * Runs the tutorial overlay: it shows a step's text box, frames an element on the screen and
 * carries out the step's post action on closing. The current step and a waiting one live in a
 * shared record outside the panel, so static calls work without one. displayTutorial queues a
 * step, openWaiting shows it, and panelWillMoveIn fills the panel and starts the timers that lead
 * to the highlight. closeTutorial moves the panel out, then afterMovedOut acts and opens what is
 * waiting. While movingOut is set, new steps wait and further closes are ignored.
 */
#include "tutorial/TutorialPanel.h"

#include "backend/PlayFabController.h"
#include "core/boot/GameOverseer.h"
#include "core/notifications/NotificationServer.h"
#include "core/text/Text.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "run/control/GameplayControl.h"
#include "run/input/MoveNotifications.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/dialogs/SpinnerPanel.h"
#include "screens/map/YorvWorldPanel.h"
#include "screens/navigation/ScreenGroups.h"
#include "screens/panels/PanelHelper.h"
#include "screens/run/GamePausePanel.h"
#include "screens/run/YorvGameplayPanel.h"
#include "screens/shop/ShopPanel.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "tutorial/TuteBlocker.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialElement.h"
#include "tutorial/narrative/NarrativePanel.h"
#include "tutorial/narrative/VisualNovelSaveController.h"
#include "ui_framework/PLSR.h"

#include <algorithm>
#include <charconv>
#include <tuple>

using Action = TutorialPanel::PostTuteAction;

namespace {

// The screens that post actions lead to and that have no class of their own in the game yet.
constexpr std::array<std::string_view, 2> charSelectGroup{"UI/CharSelectPanelTEST",
                                                          "UI/BottomEdgeNavigation"};

// panelWillMoveIn waits this long before it looks for the element, and highlightSeconds passes
// before the frame appears, so a highlight shows about 1.3 seconds after the panel is filled.
constexpr float elementSearchSeconds = 1;
constexpr float highlightSeconds = 0.3f;
// Both margins are added to the whole width and height, so half falls on each side. An element of
// 200 by 100 in the frame's units gets a frame of 255 by 155 and a glow of 455 by 355.
constexpr float highlightMargin = 55;
constexpr float glowMargin = 255;
constexpr int elementSortingOrder = 15;

// What each gesture prompt asks the player to do: the tap prompt's hop forward is a tap on the field or its
// keys.
constexpr std::string_view leftMoves[] = {moves::left};
constexpr std::string_view rightMoves[] = {moves::right};
constexpr std::string_view hopMoves[] = {moves::tap, moves::up};

// The table's length is also the upper limit for numeric keys in parsePostAction: with these
// thirteen rows, 0 to 12 are accepted. A number is cast straight to the enum and does not look up
// a row here.
constexpr std::pair<std::string_view, Action> actionNames[] = {
    {"none", Action::NONE},
    {"goto_hub", Action::GOTO_HUB},
    {"goto_char_select", Action::GOTO_CHAR_SELECT},
    {"goto_level_select", Action::GOTO_LEVEL_SELECT},
    {"goto_daily_level", Action::GOTO_DAILY_LEVEL},
    {"goto_play_level", Action::GOTO_PLAY_LEVEL},
    {"goto_play_levelchar", Action::GOTO_PLAY_LEVELCHAR},
    {"goto_level_end", Action::GOTO_LEVEL_END},
    {"hack_playerlives", Action::HACK_PLAYERLIVES},
    {"goto_quickplay", Action::GOTO_QUICKPLAY},
    {"clear_char_select", Action::CLEAR_CHAR_SELECT},
    {"hack_playerxp", Action::HACK_PLAYERXP},
    {"goto_shop", Action::GOTO_SHOP},
};

/// What the overlay knows between its panels' lives.
struct Overlay {
    // The step last taken up. A close leaves it in place, so currentDefinition can still return a
    // step whose card has gone.
    TutorialDefinitionPtr definition;
    /// A step to open once the panel has moved out.
    TutorialDefinitionPtr waiting;
    // Set as soon as a step is requested, before a panel need exist, and cleared by closeTutorial
    // and onCreate. Whether the card is really on the screen is a question for overlayIsUp.
    bool isDisplayed = false;
    /// A close or a replacement is moving the panel out.
    bool movingOut = false;
    /// The overlay is pressing an element on the player's behalf.
    bool pressingElement = false;
};

Overlay& overlay() {
    return engine::service<Overlay>();
}

// The whole text has to be one integer: "12" gives 12, while "12a", " 12", an empty text and a
// number too large for int give nothing.
std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? std::optional(value)
                                                                                     : std::nullopt;
}

// A missing argument and an unreadable one look the same to the callers, and arguments after the
// first are ignored.
std::optional<int> firstArgument(const TutorialDefinition& definition) {
    return definition.args.empty() ? std::nullopt : parseInt(definition.args.front());
}

PanelMover* overlayPanel() {
    const auto panels = PanelHelper::instance();
    return panels ? panels->panelWithResourcePath(TutorialPanel::resourcePath) : nullptr;
}

bool overlayIsUp() {
    const PanelMover* panel = overlayPanel();
    return panel && panel->isOpen();
}

// Decides whether TuteBlocker goes up after a step: both the next button and doPostAction show it
// when the run's screen is not active.
bool runScreenIsUp() {
    const auto panels = PanelHelper::instance();
    const PanelMover* panel =
        panels ? panels->panelWithResourcePath(YorvGameplayPanel::resourcePath) : nullptr;
    return panel && panel->object().isActive();
}

float frameSeconds() {
    return static_cast<float>(engine::time::stepSeconds);
}

// Character, level and world are set on the run before a screen opens. A level with a story due
// goes to the narrative panel first, and the story's end callback then shows the gameplay panel;
// otherwise the gameplay panel opens directly.
void playLevel(const TutorialDefinition& definition) {
    const auto run = GameplayControl::instance();
    if (const auto roster = CharacterSaveController::instance()) {
        run->SetNewPlayerCharacter(roster->InsertIntoTeamList(definition.characterID, 0));
    }
    run->SetCurrLevel(definition.levelID);
    // The id is lowered first, so "FutureLevel02" matches as well. For another prefix the error is
    // logged and play continues with the world type that the run already had.
    if (text::toLower(definition.levelID).starts_with("futurelevel")) {
        run->SetWorldType(WorldType::FUTURE);
    } else {
        ZDebug::LogError(
            "[TutorialPanel] doPostAction GOTO_PLAY_LEVEL doesn't know which world to use for level: '{}'",
            definition.levelID);
    }
    const VisualNovelEventDefinition* story =
        VisualNovelSaveController::startEventBeforeFirstClear(definition.levelID);
    if (!story) {
        YorvGameplayPanel::showGameplayPanel();
        return;
    }
    ZDebug::Log("[TutorialPanel] Opening story {}", story->narrativeID);
    run->SetPause(true, true, false);
    NarrativePanel::startNarrative(story->narrativeID, [] {
        NarrativePanel::hidePanel();
        YorvGameplayPanel::showGameplayPanel();
    });
}

void setLives(const TutorialDefinition& definition) {
    const auto roster = CharacterSaveController::instance();
    const std::string id = text::toLower(definition.characterID);
    const CharacterPtr character = roster->GetCharacterID(id);
    const int before = roster->GetCharacterLives(character);
    const std::optional<int> target = firstArgument(definition);
    // The argument is the count to end with, but the roster takes a change: with 5 lives and an
    // argument of "3" the adjustment is -2. Without a readable argument one life is taken away.
    const int adjustment = target ? *target - before : -1;
    roster->AdjustCharacterLives(character, adjustment);
    // Read back instead of reusing the target, so that the backend is sent the count that the
    // roster really ended with.
    const int after = roster->GetCharacterLives(character);
    if (const auto backend = PlayFabController::instance()) {
        backend->CallSetCharacterLivesFunction(id, after, {});
    }
    ZDebug::Log("_definition.characterID: {} from {} to {} Lives with adjustment of {}",
                definition.characterID, before, after, adjustment);
}

void setExperience(const TutorialDefinition& definition) {
    const std::optional<int> experience = firstArgument(definition);
    // Unlike setLives, which has a default, a missing or unreadable argument leaves the experience
    // as it is.
    if (!experience) {
        return;
    }
    // Out of reach, the backend learns it from the character's record instead: a queued copy would arrive
    // after whatever the player has since spent the experience on.
    if (const auto backend = PlayFabController::instance();
        backend && PlayFabController::PlayfabIsVeryReady()) {
        backend->CallSetCharacterXPFunction(definition.characterID, *experience, {});
    }
    // The local record is written whether or not the backend was called, since it is the record
    // from which the backend learns the value later.
    const auto roster = CharacterSaveController::instance();
    roster->SetCharacterInt(roster->GetCharacterID(definition.characterID), CharacterSaveKeys::currXP,
                            *experience);
}

} // namespace

void NarrativeCharImage::describe(engine::Type<NarrativeCharImage>& type) {
    type.field("emoteID", &NarrativeCharImage::emoteID);
    type.field("image", &NarrativeCharImage::image);
}

// A text box

void TutorialDisplay::describe(engine::Type<TutorialDisplay>& type) {
    type.field("titleText", &TutorialDisplay::titleText);
    type.field("bodyText", &TutorialDisplay::bodyText);
    type.field("nextButton", &TutorialDisplay::nextButton);
    type.field("characterImage", &TutorialDisplay::characterImage);
    type.method("nextButtonPressed", &TutorialDisplay::nextButtonPressed);
}

// The definition must not be null; panelWillMoveIn checks it before calling. The box's parts are
// each optional, and an empty picture leaves characterImage with the art it already shows.
void TutorialDisplay::reset(const TutorialDefinitionPtr& definition,
                            const std::optional<engine::Art>& picture) {
    _definition = definition;
    if (titleText) {
        titleText->setLocalizationKey(definition->headingLoc);
    }
    if (bodyText) {
        bodyText->presetAR();
        bodyText->setLocalizationKey(definition->tutorialID);
    }
    if (nextButton) {
        nextButton->setActive(definition->hasElement("nextbutton"));
    }
    if (picture && characterImage) {
        characterImage->setArt(*picture);
    }
}

void TutorialDisplay::nextButtonPressed() {
    // A press made while the spinner shows is dropped, not remembered, so the player has to press
    // again afterwards.
    if (SpinnerPanel::IsSpinnerVisible()) {
        return;
    }
    // The button goes before the close is sent, so that a second tap finds nothing to press while
    // the panel moves out. The next reset shows it again if its step lists "nextbutton".
    if (nextButton) {
        nextButton->setActive(false);
    }
    object().sendUp("closeTutorial");
    if (!runScreenIsUp()) {
        TuteBlocker::showTuteBlocker();
    }
}

// The overlay

void TutorialPanel::describe(engine::Type<TutorialPanel>& type) {
    type.field("topTute", &TutorialPanel::topTute);
    type.field("centerTute", &TutorialPanel::centerTute);
    type.field("bottomTute", &TutorialPanel::bottomTute);
    type.field("inputBlocker", &TutorialPanel::inputBlocker);
    type.field("highlightButton", &TutorialPanel::highlightButton);
    type.field("highlightButtonGlow", &TutorialPanel::highlightButtonGlow);
    type.field("highlightPointer", &TutorialPanel::highlightPointer);
    type.field("swipeLeftPrompt", &TutorialPanel::swipeLeftPrompt);
    type.field("swipeRightPrompt", &TutorialPanel::swipeRightPrompt);
    type.field("tapPrompt", &TutorialPanel::tapPrompt);
    type.field("hazeScreen", &TutorialPanel::hazeScreen);
    type.field("darkerHazeScreen", &TutorialPanel::darkerHazeScreen);
    type.field("tuteCharacters", &TutorialPanel::tuteCharacters);
    // The next button of a text box sends up this same name, so a change to one of the two strings
    // needs the same change in the other.
    type.method("closeTutorial", &TutorialPanel::closeTutorial);
    type.method("clickCurrElement", &TutorialPanel::clickCurrElement);
    type.method("RetryCenterScrollOnElement", &TutorialPanel::RetryCenterScrollOnElement);
}

void TutorialPanel::onCreate() {
    overlay().isDisplayed = false;
    // The moves that the run takes itself while a card is up, such as the tap on the field under the hop's.
    for (const std::string_view move : moves::hops) {
        // The result is dropped on purpose: the move has been announced already, and posting it
        // again, as TutorialMoveReader does for a move that was accepted, would announce it twice.
        NotificationServer::addObserver(*this, move, [move] { takePlayerMove(move); });
    }
}

// Gives the panel whether or not it is open. Callers that need the card to be on the screen ask
// overlayIsUp as well.
engine::Ref<TutorialPanel> TutorialPanel::instance() {
    const PanelMover* panel = overlayPanel();
    return panel ? panel->object().get<TutorialPanel>() : nullptr;
}

bool TutorialPanel::IsDisplayed() {
    return overlay().isDisplayed;
}

TutorialDefinitionPtr TutorialPanel::currentDefinition() {
    return overlay().definition;
}

// A whole number is tried first, then the names without regard to case, so "3" and "GOTO_HUB" are
// both accepted, while "13", "-1" and unknown names give nothing. An empty key gives nothing too,
// so a step without an action has to say "none" to avoid the warning in doPostAction.
std::optional<Action> TutorialPanel::parsePostAction(std::string_view key) {
    if (const std::optional<int> number = parseInt(key)) {
        return *number >= 0 && *number < static_cast<int>(std::size(actionNames))
                   ? std::optional(Action(*number))
                   : std::nullopt;
    }
    for (const auto& [name, action] : actionNames) {
        if (text::equalsIgnoringCase(name, key)) {
            return action;
        }
    }
    return std::nullopt;
}

// Opening

void TutorialPanel::displayTutorial(const TutorialDefinitionPtr& definition) {
    if (!definition) {
        ZDebug::LogError("[TutorialPanel] NULL Tutorial: a step without a definition is skipped");
        return;
    }
    Overlay& state = overlay();
    state.isDisplayed = true;
    NotificationServer::postNotification("TutorialOpened", definition);
    // Stops the old step's timers, so that neither its timed close nor its element search can fire
    // against the new step.
    if (const auto panel = instance()) {
        panel->cancelTimers();
    }
    state.waiting = definition;
    if (state.movingOut) {
        // The move under way ends with its own step, and then opens this one.
        return;
    }
    if (overlayIsUp()) {
        // Replaced rather than closed: the step on screen runs none of its close steps.
        state.movingOut = true;
        PanelHelper::hide(resourcePath, [] {
            // Cleared first because openWaiting may run a post action straight away. A step
            // requested from there would otherwise wait for a move that is already over.
            overlay().movingOut = false;
            openWaiting();
        });
        return;
    }
    openWaiting();
}

void TutorialPanel::openWaiting() {
    Overlay& state = overlay();
    // The slot is emptied before anything else runs, so a step queued by what follows is kept and
    // this one cannot open twice. With an empty slot the call does nothing, which lets the end of
    // a move call it without checking.
    TutorialDefinitionPtr definition = std::exchange(state.waiting, nullptr);
    if (!definition) {
        return;
    }
    state.definition = definition;
    // Such a step has no card: its post action runs here and the panel is not shown. It does not
    // pass through afterMovedOut, so listeners get "TutorialOpened" for it but no
    // "TutorialNextClicked" from this path.
    if (definition->alignment == "superclear") {
        doPostAction(definition);
        return;
    }
    PanelHelper::show(resourcePath);
}

// Prepares the panel for the step in the shared record. The panel may still carry the state of an
// earlier step, so timers, boxes and the darker haze are cleared before a box is chosen, and
// prompts, blocker and highlight are set anew after it.
void TutorialPanel::panelWillMoveIn() {
    // A pause left from before is lifted here; a step that wants the game stopped asks for its own
    // pause further down, through "TutePauseGame".
    if (const auto run = GameplayControl::instance(); run && run->isPaused()) {
        run->SetPause(false, true, false);
    }
    PanelHelper::hide(GamePausePanel::resourcePath);
    const TutorialDefinitionPtr definition = overlay().definition;
    if (!definition) {
        ZDebug::LogError("NULL Tutorial");
        PanelHelper::hide(resourcePath);
        return;
    }
    ZDebug::Log("open TUTE: {}", definition->tutorialID);
    cancelTimers();
    for (const auto& box : {topTute, centerTute, bottomTute}) {
        if (box) {
            box->object().setActive(false);
        }
    }
    if (darkerHazeScreen) {
        darkerHazeScreen->setActive(false);
    }

    // Stays empty when no emoteID matches iconName. When several match, the last one in
    // tuteCharacters wins, because the loop does not stop at the first.
    std::optional<engine::Art> picture;
    for (const NarrativeCharImage& character : tuteCharacters) {
        if (character.emoteID == definition->iconName) {
            picture = character.image;
        }
    }
    const engine::Ref<TutorialDisplay> box = definition->alignment == "top"      ? topTute
                                             : definition->alignment == "bottom" ? bottomTute
                                             : definition->alignment == "center" ? centerTute
                                                                                 : nullptr;
    // A step with any other alignment has no box to show. It closes itself one time step later
    // instead of from inside the move in, and its post action still runs as part of that close.
    if (!box) {
        timers.push_back(PLSR::DoIn(frameSeconds(), whileAlive([this] { closeTutorial(); })).ownedBy(*this));
        return;
    }
    box->object().setActive(true);
    box->reset(definition, picture);
    // Zero or less means no timed close: the card then stays until the player or other code closes
    // it.
    if (definition->timeDelay > 0) {
        timers.push_back(
            PLSR::DoIn(definition->timeDelay, whileAlive([this] { closeTutorial(); })).ownedBy(*this));
    }
    // closeTutorial posts the matching false, and reads pauseGame from the same definition to
    // decide whether to.
    if (definition->pauseGame) {
        NotificationServer::postNotification("TutePauseGame", true);
    }

    const std::tuple<std::string_view, engine::Ref<engine::Object>, std::span<const std::string_view>>
        prompts[] = {{"swipeleftprompt", swipeLeftPrompt, leftMoves},
                     {"swiperightprompt", swipeRightPrompt, rightMoves},
                     {"tapprompt", tapPrompt, hopMoves}};
    // At most one prompt shows, because a filled awaitedMoves makes show false for the rows after
    // it. A step that lists both "swipeleftprompt" and "tapprompt" shows the swipe, and a tap does
    // not close it.
    awaitedMoves = {};
    for (const auto& [name, prompt, answers] : prompts) {
        const bool show = awaitedMoves.empty() && definition->hasElement(name);
        if (show) {
            // A view of one of the constant arrays at the top and not a copy, so an array added
            // for a new prompt has to outlive the panel as these do.
            awaitedMoves = answers;
        }
        if (prompt) {
            prompt->setActive(show);
        }
    }
    // highlightElement turns the blocker on as well, so a step without "buttonlock" still gets it
    // once an element is framed.
    if (inputBlocker) {
        inputBlocker->setActive(definition->hasElement("buttonlock"));
    }
    if (hazeScreen) {
        hazeScreen->setActive(definition->hasElement("nextbutton"));
    }
    hideHighlight();
    timers.push_back(
        PLSR::DoIn(elementSearchSeconds, whileAlive([this] { checkForElements(); })).ownedBy(*this));
}

void TutorialPanel::hideHighlight() {
    for (const auto& part : {highlightButton, highlightPointer}) {
        if (part) {
            part->setActive(false);
        }
    }
}

// Ends the timed close, the element search and the pending highlight together. The flag is reset
// here because the callbacks that would have cleared it no longer run.
void TutorialPanel::cancelTimers() {
    for (const engine::Tween& timer : timers) {
        timer.kill();
    }
    timers.clear();
    nowCheckingForElements = false;
}

// The highlight

void TutorialPanel::checkForElements() {
    nowCheckingForElements = true;
    const auto controller = TutorialController::instance();
    const TutorialDefinitionPtr definition = overlay().definition;
    // The element is looked up by the step's tutorialID. A step that has none stays a plain text
    // card: no frame, no pointer and no further timer.
    _element = controller && definition ? controller->GetTutorialElement(definition->tutorialID) : nullptr;
    ZDebug::Log("Check: {}", _element ? _element->object().name() : "null");
    if (!_element) {
        nowCheckingForElements = false;
        return;
    }
    // An element in a list is brought into view first. Centred, it needs no fixed correction for where the
    // list's rows begin.
    if (auto* list = _element->object().findInParents<engine::ScrollView>()) {
        list->centerOn(_element->object());
    }
    timers.push_back(PLSR::DoIn(highlightSeconds, whileAlive([this] { highlightElement(); })).ownedBy(*this));
}

void TutorialPanel::highlightElement() {
    // Checked again because time has passed since checkForElements stored the element.
    if (!_element) {
        nowCheckingForElements = false;
        return;
    }
    // Makes placeHighlight choose a side for the pointer once. The calls from later frames keep
    // that side, so the arrow follows a moving element without jumping round it.
    pointerSideChosen = false;
    placeHighlight();
    if (highlightButton) {
        highlightButton->setActive(true);
    }
    AddCanvas();
    if (highlightPointer) {
        highlightPointer->setActive(true);
    }
    if (inputBlocker) {
        inputBlocker->setActive(true);
    }
    nowCheckingForElements = false;
}

// A highlighted control may still move: a list that settles, a panel that slides, a layout that grows round
// a text. The frame is placed on it again each frame, until the step leaves.
void TutorialPanel::onLateFrame() {
    // An active frame is the sign that highlightElement has run; before that the element may be
    // known but is not to be framed yet. closeTutorial empties _element, which ends the following
    // while the panel moves out.
    if (_element && highlightButton && highlightButton->isActiveSelf()) {
        placeHighlight();
    }
}

// The frame stands on the middle of the element's rectangle, which its pivot need not be, and is its size in
// the frame's own units, whatever the scales between them.
void TutorialPanel::placeHighlight() {
    const engine::Object& target = _element->object();
    const engine::Rect* rect = _element->getElementSize();
    const float depth = target.position().z;
    // An element without a rectangle counts as a point at its position, which leaves a frame of
    // just the margin, 55 by 55.
    const engine::Box bounds =
        rect ? rect->worldBounds()
             : engine::Box{engine::Vec2(target.position()), engine::Vec2(target.position())};
    const engine::Vec3 middle(bounds.center(), depth);
    // Sizes are set in the units of a part's parent, so both corners of the element are taken into
    // that space and subtracted. Under a parent scaled by 2, an element 300 wide in the world
    // measures 150. The absolute value keeps the size positive when the parent is mirrored.
    const auto sizeIn = [&](const engine::Object& part) {
        const engine::Object* space = part.parent();
        if (!space) {
            return bounds.size();
        }
        const engine::Vec3 low = space->toLocal(engine::Vec3(bounds.min, depth));
        const engine::Vec3 high = space->toLocal(engine::Vec3(bounds.max, depth));
        return glm::abs(engine::Vec2(high) - engine::Vec2(low));
    };
    if (highlightButton) {
        highlightButton->setPosition(middle);
        if (engine::Rect* frame = highlightButton->rect()) {
            frame->setSize(sizeIn(*highlightButton) + engine::Vec2(highlightMargin));
        }
        if (highlightButtonGlow && highlightButtonGlow->rect()) {
            highlightButtonGlow->rect()->setSize(sizeIn(*highlightButton) + engine::Vec2(glowMargin));
        }
    }
    if (highlightPointer) {
        const engine::Vec2 size = sizeIn(*highlightPointer);
        if (!pointerSideChosen) {
            pointerSide = bestPointerSide(middle, size);
            pointerSideChosen = true;
        }
        // Needed even just after a choice, because bestPointerSide moves the pointer about while
        // it compares and leaves it at the last side it tried.
        placePointer(middle, size, pointerSide);
    }
}

void TutorialPanel::placePointer(engine::Vec3 middle, engine::Vec2 size, Side side) {
    // The arrow's art points up.
    static constexpr std::array<std::pair<engine::Vec2, float>, 4> ways{{
        {{0, -1}, 0},
        {{0, 1}, 180},
        {{-1, 0}, -90},
        {{1, 0}, 90},
    }};
    // The side's value is used as the index, so the rows of ways have to stay in the order of the
    // Side enum.
    const auto& [away, angle] = ways[static_cast<std::size_t>(side)];
    // The middle is a world position, while size is in the units of the pointer's parent. The
    // pointer is therefore put on the middle first and then shifted in local coordinates.
    highlightPointer->setPosition(middle);
    engine::Vec3 beside = highlightPointer->localPosition();
    // Half the framed size away from the middle puts the pointer's position on the frame's edge.
    // For an element of 200 by 100, the row {0, -1} shifts it down by (100 + 55) / 2 = 77.5, and
    // {1, 0} shifts it right by (200 + 55) / 2 = 127.5.
    beside += engine::Vec3(away * (size + engine::Vec2(highlightMargin)) / 2.0f, 0);
    highlightPointer->setLocalPosition(beside);
    highlightPointer->setLocalAngle(angle);
}

// Beside the frame, where it covers nothing of the element: above or below it on the side of the screen's
// middle, where it stays on the screen, unless it would hide more of the words round the element there than
// on the other side, or than at its left or right, as in a row whose caption stands over its button.
TutorialPanel::Side TutorialPanel::bestPointerSide(engine::Vec3 middle, engine::Vec2 size) {
    const bool inUpperHalf = middle.y >= object().position().y;
    const bool inLeftHalf = middle.x < object().position().x;
    const std::array order{inUpperHalf ? Side::Below : Side::Above, inUpperHalf ? Side::Above : Side::Below,
                           inLeftHalf ? Side::Right : Side::Left, inLeftHalf ? Side::Left : Side::Right};
    // Moves the real pointer to the side and measures it there, so a call changes what is on the
    // screen until the pointer is placed again.
    const auto covered = [&](Side side) {
        placePointer(middle, size, side);
        const engine::Rect* area = object().rect();
        const engine::Rect* pointer = highlightPointer->rect();
        if (area && pointer) {
            const engine::Box screen = area->worldBounds();
            const engine::Box place = pointer->worldBounds();
            if (!screen.contains(place.min) || !screen.contains(place.max)) {
                // A side that leaves the screen gets the worst possible count. It can win only as
                // the first in the order, when the other three leave the screen too.
                return std::numeric_limits<int>::max();
            }
        }
        return labelsUnderPointer();
    };
    Side best = order.front();
    int fewest = covered(best);
    // The comparison is strict, so on a tie the side earlier in the order stays. Counts of 1, 1,
    // 0, 0 for Below, Above, Right, Left choose Right.
    for (const Side side : std::span(order).subspan(1)) {
        if (const int count = covered(side); count < fewest) {
            best = side;
            fewest = count;
        }
    }
    return best;
}

/// The words on the screen, outside the element and this overlay, that the pointer's rectangle runs into.
int TutorialPanel::labelsUnderPointer() const {
    const engine::Rect* pointer = highlightPointer->rect();
    if (!pointer || !_element) {
        return 0;
    }
    const engine::Box place = pointer->worldBounds();
    int covered = 0;
    for (const engine::Label* label : engine::scenes().findAll<engine::Label>()) {
        const engine::Object& host = label->object();
        if (!label->isActiveAndEnabled() || label->text().empty() || host.isInside(_element->object()) ||
            host.isInside(object())) {
            continue;
        }
        // The bounds of the text are tested, not the label's whole rectangle, so that the empty
        // part of a wide label does not count as covered words. They are taken to world space
        // because the pointer's box is measured there.
        covered += host.localToWorld().bounds(label->textBounds()).overlaps(place) ? 1 : 0;
    }
    return covered;
}

void TutorialPanel::AddCanvas() {
    // An element that already has a canvas keeps it as it is, and the darker haze is not turned on
    // for it.
    if (!_element || _element->object().get<engine::Canvas>()) {
        return;
    }
    // A canvas of its own gives the element a sorting layer and order apart from its surroundings,
    // and the darker haze comes on together with it.
    auto& canvas = _element->object().add<engine::Canvas>();
    canvas.setSortingLayer(engine::SortingLayer::parse("Foreground UI"));
    canvas.setSortingOrder(elementSortingOrder);
    if (darkerHazeScreen) {
        darkerHazeScreen->setActive(true);
    }
}

void TutorialPanel::RemoveCanvas() {
    ZDebug::Log("RemoveCanvas()");
    if (_element) {
        if (auto* canvas = _element->object().get<engine::Canvas>()) {
            canvas->removeNow();
        }
    }
}

void TutorialPanel::RetryCenterScrollOnElement(float offset) {
    const auto controller = TutorialController::instance();
    const TutorialDefinitionPtr definition = overlay().definition;
    // Looked up afresh, since the call may come before checkForElements has run. If nothing is
    // found, _element becomes null and a frame already shown stops following.
    _element = controller && definition ? controller->GetTutorialElement(definition->tutorialID) : nullptr;
    auto* list = _element ? _element->object().findInParents<engine::ScrollView>() : nullptr;
    if (!list || !list->content() || !list->viewport()) {
        return;
    }
    list->centerOn(_element->object());
    // The position runs from 1 with the list's top in view to 0 with its bottom.
    const float travel = list->content()->size().y - list->viewport()->size().y;
    // Content no taller than its viewport has nothing to scroll, and the test also keeps the
    // division from meeting zero. With content 1000 high in a viewport of 400, travel is 600, so
    // an offset of 60 lowers the position by 0.1, towards the bottom, and the clamp holds it
    // between 0 and 1.
    if (travel > 0) {
        list->setNormalizedPosition(std::clamp(list->normalizedPosition() - offset / travel, 0.0f, 1.0f));
    }
}

void TutorialPanel::OverrideElementSorting(bool enable) {
    enable ? AddCanvas() : RemoveCanvas();
}

// Closing

bool TutorialPanel::takePlayerPress(const TutorialElement& element) {
    const Overlay& state = overlay();
    const auto controller = TutorialController::instance();
    const auto panel = instance();
    // Not `isDisplayed`, which the panel clears as it is made for its first step.
    if (state.pressingElement || state.movingOut || !state.definition || !controller || !panel ||
        !overlayIsUp() || controller->GetTutorialElement(state.definition->tutorialID) != &element) {
        return false;
    }
    // The player can press before the delayed search has stored the element. It is set here
    // because closeTutorial hands _element on to afterMovedOut, which would otherwise have nothing
    // to click.
    panel->_element = controller->GetTutorialElement(state.definition->tutorialID);
    panel->closeTutorial();
    return true;
}

// Accepts just the moves that the visible prompt asks for. A step without a prompt has an empty
// awaitedMoves and so refuses every move, leaving the card open.
bool TutorialPanel::takePlayerMove(std::string_view move) {
    const Overlay& state = overlay();
    const auto panel = instance();
    if (state.movingOut || !state.definition || !panel || !overlayIsUp() ||
        std::ranges::find(panel->awaitedMoves, move) == panel->awaitedMoves.end()) {
        return false;
    }
    panel->closeTutorial();
    return true;
}

void TutorialPanel::closeTutorial() {
    Overlay& state = overlay();
    // A second close during the move, from a tap or an observed move, is ignored, so the post
    // action and the element's click run once for each close.
    if (state.movingOut) {
        return;
    }
    state.isDisplayed = false;
    awaitedMoves = {};
    const TutorialDefinitionPtr definition = state.definition;
    ZDebug::Log("closeTutorial() TUTE: {}", definition ? definition->tutorialID : "null");
    cancelTimers();
    // The close belongs to this step and this element, whatever opens while the panel moves out.
    const engine::Ref<TutorialElement> element = std::exchange(_element, nullptr);
    if (overlayIsUp()) {
        state.movingOut = true;
        PanelHelper::hide(resourcePath, [definition, element] { afterMovedOut(definition, element); });
    } else {
        // With no panel up there is no move to wait for, so the same steps run at once.
        afterMovedOut(definition, element);
    }
    // Posted here and not in afterMovedOut, so that the game does not stay paused while the panel
    // moves out.
    if (definition && definition->pauseGame) {
        NotificationServer::postNotification("TutePauseGame", false);
    }
}

void TutorialPanel::afterMovedOut(const TutorialDefinitionPtr& definition,
                                  const engine::Ref<TutorialElement>& element) {
    // Cleared before the post action and the click, since either may ask for a new step, which
    // displayTutorial can then open directly instead of leaving it to wait.
    overlay().movingOut = false;
    doPostAction(definition);
    if (element) {
        // While this is set, takePlayerPress refuses the element, so the overlay's own click goes
        // through to it and is not taken as another press by the player.
        overlay().pressingElement = true;
        element->ElementOnClick();
        overlay().pressingElement = false;
        if (auto* canvas = element->object().get<engine::Canvas>()) {
            canvas->removeNow();
        }
    }
    // In the next frame, whatever part of this one the move out ended in.
    const std::int64_t closedIn = engine::time::frame();
    // openWaiting runs before this fires, so currentDefinition may already be the next step by
    // then. Listeners have to use the definition that is passed along to know which step closed.
    PLSR::DoWhen([closedIn] { return engine::time::frame() > closedIn; },
                 [definition] { notifyTutorialClosed(definition); });
    // Opens a step that was requested during the move. If the post action or the click has already
    // opened one, the slot is empty and nothing happens.
    openWaiting();
}

void TutorialPanel::notifyTutorialClosed(const TutorialDefinitionPtr& definition) {
    NotificationServer::postNotification("TutorialNextClicked", definition);
    // The definition can be null, because closeTutorial passes on whatever the record holds. The
    // notification goes out even so, while the analytics call is kept to this one step.
    if (definition && definition->tutorialID == "newtute02a") {
        MirelayAnalyticsController::logHubTutorialClosed(definition->tutorialID);
    }
}

// Takes the card away without completing the step: no post action, no click on the element and no
// "TutorialNextClicked". The timers are cancelled so that a timed close cannot run those steps
// later, and the canvas is removed to end the element's raised sorting.
void TutorialPanel::HideTutorial() {
    if (!overlayIsUp()) {
        return;
    }
    PanelHelper::hide(resourcePath);
    if (const auto panel = instance()) {
        panel->cancelTimers();
        panel->RemoveCanvas();
    }
}

// Post actions

void TutorialPanel::doPostAction() {
    doPostAction(overlay().definition);
}

void TutorialPanel::doPostAction(const TutorialDefinitionPtr& definition) {
    if (!definition) {
        return;
    }
    const std::optional<Action> action = parsePostAction(definition->postActionKey);
    // An unreadable key ends the call here, so TuteBlocker is not shown for it either.
    if (!action) {
        ZDebug::LogWarning("Possible Error! Tutorial PostAction did not parse for: {}",
                           definition->tutorialID);
        return;
    }
    switch (*action) {
    case Action::NONE:
        break;
    case Action::GOTO_HUB:
        GameOverseer::showHub();
        break;
    case Action::GOTO_CHAR_SELECT:
        PanelHelper::clearToPanels(charSelectGroup);
        break;
    case Action::GOTO_LEVEL_SELECT:
        NotificationServer::postNotification("WorldSelected");
        PanelHelper::clearToPanels(YorvWorldPanel::panelGroup);
        break;
    case Action::GOTO_DAILY_LEVEL:
        PanelHelper::clearToPanels(screenGroups::events);
        break;
    case Action::GOTO_PLAY_LEVEL:
    // Both actions run the same code: playLevel sets the step's character whenever a roster
    // exists, whichever of the two names was used.
    case Action::GOTO_PLAY_LEVELCHAR:
        playLevel(*definition);
        break;
    case Action::GOTO_LEVEL_END:
        GameplayControl::instance()->ForceWinGame();
        break;
    case Action::HACK_PLAYERLIVES:
        setLives(*definition);
        break;
    case Action::GOTO_QUICKPLAY:
        // A level that LevelSaveController does not return leaves the run's current level
        // unchanged, and the map is opened in both cases.
        if (LevelSaveController::instance()->GetLevelItem(definition->levelID)) {
            GameplayControl::instance()->SetCurrLevel(definition->levelID);
        }
        PanelHelper::clearToPanels(YorvWorldPanel::panelGroup);
        break;
    case Action::CLEAR_CHAR_SELECT:
        CharacterSaveController::instance()->SetTeamList(std::nullopt);
        NotificationServer::postNotification("RefreshCharSelect");
        break;
    case Action::HACK_PLAYERXP:
        setExperience(*definition);
        break;
    case Action::GOTO_SHOP:
        NotificationServer::postNotification("QuickAccessShop");
        PanelHelper::clearToPanels(ShopPanel::panelGroup);
        break;
    }
    // Asked after the switch because the action may itself have opened or left the run's screen.
    // It applies to NONE as well, so a step without an action still brings up the blocker outside
    // a run.
    if (!runScreenIsUp()) {
        TuteBlocker::showTuteBlocker();
    }
}

void TutorialPanel::HackBrisaLivesForTutorial() {
    const bool ftue = TutorialController::FTUEComplete();
    const auto run = GameplayControl::instance();
    const std::string level = run ? run->GetCurrLevel() : std::string();
    ZDebug::Log("FTUE Complete: {} Current Level: {}", ftue, level);
    ZDebug::Log("current level is futurelevel02: {}", level == "futurelevel02");
    // The level has to match exactly, including its case. Without a run the level is an empty
    // string, so nothing is sent. The count of 1 goes to the backend alone; the local roster is
    // not changed here.
    if (!ftue && level == "futurelevel02") {
        if (const auto backend = PlayFabController::instance()) {
            backend->CallSetCharacterLivesFunction("brisa", 1, {});
        }
    }
}
