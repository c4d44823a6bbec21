#pragma once

#include "engine/tween/Tween.h"
#include "screens/panels/PanelScreen.h"
#include "terrain/WorldType.h"

namespace engine {
class Button;
class Image;
} // namespace engine
class LocalizedTextContainer;
class ObjectivesCharacterDisplay;
struct VisualNovelEventDefinition;

/// The level information between the world map and a run: the level's title, goal, best distance, the reward
/// of its first completion and the ability that helps, the team with its lives and cooldowns, and the play
/// button, which works only while all three members can play. A locked level shows what opens it, or its
/// price in stars.
///
/// It reads the level and the team that the caller put on `GameplayControl`, and takes no context.
class ObjectivesPanelDemo : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/ObjectivesPanelDemo";
    static constexpr std::array panelGroup{resourcePath};

    static void describe(engine::Type<ObjectivesPanelDemo>& type);

    static void showPanel();
    /// What the map does for a level that is tapped: a regular run of it with the saved team, shown here.
    static void showLevel(std::string_view levelId);

    void panelWillMoveIn() override;
    void panelDidMoveIn() override;
    void panelWillMoveOut() override;

    // Buttons
    void StartGame();
    void backButtonWasPressed();
    void worldButtonWasPressed();
    void levelButtonWasPressed();
    void worldInfoButtonWasPressed();
    void characterButtonWasPressed();
    void shopButtonWasPressed();
    void quickPlayButtonWasPressed();
    void levelGoLeft() { changeLevel(-1); }
    void levelGoRight() { changeLevel(1); }
    void tryUnlockLevel();

    void SetPlayButtonActive(bool active);
    void SetLevelButtonActive(bool active);
    /// -1 for a level whose requirement is still to be completed, else its price in stars.
    void setLevelLocked(int cost);

    const std::string& shownLevel() const { return levelPath; }

private:
    /// Plays the dialogue, and opens the run screen after it.
    void playOpeningStory(const VisualNovelEventDefinition& story);
    void onCreate() override;

    void getLevelInfo();
    void handleAwards(std::string_view levelId);
    void showLockState();
    void checkCharacters(bool setDisplay);
    void checkForRestoredChars();
    void changeLevel(int increment);
    void levelWasBought();

    std::vector<engine::Ref<ObjectivesCharacterDisplay>> teamCharacters;
    engine::Ref<LocalizedTextContainer> levelTitle;
    engine::Ref<LocalizedTextContainer> levelNumber;
    engine::Ref<LocalizedTextContainer> levelGoal;
    engine::Ref<LocalizedTextContainer> levelBest;
    engine::Ref<engine::Object> bestHolder;
    engine::Ref<engine::Image> levelAbilityIcon;
    engine::Ref<LocalizedTextContainer> levelAbilityName;
    engine::Ref<engine::Object> abilityHolder;
    engine::Ref<LocalizedTextContainer> levelRequirement;
    engine::Ref<LocalizedTextContainer> levelCost;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> disabledButton;
    engine::Ref<engine::Button> levelSelectButton;
    engine::Ref<engine::Object> lockedState;
    engine::Ref<engine::Object> lockedButton;
    engine::Ref<engine::Object> purchseLevelButton;
    engine::Ref<engine::Object> lockIcon;
    engine::Ref<engine::Object> playState;
    engine::Ref<engine::Object> levelButtonVFX;
    engine::Ref<engine::Object> RewardsHolder;
    engine::Ref<engine::Object> crystalHolder;
    engine::Ref<engine::Object> starHolder;
    engine::Ref<engine::Object> ticketHolder;
    engine::Ref<LocalizedTextContainer> crystalAmount;
    engine::Ref<LocalizedTextContainer> starAmount;
    engine::Ref<LocalizedTextContainer> ticketAmount;

    std::string levelPath;
    int levelIndex = 0;
    WorldType worldType = WorldType::NONE;
    bool lockedButtonInteractable = false;
    bool purchasing = false;
    engine::Tween recheck;
    engine::Tween purchaseSettles;
};
