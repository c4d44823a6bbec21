/*
 * Shows story events as cards, on a scrolling screen grouped by world and on a prompt that follows
 * a level. Both screens fill a card through its reset, which asks LevelSaveController whether the
 * required level is open and shows the locked or unlocked state to match. A press on a card sends
 * its event up under the name tryStartVNEvent, which both screens register, so each screen decides
 * how the dialogue starts and what follows it. The prompt's event lives in a service rather than
 * in the panel, and it must be stored before the panel opens.
 */
#include "screens/story/VisualNovelSelectPanel.h"

#include "core/boot/GameOverseer.h"
#include "core/text/Text.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/localization/SimplifiedLocControl.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/characters/CharSelectPanel.h"
#include "screens/hub/HubPanel.h"
#include "screens/map/YorvWorldPanel.h"
#include "screens/panels/PanelHelper.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "tutorial/narrative/NarrativePanel.h"
#include "tutorial/narrative/VisualNovelSaveController.h"

#include <algorithm>

namespace {

// Lower case, because getThemeItem compares it with a theme that it has lowered too.
std::string worldNameOf(WorldType world) {
    return text::toLower(engine::enumName(world));
}

/// What the post-level prompt offers, kept between its visits.
struct PromptState {
    // Empty until the first call of PostLevel_VNPrompt::show; nothing here clears it afterwards,
    // so a later visit offers the same event again.
    std::optional<VisualNovelEventDefinition> next;
};

PromptState& prompt() {
    return engine::service<PromptState>();
}

/// A card scrolled to sits this many cards below the top of the view.
constexpr int cardsAboveTarget = 1;
/// The cards that the view shows at once, which never need to scroll.
constexpr int cardsInView = 4;

} // namespace

// A card

void VisualNovelDisplay::describe(engine::Type<VisualNovelDisplay>& type) {
    type.field("localizedTitle", &VisualNovelDisplay::localizedTitle);
    type.field("lockedState", &VisualNovelDisplay::lockedState);
    type.field("unlockedState", &VisualNovelDisplay::unlockedState);
    type.field("unlockedLevelImage", &VisualNovelDisplay::unlockedLevelImage);
    type.field("lockedLevelImage", &VisualNovelDisplay::lockedLevelImage);
    type.method("setVNUnlocked", &VisualNovelDisplay::setVNUnlocked);
    type.method("setVNLocked", &VisualNovelDisplay::setVNLocked);
    type.method("playVNWasPressed", &VisualNovelDisplay::playVNWasPressed);
    type.method("tryUnlockVN", &VisualNovelDisplay::tryUnlockVN);
}

// Cards come from a pool and are filled again on every update, so each call sets the name, the
// title and the lock state anew.
void VisualNovelDisplay::reset(const VisualNovelEventDefinition& storyEvent) {
    vnEvent = storyEvent;
    // A card is named after its event, like every row.
    object().setName(vnEvent.narrativeID);
    if (localizedTitle) {
        localizedTitle->showText(SimplifiedLocControl::localString(vnEvent.locTitle) + " - " +
                                 SimplifiedLocControl::localString(vnEvent.locPart));
    }
    // The theme may come in any case, while the lookup is made with upper-case names. A theme that
    // names no world leaves both pictures as they are.
    const std::optional<WorldType> world = engine::enumNamed<WorldType>(text::toUpper(vnEvent.theme));
    const auto levels = LevelSaveController::instance();
    if (world && levels) {
        const engine::Art picture = levels->GetWorldImageForWorld(*world);
        for (const engine::Ref<engine::Image>& image : {unlockedLevelImage, lockedLevelImage}) {
            if (image) {
                image->setArt(picture);
            }
        }
    }
    // Without a LevelSaveController the card counts as locked.
    if (levels && levels->IsLevelUnlocked(vnEvent.levelReq)) {
        setVNUnlocked();
    } else {
        setVNLocked();
    }
}

void VisualNovelDisplay::setVNUnlocked() {
    if (lockedState) {
        lockedState->setActive(false);
    }
    if (unlockedState) {
        unlockedState->setActive(true);
    }
}

void VisualNovelDisplay::setVNLocked() {
    if (lockedState) {
        lockedState->setActive(true);
    }
    if (unlockedState) {
        unlockedState->setActive(false);
    }
}

// Reads the lock object's own flag, so the answer does not depend on whether the card or its
// parents are active. A card with no lockedState object reports false.
bool VisualNovelDisplay::isLockedShown() const {
    return lockedState && lockedState->isActiveSelf();
}

void VisualNovelDisplay::playVNWasPressed() {
    object().sendUp("tryStartVNEvent", vnEvent);
}

// The story screen

