/*
 * Boots the whole game, brings it to the map and checks what the player meets there: the tabs of
 * the bottom bar, the purchase of a level and the pictures of each world's panels. Each test calls
 * openMap itself, so that it can change the content first or pass in a step that runs between the
 * boot and the opening of the map. The tests then act through the live panels and controllers and
 * step the game's time until the panels have moved.
 */
#include "backend/PlayFabController.h"
#include "core/notifications/NotificationServer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "platform/Platform.h"
#include "progression/wallet/WealthController.h"
#include "screens/map/WorldInfoPanel.h"
#include "screens/map/YorvWorldPanel.h"
#include "screens/navigation/BottomEdgeNavigation.h"
#include "screens/panels/PanelHelper.h"
#include "screens/rewards/UnlockPanels.h"
#include "state/store/GameStateController.h"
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
        // This has to run before the map is opened and its level list refreshed, or the buttons
        // would show the state from before the gift.
        if (beforehand) {
            beforehand();
        }
        YorvWorldPanel::HardClearToMap();
        ASSERT_TRUE(stepUntil([] { return mapIsIn(); }));
        // The first start has opened the map already, before what was given beforehand.
        YorvWorldPanel::instance()->updateLevelList();
        stepSeconds(0.5);
    }

    static bool mapIsIn() { return isIn(YorvWorldPanel::resourcePath); }

    static bool isIn(std::string_view resourcePath) {
        const auto panels = PanelHelper::instance();
        // A missing helper or a panel that was never loaded counts as not in, and so does one
        // still on its way, which makes this usable as a condition for stepUntil from the first
        // frame.
        const PanelMover* panel = panels ? panels->panelWithResourcePath(resourcePath) : nullptr;
        return panel && panel->panelState() == PanelMoverState::onscreen;
    }

    /// The path of the picture that an open panel shows, or "" when it shows none.
    template <typename Panel>
    static std::string pictureOf() {
        // One template serves both world panels because they keep their picture under the same
        // child path. The panel must already be in the scene, since the result of find is used
        // unchecked.
        const engine::Object* picture =
            engine::scenes().find<Panel>()->object().findChild("Container/Dialog/Card/Picture");
        if (!picture || !picture->isActive()) {
            return "";
        }
        return std::string(picture->get<engine::Image>()->art().path());
    }

    static BottomEdgeNavigation& bar() { return *engine::scenes().find<BottomEdgeNavigation>(); }
    static std::string highlighted() {
        const engine::Object* item = bar().selectedItem();
        // The selected item itself is nested in the tab, so the parent's name tells the tabs
        // apart.
        return item ? item->parent()->name() : "";
    }

    static LevelItemDisplay& button(std::string_view levelId) {
        for (const engine::Ref<LevelItemDisplay>& button : YorvWorldPanel::instance()->levelButtons()) {
            if (button->levelPath == levelId) {
                return *button;
            }
        }
        // Throwing names the missing level in the test's failure, and lets callers use the result
        // as a reference without a check.
        throw std::runtime_error("the map has no button for " + std::string(levelId));
    }
};

TEST_F(WorldMap, ATabGuardsAgainstASecondTabAndAlwaysLiftsEvenWhenTheBarIsTakenAway) {
    openMap();
    // Keeps hold of the bar so that it can still be examined once it has been hidden.
    const engine::Ref<BottomEdgeNavigation> kept = bar();
    bar().worldSelectButtonWasPressed();
    NotificationServer::postNotification("QuickAccessShop");
    bar().worldSelectButtonWasPressed();
    EXPECT_EQ(highlighted(), "Shop") << "a second tab within the guard is ignored";

    // A screen whose group lacks the bar takes it away while the guard is up.
    BottomEdgeNavigation::hide();
    // The guard's time runs out while the bar is inactive. Were its lifting tied to an active bar,
    // tabIsChanging would stay true and the press below would be ignored.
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
    // Without this check a changed config would make find return npos, and replace would throw
    // instead of failing with a clear message.
    ASSERT_NE(config.find(free), std::string::npos);
    config.replace(config.find(free), free.size(), R"("60", "25", "desertlevel01")");
    // Written before openMap boots the game, so that the game starts with a price of 25 where the
    // source config has 0.
    content.write("Config/config.json", config);
    openMap([] {
        // Offline, so that the offline log holds the price until the backend is reached.
        platform::reachability().setReachable(false);
        LevelSaveController::instance()->FinishLevelAndGetRewards("desertlevel01", 30);
        WealthController::instance()->AddLocalValues(0, 30, 0, 0);
    });
    ASSERT_EQ(button("desertlevel02").price(), 25);

    button("desertlevel02").tryUnlockLevel();
    // The second attempt must neither charge again nor add to the log: 30 stars less one payment
    // of 25 leave the 5 expected below.
    button("desertlevel02").tryUnlockLevel();

    EXPECT_EQ(WealthController::instance()->starCount(), 5);
    EXPECT_TRUE(LevelSaveController::instance()->IsLevelUnlocked("desertlevel02"));
    EXPECT_EQ(GameStateController::playerStringForKey("PlayfabCurrencyLog"), "OfflineSpentStars,25");
    // Takes the errors logged along the way without comparing them.
    logs.takeErrors();
}

TEST_F(WorldMap, EachWorldsPanelsShowThatWorldsOwnPictures) {
    struct Case {
        WorldType world;
        std::string card;
        std::string icon;
    };
    const std::vector<Case> cases = {
        {WorldType::FUTURE, "Art/Worlds/future_card", "Art/Worlds/future_icon"},
        {WorldType::DESERT, "Art/Worlds/desert_card", "Art/Worlds/desert_icon"},
        {WorldType::SEA, "Art/Worlds/sea_card", "Art/Worlds/sea_icon"},
        {WorldType::CAVE, "Art/Worlds/cave_card", "Art/Worlds/cave_icon"},
        {WorldType::SNOW, "Art/Worlds/snow_card", "Art/Worlds/snow_icon"},
        {WorldType::MOUNTAIN, "Art/Worlds/mountain_card", "Art/Worlds/mountain_icon"},
        // A world without pictures borrows none from another.
        {WorldType::JUNGLE, "", ""},
    };
    openMap();
    for (const Case& each : cases) {
        SCOPED_TRACE(engine::enumName(each.world));
        WorldInfoPanel::displayWorldInfo(each.world);
        ASSERT_TRUE(stepUntil([] { return isIn(WorldInfoPanel::resourcePath); }));
        EXPECT_EQ(pictureOf<WorldInfoPanel>(), each.card);
        PanelHelper::hide(WorldInfoPanel::resourcePath);
        // Gives the panel time to leave before the next one is asked for.
        stepSeconds(0.5);

        const std::array group{CompleteWorldPanel::resourcePath};
        // The panel learns its world from the context, as a lower-case name and not as the enum
        // value.
        const std::string name = text::toLower(engine::enumName(each.world));
        PanelHelper::clearToPanels(group, engine::ValueMap{{"world", name}});
        ASSERT_TRUE(stepUntil([] { return isIn(CompleteWorldPanel::resourcePath); }));
        EXPECT_EQ(pictureOf<CompleteWorldPanel>(), each.icon);
        // Each round ends on the map, so the next world's panel opens from the same starting
        // point.
        YorvWorldPanel::HardClearToMap();
        ASSERT_TRUE(stepUntil([] { return mapIsIn(); }));
    }
}

} // namespace
