/*
 * Opens the main screens one after another in a single booted game, then starts the first level of
 * each world, and reports the longest frame of each opening. A table ties a screen's name to the
 * panel to watch and the action that opens it. Openings are driven frame by frame with measuring
 * switched on, and the samples collect in the shared TimedGame. The game keeps its state from one
 * opening to the next, so the order of the table matters.
 */
#include "bench/Screens.h"

#include "bench/Benchmarks.h"
#include "bench/Levels.h"
#include "screens/hub/HubPanel.h"
#include "screens/levelinfo/ObjectivesPanelDemo.h"
#include "screens/map/YorvWorldPanel.h"
#include "screens/navigation/BottomEdgeNavigation.h"
#include "screens/navigation/TopEdgeNavigation.h"
#include "screens/panels/PanelHelper.h"
#include "screens/panels/PanelMover.h"
#include "screens/story/VisualNovelSelectPanel.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace {

/// How long a screen may take to move in.
constexpr int moveInFrames = 5 * 60;
/// Frames counted after it is in, for work that waits until then, such as lists that fill themselves. The
/// bar ignores a tab within a second of the last.
constexpr int settlingFrames = 60;

/// What a button on one of the bars does: it calls that method of the bar.
void press(std::string_view bar, std::string_view method) {
    // The bar's panel must already exist. A missing panel and a method that nothing receives end
    // in the same error, so a renamed button stops the benchmark instead of timing a screen that
    // never opens.
    PanelMover* panel = PanelHelper::instance()->panelWithResourcePath(bar);
    if (!panel || !panel->object().sendDown(method)) {
        throw std::runtime_error(fmt::format("{} has no button that calls {}", bar, method));
    }
}

void pressTab(std::string_view method) {
    press(BottomEdgeNavigation::resourcePath, method);
}

// The panel is the resource path that isIn watches for. Since `open` is a plain function pointer,
// the lambdas in the table cannot capture anything.
struct Screen {
    std::string_view name;
    std::string_view panel;
    void (*open)();
};

// Each entry starts from whatever the one before left on the screen. An entry whose panel is
// already onscreen passes the wait in openScreen without a frame, so do not place one where its
// panel is still in.
constexpr Screen screens[] = {
    {"camp", HubPanel::resourcePath, [] { pressTab("homeButtonWasPressed"); }},
    {"stories", VisualNovelSelectPanel::resourcePath, [] { VisualNovelSelectPanel::showFromHub(); }},
    {"world map", YorvWorldPanel::resourcePath, [] { pressTab("worldSelectButtonWasPressed"); }},
    {"settings", "UI/SettingsPanel",
     [] { press(TopEdgeNavigation::resourcePath, "settingsButtonWasPressed"); }},
    {"languages", "UI/LanguagePanel", [] { PanelHelper::show("UI/LanguagePanel"); }},
    {"credits", "UI/CreditsPanel", [] { PanelHelper::show("UI/CreditsPanel"); }},
    {"level information", ObjectivesPanelDemo::resourcePath,
     [] { ObjectivesPanelDemo::showLevel("desertlevel01"); }},
    {"team", "UI/CharSelectPanelTEST", [] { pressTab("charactersButtonWasPressed"); }},
    {"shop", "UI/ShopPanel", [] { pressTab("shopButtonWasPressed"); }},
    {"daily levels", "UI/EventsPanel", [] { pressTab("eventsButtonWasPressed"); }},
    {"awards", "UI/CollectionsPanel", [] { pressTab("collectionsButtonWasPressed"); }},
    {"achievements", "UI/AchievementsPanel", [] { pressTab("achievementsButtonWasPressed"); }},
    {"missions", "UI/DailyMissionsPanel", [] { PanelHelper::show("UI/DailyMissionsPanel"); }},
    {"prize wheel", "UI/WheelOfTreasurePanel", [] { PanelHelper::show("UI/WheelOfTreasurePanel"); }},
};

bool isIn(std::string_view path) {
    const PanelMover* panel = PanelHelper::instance()->panelWithResourcePath(path);
    // A panel that has not been created counts as not in, so the wait simply goes on.
    return panel && panel->panelState() == PanelMoverState::onscreen;
}

/// The longest frame of what `work` runs.
template <class Work>
double longestFrameOf(TimedGame& game, const Work& work) {
    // Samples of the previous opening go first, since all openings share one list. Only
    // game.frame() adds to it, so what `work` does between frames is not counted.
    game.frameTimes.clear();
    game.measuring = true;
    work();
    game.measuring = false;
    return game.frameTimes.empty() ? 0 : std::ranges::max(game.frameTimes);
}

} // namespace

int screenCount() {
    return static_cast<int>(std::size(screens));
}

Opening openScreen(TimedGame& game, int which) {
    // The index is not checked: it must be from 0 to screenCount() - 1.
    const Screen& screen = screens[which];
    const double longest = longestFrameOf(game, [&] {
        screen.open();
        // The panel is checked before the limit, so a screen may use all 300 frames, five
        // simulated seconds, and still pass if it is in after the last one.
        for (int left = moveInFrames; !isIn(screen.panel); --left) {
            if (left == 0) {
                throw std::runtime_error(fmt::format("the {} has not opened", screen.name));
            }
            game.frame();
        }
        for (int frame = 0; frame < settlingFrames; ++frame) {
            game.frame();
        }
    });
    return {std::string(screen.name), longest};
}

std::vector<Opening> enterEveryWorld(TimedGame& game) {
    std::vector<Opening> openings;
    for (const World& world : campaignWorlds()) {
        // Throws std::out_of_range for a world without levels.
        const std::string& level = world.levels.at(0);
        const double longest = longestFrameOf(game, [&] {
            startLevel(game, level);
            for (int frame = 0; frame < settlingFrames; ++frame) {
                game.frame();
            }
        });
        openings.push_back({fmt::format("start of {}", level), longest});
    }
    return openings;
}

Figures openingScreens() {
    TimedGame game;
    game.boot();
    std::vector<Opening> openings;
    openings.reserve(screenCount());
    for (int screen = 0; screen < screenCount(); ++screen) {
        openings.push_back(openScreen(game, screen));
    }
    // The worlds follow the screens, because the table's order starts from the map that boot()
    // ends on.
    std::ranges::move(enterEveryWorld(game), std::back_inserter(openings));

    Figures figures;
    for (const Opening& opening : openings) {
        figures.push_back({fmt::format("longest frame, {}", opening.name), opening.longestFrame, 100, "ms"});
    }
    // Compares by longestFrame alone. For a range, std::ranges::max returns a copy, and the
    // reference keeps that copy alive. The list is not empty, as the table of screens is not.
    const Opening& worst = std::ranges::max(openings, {}, &Opening::longestFrame);
    figures.push_back(
        {fmt::format("longest frame on opening any ({})", worst.name), worst.longestFrame, 100, "ms"});
    return figures;
}