void VisualNovelSelectPanel::describe(engine::Type<VisualNovelSelectPanel>& type) {
    type.field("vnTemplate", &VisualNovelSelectPanel::vnTemplate);
    type.field("themeItemTemplate", &VisualNovelSelectPanel::themeItemTemplate);
    type.field("scroller", &VisualNovelSelectPanel::scroller);
    // The name must stay the same as the one in VisualNovelDisplay::playVNWasPressed.
    type.method("tryStartVNEvent", &VisualNovelSelectPanel::tryStartVNEvent);
    type.method("backButtonWasPressed", &VisualNovelSelectPanel::backButtonWasPressed);
    type.method("playButtonWasPressed", &VisualNovelSelectPanel::playButtonWasPressed);
}

void VisualNovelSelectPanel::showFromHub() {
    HubPanel::clearToHub();
    PanelHelper::show(resourcePath);
}

void VisualNovelSelectPanel::tryStartVNEvent(const VisualNovelEventDefinition& storyEvent) {
    NarrativePanel::startNarrative(storyEvent.narrativeID, [] { NarrativePanel::hidePanel(); });
}

void VisualNovelSelectPanel::backButtonWasPressed() {
    PanelHelper::hide(resourcePath);
}

void VisualNovelSelectPanel::panelWillMoveIn() {
    updateVNList();
}

// The position is kept for one reopening: updateVNList uses it and sets it back to zero.
void VisualNovelSelectPanel::panelWillMoveOut() {
    if (scroller) {
        _prevScrollPoint = scroller->normalizedPosition();
    }
}

// With firstLocked 6 and count 14, the target is card 5 and there are 10 steps to scroll, so the
// result is 1 - 5 / 10 = 0.5. No locked card (-1) gives a target of -2 and a locked first card (0)
// gives -1, and both open at the top.
float VisualNovelSelectPanel::scrollPositionFor(int firstLocked, int count) {
    const int target = firstLocked - cardsAboveTarget;
    if (target < 0) {
        return 1;
    }
    // Keeps the divisor below positive: 4 cards would make it zero and fewer would make it
    // negative.
    if (count <= cardsInView) {
        ZDebug::Log(
            "[VisualNovelSelectPanel] {} story events fit without scrolling, so the list stays at the top",
            count);
        return 1;
    }
    // Cards near the end would go below the bottom: for firstLocked 13 of 14 the sum is 1 - 12 /
    // 10 = -0.2, which becomes 0.
    return std::clamp(1.0f - static_cast<float>(target) / static_cast<float>(count - cardsInView), 0.0f,
                      1.0f);
}

// Rebuilds the whole list on each visit: headers first, then cards under them, then the headers
// without a visible card are hidden, and last the scroll position is set. Each step depends on the
// one before it.
void VisualNovelSelectPanel::updateVNList() {
    const auto levels = LevelSaveController::instance();
    const auto stories = VisualNovelSaveController::instance();
    if (!levels || !stories) {
        return;
    }
    const std::vector<VisualNovelEventDefinition>& events = stories->GetNarrativesInOrder();
    // The pools are made on the first visit that finds both controllers, sized by the worlds and
    // events known then.
    if (!themeItemsPool.templateObject()) {
        themeItemsPool = TypedObjectPool<ThemeItemDisplay>(themeItemTemplate,
                                                           static_cast<int>(levels->themeData.size()), true);
        vnItemPool = TypedObjectPool<VisualNovelDisplay>(vnTemplate, static_cast<int>(events.size()), true);
    }
    vnItemPool.reset();
    themeItemsPool.reset();
    // The list refers to pooled headers that are about to be handed out again, so it is emptied
    // along with the pools.
    _currThemeList.clear();

    for (const ThemeData& theme : levels->themeData) {
        if (levels->GetNumLevelsFromTheme(theme.world, false) != 0) {
            const engine::Ref<ThemeItemDisplay> header = themeItemsPool.nextItem();
            header->reset(theme);
            // A reused header keeps its old place among its siblings; moving each one to the end
            // in turn leaves them in the order of themeData.
            header->object().setAsLastSibling();
            _currThemeList.push_back(header);
        }
    }

    int firstLocked = -1;
    for (const VisualNovelEventDefinition& storyEvent : events) {
        const engine::Ref<VisualNovelDisplay> card = vnItemPool.nextItem();
        card->reset(storyEvent);
        if (ThemeItemDisplay* header = getThemeItem(storyEvent.theme)) {
            // A pooled card may still stand under the header of an earlier visit, so its parent is
            // set each time.
            card->object().setParent(&header->content(), engine::Keep::Local);
        } else {
            // It has no world to stand under.
            card->object().setActive(false);
        }
        card->object().setAsLastSibling();
        if (firstLocked < 0 && card->isLockedShown()) {
            // The loop variable is a reference into the contiguous vector, so the difference of
            // addresses is the event's index. Copying the event in the loop would break this.
            firstLocked = static_cast<int>(&storyEvent - events.data());
        }
    }

    // A world whose story is still to be written shows no empty header.
    for (const engine::Ref<ThemeItemDisplay>& header : _currThemeList) {
        // Runs after all cards are placed, since a header counts only the cards whose own flag is
        // active.
        header->object().setActive(std::ranges::any_of(
            header->content().children(),
            [](const std::unique_ptr<engine::Object>& card) { return card->isActiveSelf(); }));
    }

    // Zero stands for no kept position, in which case the first locked card decides.
    const float position = _prevScrollPoint != 0
                               ? _prevScrollPoint
                               : scrollPositionFor(firstLocked, static_cast<int>(events.size()));
    _prevScrollPoint = 0;
    // The scroll position is relative to the height of the content, so the new cards must be laid
    // out before it is set.
    engine::layOut(object());
    if (scroller) {
        scroller->setNormalizedPosition(position);
    }
}

