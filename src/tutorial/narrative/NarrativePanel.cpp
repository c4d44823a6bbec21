/*
 * Plays one dialogue at a time on a single registered panel. startNarrative checks for lines and
 * asks PanelHelper to show the panel with the id and the completion; setPanelContext stores them,
 * panelWillMoveIn copies the dialogue and clears the view, and panelDidMoveIn puts up the first
 * line. From there the continue button steps through the copy until no line is left, and both
 * buttons end in finishNarrative. Presses count only while setToStart is set.
 */
#include "tutorial/narrative/NarrativePanel.h"

#include "core/animation/AnimationHelper.h"
#include "core/logging/ZDebug.h"
#include "core/text/Text.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/text/AutoTypeWriter.h"
#include "run/camera/GameCameraController.h"
#include "run/control/GameplayControl.h"
#include "screens/panels/PanelHelper.h"
#include "tutorial/narrative/NarrativeCharacterDisplay.h"
#include "tutorial/narrative/NarrativeController.h"

#include <cmath>

namespace {

// Kept as an engine service, so that the static functions reach the registered panel without a
// reference from their caller.
struct Registration {
    engine::Ref<NarrativePanel> instance;
};

Registration& registration() {
    return engine::service<Registration>();
}

enum class Facing { Left, Right };

void face(engine::Object& picture, Facing facing) {
    const engine::Vec3 scale = picture.localScale();
    const float width = std::abs(scale.x);
    picture.setLocalScale({facing == Facing::Right ? width : -width, scale.y, 1});
}

// Uses findBlock because blockWithID would leave an empty dialogue behind for an unknown id. Ids
// compare exactly and the rows arrive lower-cased, so an id written with capitals does not find a
// dialogue from those rows.
bool hasLines(std::string_view narrativeID) {
    const auto controller = NarrativeController::instance();
    const NarrativeBlock* block = controller ? controller->findBlock(narrativeID) : nullptr;
    return block && !block->lines.empty();
}

} // namespace

void NarrativePanel::describe(engine::Type<NarrativePanel>& type) {
    type.field("contentField", &NarrativePanel::contentField);
    type.field("characterNameField", &NarrativePanel::characterNameField);
    type.field("characterNameHolder", &NarrativePanel::characterNameHolder);
    type.field("theButton", &NarrativePanel::theButton);
    type.field("typeWriter", &NarrativePanel::typeWriter);
    type.field("characterParent", &NarrativePanel::characterParent);
    type.field("characterLeftParent", &NarrativePanel::characterLeftParent);
    type.field("characterRightParent", &NarrativePanel::characterRightParent);
    type.field("characterDisplays", &NarrativePanel::characterDisplays);
    type.field("continueDelay", &NarrativePanel::continueDelay);
    type.method("continueButtonWasPressed", &NarrativePanel::continueButtonWasPressed);
    type.method("skipButtonWasPressed", &NarrativePanel::skipButtonWasPressed);
}

// Starting and ending

void NarrativePanel::startNarrative(std::string_view narrativeID, engine::Action completion) {
    if (!hasLines(narrativeID)) {
        ZDebug::LogWarning("[NarrativePanel] The dialogue '{}' has no lines; it ends at once.", narrativeID);
        if (completion) {
            completion();
        }
        return;
    }
    if (const auto panel = Instance()) {
        panel->SetPanelMoverState(PanelMoverState::offscreen);
    }
    PanelHelper::show(resourcePath, engine::ValueMap{{"narrativeID", std::string(narrativeID)},
                                                     {"action", std::move(completion)}});
}

void NarrativePanel::hidePanel() {
    PanelHelper::hide(resourcePath);
}

engine::Ref<NarrativePanel> NarrativePanel::Instance() {
    return registration().instance;
}

bool NarrativePanel::IsShown() {
    const auto panel = Instance();
    return panel && panel->shown;
}

bool NarrativePanel::IsShowing() {
    const auto panel = Instance();
    return panel && panel->showing;
}

void NarrativePanel::onCreate() {
    shown = false;
    showing = false;
    // The first panel keeps the registration, and a second one destroys itself.
    if (registration().instance) {
        object().destroy();
        return;
    }
    registration().instance = this;
    thisMover = object().get<PanelMover>();
}

void NarrativePanel::onDestroy() {
    // A duplicate that gave way in onCreate must not clear the registration of the panel that
    // stays.
    if (registration().instance == this) {
        registration().instance = nullptr;
    }
}

void NarrativePanel::SetPanelMoverState(PanelMoverState state) {
    if (!thisMover) {
        thisMover = object().get<PanelMover>();
    }
    // The mover keeps its state to itself; parking is how a panel is made to start afresh.
    if (thisMover && state == PanelMoverState::offscreen) {
        thisMover->park();
    }
}

// The panel's moves

void NarrativePanel::setPanelContext(const engine::Value& context) {
    narrativeID = contextEntry<std::string>(context, "narrativeID");
    completion = contextEntry<engine::Action>(context, "action");
    narrativeController = NarrativeController::instance();
}

