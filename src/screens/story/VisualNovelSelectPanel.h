#pragma once

#include "core/objects/TypedObjectPool.h"
#include "run/roster/PlayerCharacter.h"
#include "screens/panels/PanelScreen.h"
#include "screens/story/VisualNovelEventDefinition.h"

#include <optional>

namespace engine {
class Image;
class ScrollView;
} // namespace engine
class LocalizedTextContainer;
class ThemeItemDisplay;

/// The card of one story event: its title and part, its world's picture, and a play button once the level it
/// needs is open.
class VisualNovelDisplay : public engine::Component {
public:
    static void describe(engine::Type<VisualNovelDisplay>& type);

    void reset(const VisualNovelEventDefinition& storyEvent);
    void setVNUnlocked();
    void setVNLocked();
    /// Asks the screen above to play the event.
    void playVNWasPressed();
    void tryUnlockVN() {}

    bool isLockedShown() const;
    const VisualNovelEventDefinition& event() const { return vnEvent; }

private:
    engine::Ref<LocalizedTextContainer> localizedTitle;
    VisualNovelEventDefinition vnEvent;
    engine::Ref<engine::Object> lockedState;
    engine::Ref<engine::Object> unlockedState;
    engine::Ref<engine::Image> unlockedLevelImage;
    engine::Ref<engine::Image> lockedLevelImage;
};

/// The story screen: every story event under the header of its world, in the order they were defined. Any
/// event whose level is open can be played again. It opens where the player left it, or else just above the
/// first event still locked.
class VisualNovelSelectPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/VisualNovelSelectPanel";
    static constexpr std::array panelGroup{resourcePath};

    static void describe(engine::Type<VisualNovelSelectPanel>& type);

    /// Over the hub, so that going back leads there.
    static void showFromHub();
    /// Where a list opens, from 1 at the top to 0 at the bottom: just above the first locked card, or the top
    /// when none is locked, the first is, or the list is too short to scroll by cards.
    static float scrollPositionFor(int firstLocked, int count);

    void tryStartVNEvent(const VisualNovelEventDefinition& storyEvent);
    void backButtonWasPressed();
    void playButtonWasPressed() {}

    void panelWillMoveIn() override;
    void panelWillMoveOut() override;

    void updateVNList();
    const std::vector<engine::Ref<VisualNovelDisplay>>& cards() const { return vnItemPool.activeObjects(); }

private:
    ThemeItemDisplay* getThemeItem(std::string_view theme) const;

    engine::Ref<VisualNovelDisplay> vnTemplate;
    engine::Ref<ThemeItemDisplay> themeItemTemplate;
    engine::Ref<engine::ScrollView> scroller;
    TypedObjectPool<VisualNovelDisplay> vnItemPool;
    TypedObjectPool<ThemeItemDisplay> themeItemsPool;
    std::vector<engine::Ref<ThemeItemDisplay>> _currThemeList;
    float _prevScrollPoint = 0;
};

/// Offers a story event after a level, with the characters that it brings and the ways on.
class PostLevel_VNPrompt : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/PostLevel_VNPrompt";
    static constexpr std::array panelGroup{resourcePath};

    static void describe(engine::Type<PostLevel_VNPrompt>& type);

    /// The event is kept for the prompt, which leads to the hub when it has none.
    static void show(const VisualNovelEventDefinition& storyEvent);

    void tryStartVNEvent(const VisualNovelEventDefinition& storyEvent);
    void viewCharacters();
    void viewLevels();
    void viewHub();

    void panelWillMoveIn() override;

private:
    engine::Ref<engine::Object> characterButton;
    engine::Ref<engine::Object> levelButton;
    engine::Ref<VisualNovelDisplay> vnDisplay;
    std::vector<CharacterPtr> _unlockedChars;
};