// The first header whose world name is contained in the theme wins, so the order of themeData
// matters if several would fit. The result is null when no header fits, for example because the
// world has no levels and so got none. The pointer refers to a pooled header.
ThemeItemDisplay* VisualNovelSelectPanel::getThemeItem(std::string_view theme) const {
    const std::string wanted = text::toLower(theme);
    for (const engine::Ref<ThemeItemDisplay>& header : _currThemeList) {
        if (text::contains(wanted, worldNameOf(header->GetThemeData().world))) {
            return header.get();
        }
    }
    ZDebug::LogError("ERROR! No ThemeItemDisplay of type: {}", theme);
    return nullptr;
}

// The prompt after a level

void PostLevel_VNPrompt::describe(engine::Type<PostLevel_VNPrompt>& type) {
    type.field("characterButton", &PostLevel_VNPrompt::characterButton);
    type.field("levelButton", &PostLevel_VNPrompt::levelButton);
    type.field("vnDisplay", &PostLevel_VNPrompt::vnDisplay);
    type.method("tryStartVNEvent", &PostLevel_VNPrompt::tryStartVNEvent);
    type.method("viewCharacters", &PostLevel_VNPrompt::viewCharacters);
    type.method("viewLevels", &PostLevel_VNPrompt::viewLevels);
    type.method("viewHub", &PostLevel_VNPrompt::viewHub);
}

void PostLevel_VNPrompt::show(const VisualNovelEventDefinition& storyEvent) {
    // Stored before the panel is opened, because panelWillMoveIn reads it.
    prompt().next = storyEvent;
    PanelHelper::clearToPanels(panelGroup);
}

// Both onward buttons are switched off first, so that each early return below leaves only what the
// prompt can offer.
void PostLevel_VNPrompt::panelWillMoveIn() {
    for (const engine::Ref<engine::Object>& button : {characterButton, levelButton}) {
        if (button) {
            button->setActive(false);
        }
    }
    _unlockedChars.clear();
    if (!prompt().next) {
        // Nothing to offer: the way home is all the prompt has.
        if (vnDisplay) {
            vnDisplay->object().setActive(false);
        }
        return;
    }
    const VisualNovelEventDefinition& next = *prompt().next;
    if (const auto roster = CharacterSaveController::instance()) {
        _unlockedChars = roster->GetPreReqCharacters(next.narrativeID);
    }
    if (!vnDisplay) {
        return;
    }
    vnDisplay->object().setActive(true);
    vnDisplay->reset(next);
    // The ways on depend on the card's lock state, so this must follow the card's reset. The
    // character button also needs at least one character tied to the event.
    if (!vnDisplay->isLockedShown()) {
        if (characterButton) {
            characterButton->setActive(!_unlockedChars.empty());
        }
        if (levelButton) {
            levelButton->setActive(true);
        }
    }
}

void PostLevel_VNPrompt::tryStartVNEvent(const VisualNovelEventDefinition& storyEvent) {
    HubPanel::clearToHub();
    // The event is captured by value: the parameter is a reference, and what it refers to may have
    // changed by the time the dialogue ends. The callback then brings the prompt back with the
    // same event.
    NarrativePanel::startNarrative(storyEvent.narrativeID, [storyEvent] {
        NarrativePanel::hidePanel();
        show(storyEvent);
    });
}

void PostLevel_VNPrompt::viewCharacters() {
    CharSelectPanel::showOnlyCharSelect();
}

void PostLevel_VNPrompt::viewLevels() {
    PanelHelper::clearToPanels(YorvWorldPanel::panelGroup);
}

void PostLevel_VNPrompt::viewHub() {
    GameOverseer::showHub();
}