void NarrativePanel::panelWillMoveIn() {
    showing = true;
    setToStart = false;
    buttonDelay.stop();
    // The pictures go back under characterParent first, because the search below looks only there
    // and would miss one that the last dialogue left on the left or right. It includes inactive
    // objects, since activateCharacter switches off every picture that is not speaking.
    for (const auto& display : characterDisplays) {
        if (display) {
            display->object().setParent(characterParent.get(), engine::Keep::Local);
        }
    }
    characterDisplays.clear();
    for (NarrativeCharacterDisplay* display :
         characterParent->findAllInChildren<NarrativeCharacterDisplay>(engine::Search::IncludeInactive)) {
        characterDisplays.emplace_back(display);
    }
    setContinueShown(false);
    // An empty name hides every picture, so neither the side nor the emote given here is applied.
    activateCharacter({}, "center", "neutral");
    // This is a copy, so stepping through it leaves the controller's own block untouched, and a
    // row that arrives later does not change the dialogue being played.
    theBlock = narrativeController ? narrativeController->blockWithID(narrativeID) : NarrativeBlock{};
    theBlock.reset();
    contentField->showText("");
    characterNameField->showText("");
}

void NarrativePanel::panelDidMoveIn() {
    showing = false;
    if (const auto line = theBlock.nextLine()) {
        showLine(*line);
    } else {
        // The dialogue lost its lines between the start and now.
        ZDebug::LogWarning("[NarrativePanel] The dialogue '{}' has no lines; it ends at once.", narrativeID);
        finishNarrative();
        return;
    }
    if (const auto run = GameplayControl::instance(); run && run->cameraController) {
        run->cameraController->ToggleCamera(true);
    }
    showBackground(false);
    shown = true;
}

void NarrativePanel::panelWillMoveOut() {
    shown = false;
    showing = false;
}

void NarrativePanel::panelDidMoveOut() {
    // finishNarrative does this too; here it covers a panel that is hidden before its dialogue has
    // ended.
    showBackground(true);
    buttonDelay.stop();
    contentField->showText("");
    setToStart = false;
}

// Lines

void NarrativePanel::showLine(const NarrativeLine& line) {
    setToStart = true;
    activateCharacter(line.characterID, line.align, line.emote);
    contentField->presetAR();
    contentField->setLocalizationKey(line.locID);
    if (line.characterLocID.empty()) {
        characterNameField->showText("");
    } else {
        characterNameField->setLocalizationKey(line.characterLocID);
    }
    if (characterNameHolder) {
        characterNameHolder->setActive(!line.characterLocID.empty());
    }
    // The delay counts from the line's appearance and not from the end of its typing, so the
    // button can return while the text is still being written, and a press then completes it.
    buttonDelay =
        AnimationHelper::playAfterDelay(*this, continueDelay, whileAlive([this] { setContinueShown(true); }));
}

void NarrativePanel::activateCharacter(std::string_view name, std::string_view align,
                                       std::string_view emote) {
    for (const auto& display : characterDisplays) {
        if (!display) {
            continue;
        }
        engine::Object& picture = display->object();
        // Both sides are lowered because the line's characterID arrives in lower case while the
        // object's name may have capitals.
        if (name.empty() || text::toLower(picture.name()) != text::toLower(name)) {
            face(picture, Facing::Left);
            picture.setParent(characterParent.get(), engine::Keep::Local);
            picture.setActive(false);
            continue;
        }
        if (align == "left") {
            face(picture, Facing::Right);
            picture.setParent(characterLeftParent.get(), engine::Keep::Local);
        } else if (align == "right") {
            face(picture, Facing::Left);
            picture.setParent(characterRightParent.get(), engine::Keep::Local);
        } else {
            face(picture, Facing::Left);
            picture.setParent(characterParent.get(), engine::Keep::Local);
        }
        // The emote is set before the picture is switched on, so that it does not appear with the
        // one from an earlier line.
        display->SetCurrentEmote(emote);
        picture.setActive(true);
    }
}

void NarrativePanel::setContinueShown(bool shownNow) {
    if (theButton) {
        theButton->setActive(shownNow);
    }
}

// A press during typing completes the text and leaves the index alone. With two lines the index
// starts at 0, the first step shows the line at 1, and the next finds none at 2 and ends the
// dialogue.
void NarrativePanel::continueButtonWasPressed() {
    if (!setToStart) {
        return;
    }
    if (typeWriter && typeWriter->isWriting()) {
        typeWriter->FinishTyping();
        return;
    }
    setContinueShown(false);
    theBlock.step();
    if (const auto line = theBlock.nextLine()) {
        showLine(*line);
        return;
    }
    finishNarrative();
}

void NarrativePanel::skipButtonWasPressed() {
    if (!setToStart) {
        return;
    }
    // Unlike the continue button, a press during typing does not stop at the full line: it
    // completes the text and ends the dialogue in one go.
    if (typeWriter) {
        typeWriter->FinishTyping();
    }
    setContinueShown(false);
    theBlock.step();
    finishNarrative();
}

void NarrativePanel::finishNarrative() {
    // A second press while the panel moves out must not run the caller's completion again.
    setToStart = false;
    buttonDelay.stop();
    showBackground(true);
    // The member is emptied before the call, so a completion that starts another dialogue can
    // store a new one without having it wiped afterwards.
    if (const engine::Action done = std::exchange(completion, nullptr)) {
        done();
    }
}

void NarrativePanel::showBackground(bool shownNow) {
    if (const auto panels = PanelHelper::instance()) {
        panels->HideBackgroundUI(!shownNow);
    }
}
