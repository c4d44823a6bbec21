#pragma once

#include "engine/scene/Component.h"
#include "terrain/WorldType.h"
#include "ui_framework/Forward.h"

namespace engine {
class Button;
} // namespace engine
class LocalizedTextContainer;
struct TutorialLevelRow;

/// One level's button on the world map: its number, difficulty, lock and completion. A tap on an open level
/// hands it to the map; a level that is for sale is bought here for stars.
///
/// Tutorials read `levelPath`, `selectButton` and `purchaseButton` to point at the button.
class LevelItemDisplay : public engine::Component {
public:
    static void describe(engine::Type<LevelItemDisplay>& type);

    /// Fills the button for a level, which may unlock a free one whose requirement is met.
    void reset(std::string_view levelId, std::string_view themeName);

    void playLevelWasPressed();
    /// Buys the level for its price in stars, then plays it.
    void tryUnlockLevel();
    void lockedLevelWasPressed();

    void SetLevelDiffculity(std::string_view level);
    void setLevelUnlocked(bool withEffect);
    /// -1 is a level that is not for sale.
    void setLevelLocked(int cost);
    void UnlockLevelNow(bool withEffect) { setLevelUnlocked(withEffect); }
    void LockLevelNow() { setLevelLocked(10); }
    /// Five grades, from "veryeasy" to "veryhard".
    int SetLevelDiffculityIcon(std::string_view level) const;

    int price() const { return unlockCost; }

    std::string levelPath;
    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::Button> purchaseButton;

    /// What the button shows a tutorial step that points at it.
    TutorialLevelRow tutorialRow();

private:
    void showCompletion();

    engine::Ref<LocalizedTextContainer> cost;
    engine::Ref<LocalizedTextContainer> levelNumber;
    std::string difficulty;
    engine::Ref<engine::Object> diffculityHolder;
    engine::Ref<engine::Object> lockedState;
    engine::Ref<engine::Object> unlockedState;
    engine::Ref<engine::Button> lockedButton;
    engine::Ref<engine::Object> purchaseVFXlocation;
    engine::Ref<engine::Object> costIcon;
    engine::Ref<engine::Object> lockIcon;
    engine::Ref<engine::Object> completeIcon;
    engine::Ref<engine::Object> completeColorObject;
    /// Go with `completeIcon` and `completeColorObject`: the lips under the faces that sink.
    engine::Ref<engine::Object> completeLip;
    engine::Ref<engine::Object> incompleteLip;
    /// The best score under a completed level.
    engine::Ref<engine::Object> bestTag;
    engine::Ref<LocalizedTextContainer> bestText;
    engine::Ref<UIEventionBox> unlockEventionBox;

    int unlockCost = 0;
    bool buying = false;
    WorldType world = WorldType::NONE;
};
