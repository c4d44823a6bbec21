#pragma once

#include "core/objects/TypedObjectPool.h"
#include "screens/collections/AchievementDisplay.h"
#include "screens/panels/PanelScreen.h"

namespace engine {
class ScrollView;
}

/// The running achievements, one row a chain, each with its progress, its badge and, once complete, a claim
/// button. It opens on the first row to claim, or where the player left it.
class AchievementsPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/AchievementsPanel";
    static constexpr std::array panelGroup{resourcePath};

    static void describe(engine::Type<AchievementsPanel>& type);
    static void hideAwards();

    void panelWillMoveIn() override { updateAchievements(); }
    void panelWillMoveOut() override;
    void updateAchievements();
    void backButtonWasPressed() { hideAwards(); }

    const std::vector<engine::Ref<AchievementDisplay>>& rows() const {
        return achievementDisplayPool.activeObjects();
    }

private:
    engine::Ref<AchievementDisplay> achievementDisplayTemplate;
    TypedObjectPool<AchievementDisplay> achievementDisplayPool;
    engine::Ref<engine::ScrollView> scroller;
    /// Shown when no chain has a tier left to run.
    engine::Ref<engine::Object> emptyNote;
    /// How many rows the screen shows at once.
    int rowsOnScreen = 4;
    engine::Ref<AchievementDisplay> displayToScrollTo;
    float prevScrollPoint = 0;
};
