#include "backend/PlayFabController.h"
#include "core/notifications/NotificationServer.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"
#include "progression/wallet/WealthController.h"
#include "screens/map/YorvWorldPanel.h"
#include "screens/navigation/BottomEdgeNavigation.h"
#include "screens/panels/PanelHelper.h"
#include "support/BootedGameTest.h"
#include "support/SourceFolder.h"
#include "terrain/catalogue/LevelSaveController.h"

#include <fstream>

namespace {

class WorldMap : public BootedGameTest {
protected:
    /// The game, on the map.
    void openMap(const std::function<void()>& beforehand = {}) {
        boot();
        // The first start's tutorial steps and the login settle before the player is given anything.
        stepSeconds(3);
        if (beforehand) {
            beforehand();
        }
        YorvWorldPanel::HardClearToMap();
        ASSERT_TRUE(stepUntil([] { return mapIsIn(); }));
        // The first start has opened the map already, before what was given beforehand.
        YorvWorldPanel::instance()->updateLevelList();
        stepSeconds(0.5);
    }

    static bool mapIsIn() {
        const auto panels = PanelHelper::instance();
        const PanelMover* map =
            panels ? panels->panelWithResourcePath(YorvWorldPanel::resourcePath) : nullptr;
        return map && map->panelState() == PanelMoverState::onscreen;
    }

    static BottomEdgeNavigation& bar() { return *engine::scenes().find<BottomEdgeNavigation>(); }
    static std::string highlighted() {
        const engine::Object* item = bar().selectedItem();
        return item ? item->parent()->name() : "";
    }

    static LevelItemDisplay& button(std::string_view levelId) {
        for (const engine::Ref<LevelItemDisplay>& button : YorvWorldPanel::instance()->levelButtons()) {
            if (button->levelPath == levelId) {
                return *button;
            }
        }
        throw std::runtime_error("the map has no button for " + std::string(levelId));
    }
};

TEST_F(WorldMap, ATabGuardsAgainstASecondTabAndAlwaysLiftsEvenWhenTheBarIsTakenAway) {
    openMap();
    const engine::Ref<BottomEdgeNavigation> kept = bar();
    bar().worldSelectButtonWasPressed();
    NotificationServer::postNotification("QuickAccessShop");
    bar().worldSelectButtonWasPressed();
    EXPECT_EQ(highlighted(), "Shop") << "a second tab within the guard is ignored";

    // A screen whose group lacks the bar takes it away while the guard is up.
    BottomEdgeNavigation::hide();
    stepSeconds(1.5);
    ASSERT_FALSE(kept->object().isActive());
    BottomEdgeNavigation::show();
    stepSeconds(0.5);

    EXPECT_FALSE(bar().tabIsChanging());
    bar().worldSelectButtonWasPressed();
    EXPECT_EQ(highlighted(), "Map");
}

TEST_F(WorldMap, BuyingALevelChargesTheBackendWhatWasPaid) {
    std::ifstream file(sourcePath("content/Config/config.json"));
    std::string config(std::istreambuf_iterator<char>(file), {});
    const std::string free = R"("60", "0", "desertlevel01")";
    ASSERT_NE(config.find(free), std::string::npos);
    config.replace(config.find(free), free.size(), R"("60", "25", "desertlevel01")");
    content.write("Config/config.json", config);
    openMap([] {
        // Offline, so that the charge waits to be sent.
        platform::reachability().setReachable(false);
        LevelSaveController::instance()->FinishLevelAndGetRewards("desertlevel01", 30);
        WealthController::instance()->AddLocalValues(0, 30, 0, 0);
    });
    ASSERT_EQ(button("desertlevel02").price(), 25);

    button("desertlevel02").tryUnlockLevel();
    button("desertlevel02").tryUnlockLevel();

    EXPECT_EQ(WealthController::instance()->starCount(), 5);
    EXPECT_TRUE(LevelSaveController::instance()->IsLevelUnlocked("desertlevel02"));
    EXPECT_EQ(PlayFabController::PendingCharges("WS"), 25);
    logs.takeErrors();
}

} // namespace
