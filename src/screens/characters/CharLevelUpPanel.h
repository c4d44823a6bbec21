#pragma once

#include "engine/base/Color.h"
#include "engine/render/Art.h"
#include "run/roster/PlayerCharacter.h"
#include "screens/panels/PanelScreen.h"

namespace engine {
class Button;
class Image;
} // namespace engine
class LocalizedTextContainer;

/// What a character's next level changes, and the level-up for crystals. It goes back to the screen that
/// opened it, also two seconds after a level-up.
class CharLevelUpPanel : public PanelScreen {
public:
    enum class ReturnState { READY_SCREEN, CHAR_SELECT, DEFAULT };

    static constexpr std::string_view resourcePath = "UI/CharacterLevelUpPanel";
    static constexpr std::array panelGroup{resourcePath};
    static constexpr std::array panelGroupLimited{resourcePath};
    /// Seconds between a level-up and the way back.
    static constexpr float returnDelay = 2;

    static void describe(engine::Type<CharLevelUpPanel>& type);

    static void showPanel(const CharacterPtr& character, ReturnState returnState);
    static void SetCharacter(const CharacterPtr& character);

    void panelWillMoveIn() override;
    void panelWillMoveOut() override;
    void panelDidMoveOut() override;

    void handleReturn();
    void backButtonWasPressed() { handleReturn(); }
    void LevelUpCharacter();
    /// Without payment, for development.
    void ForceLevelUpCharacter();

private:
    void describeNextLevel(const PlayerCharacter& character);
    void placeLevelsForLanguage();

    engine::Ref<LocalizedTextContainer> localizedTitle;
    engine::Ref<LocalizedTextContainer> currLevel;
    engine::Ref<LocalizedTextContainer> currLevelDesc;
    engine::Ref<LocalizedTextContainer> nextLevel;
    engine::Ref<LocalizedTextContainer> nextLevelDesc;
    engine::Ref<LocalizedTextContainer> miscLevelDetails;
    engine::Ref<engine::Image> characterIcon;
    /// May be absent.
    engine::Ref<engine::Image> characterBacking;
    engine::Ref<engine::Image> oldIcon;
    engine::Ref<engine::Image> newIcon;
    engine::Art heartIcon;
    engine::Ref<engine::Object> currLevelObj;
    engine::Ref<engine::Object> nextLevelObj;
    engine::Ref<engine::Image> levelArrow;
    engine::Ref<engine::Button> theLevelUpButton;
    engine::Ref<LocalizedTextContainer> levelCostText;
    engine::Ref<engine::Object> buttonVFX;
    engine::Ref<engine::Object> levelUpVFX;
    engine::Ref<engine::Object> backButton;
    std::vector<engine::Color> tints;

    int level = 0;
    bool buttonPushed = false;
    /// A level-up screen opened at the top level shows nothing and levels nothing up.
    bool isFilled = false;
};
