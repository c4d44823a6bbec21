#include "driver/commands/Commands.h"

#include "app/CommandLine.h"
#include "autoplay/Autoplayer.h"
#include "core/config/CommandDispatch.h"
#include "core/text/Text.h"
#include "devtools/overlays/Overlays.h"
#include "driver/Playthrough.h"
#include "driver/commands/Conditions.h"
#include "driver/commands/Panels.h"
#include "driver/commands/Reports.h"
#include "driver/player/Autoplayer.h"
#include "driver/player/Hand.h"
#include "driver/player/Monkey.h"
#include "driver/player/Sight.h"
#include "engine/scene/Scenes.h"
#include "run/control/GameplayControl.h"
#include "screens/levelinfo/ObjectivesPanelDemo.h"
#include "screens/panels/PanelHelper.h"
#include "screens/panels/PanelMover.h"
#include "services/crash/CrashlyticsBooter.h"

namespace play {
namespace {

constexpr double defaultPatienceSeconds = 30;
/// How long `home` may take to reach the map by default.
constexpr double homeSeconds = 120;
/// How long `home` waits after each tap or key for the screen to answer.
constexpr double homeStepSeconds = 0.5;
/// How long the run screen may take to open and the run to start.
constexpr double levelStartSeconds = 10;

// Checks

[[noreturn]] void fail(const Condition& condition, std::string_view complaint) {
    throw Failure(fmt::format("{}{}", complaint, condition.findings ? "; " + condition.findings() : ""));
}

void expect(Call& call) {
    const Condition condition = takeCondition(call);
    call.game.start();
    if (condition.needsBoot) {
        call.game.awaitScreen("what the screen shows");
    }
    if (!condition.holds()) {
        fail(condition, "that is not so");
    }
}

void until(Call& call) {
    const Condition condition = takeCondition(call);
    const double seconds = call.arguments.atEnd() ? defaultPatienceSeconds : call.arguments.amount("seconds");
    if (!call.game.waitUntil(condition.holds, seconds)) {
        fail(condition, fmt::format("that is still not so after {} s", seconds));
    }
}

void print(Call& call) {
    call.game.start();
    for (const std::string& item : takeReport(call)) {
        fmt::print("{}\n", item);
    }
}

// Input

engine::Vec2 takePoint(Call& call) {
    const double x = call.arguments.number("an x");
    const double y = call.arguments.number("a y");
    return screenPointAt({x, y}, call.game.screenArea());
}

void tap(Call& call) {
    call.game.start();
    const bool byName = call.arguments.remaining() < 2;
    Hand(call.game).tap(byName ? pointToTap(call.arguments.word("a name or a point")) : takePoint(call));
}

void drag(Call& call) {
    call.game.start();
    const engine::Vec2 from = takePoint(call);
    const engine::Vec2 to = takePoint(call);
    Hand(call.game).drag(from, to);
}

void swipe(Call& call) {
    const std::string name = call.arguments.word("a direction");
    const auto* direction = std::ranges::find(swipeDirections, name, &SwipeDirection::name);
    if (direction == std::end(swipeDirections)) {
        throw Failure("a swipe goes up, down, left or right");
    }
    call.game.start();
    Hand(call.game).swipe(direction->heading);
}

// Runs

/// Abandons any run, starts `ID` with the saved team as the level screen would, and waits until the first
/// member can hop.
void level(Call& call) {
    const std::string id = call.arguments.word("a level");
    call.game.start();
    call.game.awaitBoot("a level");
    if (!autoplay::startLevel(id, [&call] { call.game.step(); }, levelStartSeconds)) {
        throw Failure(
            fmt::format("the level {} has not started after {} s", inQuotes(id), levelStartSeconds));
    }
}

/// Abandons any run and opens the level information of `ID` for the saved team, as the map's button does.
void levelInformation(Call& call) {
    const std::string id = call.arguments.word("a level");
    call.game.start();
    call.game.awaitBoot("the level information");
    if (autoplay::runOutcome() != autoplay::Outcome::none) {
        GameplayControl::instance()->SilentKillGame(true);
    }
    PanelHelper::clearAll(true);
    call.game.step();
    ObjectivesPanelDemo::showLevel(id);
    const auto isIn = [] {
        const PanelMover* panel =
            PanelHelper::instance()->panelWithResourcePath(ObjectivesPanelDemo::resourcePath);
        return panel && panel->panelState() == PanelMoverState::onscreen;
    };
    if (!call.game.waitUntil(isIn, levelStartSeconds)) {
        throw Failure(fmt::format("the level information of {} has not opened", inQuotes(id)));
    }
}

/// `autoplay [S] [until C]`.
void autoplayCommand(Call& call) {
    std::optional<double> seconds;
    bool hasGoal = call.arguments.accept("until");
    if (!hasGoal && !call.arguments.atEnd()) {
        seconds = call.arguments.amount("seconds");
        hasGoal = call.arguments.accept("until");
    }
    if (!hasGoal) {
        return autoplay(call.game, seconds, {});
    }
    const Condition goal = takeCondition(call);
    try {
        autoplay(call.game, seconds, goal.holds);
    } catch (const Failure& failure) {
        if (goal.findings) {
            throw Failure(fmt::format("{}; {}", failure.what(), goal.findings()));
        }
        throw;
    }
}

/// The map's panel is in, and the player can touch it.
bool mapInFront() {
    const PanelMover* map = PanelHelper::instance()->panelWithResourcePath("UI/WorldSelectPanel");
    if (!map || map->panelState() != PanelMoverState::onscreen) {
        return false;
    }
    return std::ranges::any_of(controlsOnScreen(), [map](const Control& control) {
        return control.reach.point && control.object->isInside(map->object());
    });
}

/// The panels that are not at rest off the screen, and whether input is blocked while panels move.
std::string panelsInSight() {
    static constexpr std::string_view stateNames[] = {"offscreen", "onscreen", "moving off", "moving on",
                                                      "never moved"};
    std::vector<std::string> panels;
    for (const PanelMover* mover : engine::scenes().findAll<PanelMover>()) {
        if (mover->panelState() != PanelMoverState::offscreen) {
            panels.push_back(fmt::format("{} {}", mover->object().name(),
                                         stateNames[static_cast<int>(mover->panelState())]));
        }
    }
    const engine::Object* blocker = PanelHelper::instance()->inputBlocker();
    return fmt::format("the panels are {}{}", text::bracketed(panels),
                       blocker && blocker->isActive() ? ", and input is blocked while panels move" : "");
}

/// A game that has closed itself, as it does once the account is deleted, is started again as a player would,
/// and the way home goes on in the new process. On a device that it has been started on before, so that the
/// way home does not have to answer the first start's questions. Answers whether it was.
bool startAgainIfClosed(Call& call) {
    // A game that closes itself each time it starts would never get home.
    constexpr int mostStarts = 3;
    if (!call.game.isQuitting()) {
        return false;
    }
    Circumstances& circumstances = call.game.circumstancesOfRun();
    if (++circumstances.restartsOnTheWayHome > mostStarts) {
        throw Failure(fmt::format("the game has closed itself {} times on the way home", mostStarts + 1));
    }
    circumstances.restartsAsReturning = true;
    call.script.waiting.push_front(call.line);
    call.game.quit();
    call.endsProcess = true;
    return true;
}

/// `home [S]`: goes back to the world map as a player would, by the buttons that close, decline or go back
/// and by the Escape key, which is the device's Back. A run that cannot be given up, such as the daily
/// level's, is played out: the storm ends it. Fails when the map is not in front within S seconds.
void home(Call& call) {
    const double seconds = call.arguments.atEnd() ? homeSeconds : call.arguments.amount("seconds");
    if (startAgainIfClosed(call)) {
        return;
    }
    call.game.awaitBoot("the way home");
    static constexpr std::string_view ways[] = {"Close",   "Back",   "Home",    "Map",  "GiveUp",
                                                "Decline", "Cancel", "Confirm", "Skip", "Continue",
                                                "Collect", "Ok",     "Next",    "Chest"};
    bool playOut = false;
    for (double waited = 0; !mapInFront(); waited += homeStepSeconds) {
        if (startAgainIfClosed(call)) {
            return;
        }
        if (waited >= seconds) {
            throw Failure(fmt::format("the map is not in front after {} s; {}", seconds, panelsInSight()));
        }
        std::vector<engine::Vec2> points;
        std::optional<engine::Vec2> resume;
        for (const Control& control : controlsOnScreen()) {
            if (control.reach.point && std::ranges::count(ways, control.object->name()) > 0) {
                points.push_back(*control.reach.point);
            }
            if (control.reach.point && control.object->name() == "Resume") {
                resume = control.reach.point;
            }
        }
        const autoplay::Outcome run = autoplay::runOutcome();
        const bool running = run == autoplay::Outcome::playing || run == autoplay::Outcome::down;
        if (running && resume && points.empty()) {
            // Paused with no way out but back into the run.
            playOut = true;
            Hand(call.game).tap(*resume);
        } else if (points.empty() && (run == autoplay::Outcome::down || (running && playOut))) {
            // The next member waits for a hop to come in, and an idle team is never caught: a run that cannot
            // be given up ends by blind hops ahead.
            Hand(call.game).press(engine::Key::Up);
        } else if (points.empty() || call.game.random()() % 3 == 0) {
            // Now and then the Back key, so that no button that leads nowhere can hold the way up.
            Hand(call.game).press(engine::Key::Escape);
        } else {
            Hand(call.game).tap(points[call.game.random()() % points.size()]);
        }
        call.game.wait(homeStepSeconds);
    }
    call.game.circumstancesOfRun().restartsOnTheWayHome = 0;
}

// The world round the game

void config(Call& call) {
    call.game.start();
    Command row(call.arguments.rest());
    if (!CommandDispatch::dispatcher().executeCommand(row)) {
        throw Failure("the game has no such configuration command, or has not booted yet");
    }
    if (!row.success()) {
        throw Failure(row.error());
    }
}

void network(Call& call) {
    const std::string state = call.arguments.word("on or off");
    if (state != "on" && state != "off") {
        throw Failure("the network is on or off");
    }
    call.game.setOnline(state == "on");
}

void disk(Call& call) {
    const std::string state = call.arguments.word("full or free");
    if (state != "full" && state != "free") {
        throw Failure("the disk is full or free");
    }
    call.game.setDiskFull(state == "full");
}

void browser(Call& call) {
    const std::string state = call.arguments.word("on or off");
    if (state != "on" && state != "off") {
        throw Failure("the browser is on or off");
    }
    call.game.setBrowser(state == "on");
}

void ads(Call& call) {
    const std::string mode = call.arguments.word("fill, no-fill or failure");
    if (mode != "fill" && mode != "no-fill" && mode != "failure") {
        throw Failure("ads are fill, no-fill or failure");
    }
    call.game.setAds(mode == "no-fill", mode == "failure");
}

void restart(Call& call) {
    call.game.start();
    call.game.quit();
    call.endsProcess = true;
}

void reinstall(Call& call) {
    call.game.start();
    call.game.uninstall();
    call.endsProcess = true;
}

void crash(Call& call) {
    call.game.start();
    call.endsProcess = true;
}

/// Crashes the game for real, through the development handler, so that this program dies too.
void forceCrash(Call& call) {
    call.game.awaitBoot("force-crash");
    CrashlyticsBooter::forceAppCrash();
}

// The script itself

void include(Call& call) {
    const std::string file = call.line.resolve(call.arguments.word("a file"));
    call.script.include(file, call.line.depth + 1, call.arguments.rest());
}

void scene(Call& call) {
    std::string name = call.arguments.word("a scene");
    if (call.arguments.accept("alone")) {
        call.game.startInScene(std::move(name));
    } else {
        call.game.addScene(std::move(name));
    }
}

// The developer tools

/// `trace X Y X Y…`: one press along a path through the points.
void trace(Call& call) {
    call.game.start();
    std::vector<engine::Vec2> points;
    while (!call.arguments.atEnd()) {
        points.push_back(takePoint(call));
    }
    if (points.size() < 2) {
        throw Failure("a trace needs two points at least");
    }
    Hand(call.game).trace(points);
}

/// `hook NAME ARGUMENT…`: calls a hook for test drivers by its name.
void hook(Call& call) {
    call.game.start();
    const std::string name = call.arguments.word("a hook");
    if (!TestBotHelpers::callByName(name, call.arguments.rest())) {
        throw Failure(fmt::format("there is no hook {} that takes those arguments", inQuotes(name)));
    }
    call.game.step();
}

constexpr Word<void> commands[] = {
    {"wait", [](Call& call) { call.game.wait(call.arguments.amount("seconds")); }},
    {"expect", expect},
    {"until", until},
    {"print", print},
    {"shot", [](Call& call) { call.game.saveScreenshot(call.arguments.word("a file")); }},

    {"tap", tap},
    {"drag", drag},
    {"swipe", swipe},
    {"key", [](Call& call) { Hand(call.game).press(keyNamed(call.arguments.word("a key"))); }},
    {"type", [](Call& call) { Hand(call.game).type(call.arguments.word("a text")); }},
    {"monkey", [](Call& call) { letMonkeyPlay(call.game, call.arguments.count("a number of actions")); }},
    {"level", level},
    {"levelinfo", levelInformation},
    {"home", home},
    {"show", showPanel},
    {"hide", hidePanel},
    {"autoplay", autoplayCommand},

    {"config", config},
    {"network", network},
    {"browser", browser},
    {"disk", disk},
    {"ads", ads},
    {"clock", [](Call& call) { call.game.skip(call.arguments.amount("seconds")); }},
    {"background", [](Call& call) { call.game.setInBackground(true); }},
    {"foreground", [](Call& call) { call.game.setInBackground(false); }},
    {"resize", [](Call& call) { call.game.resize(parseScreenSize(call.arguments.word("a size"))); }},
    {"restart", restart},
    {"crash", crash},
    {"force-crash", forceCrash},
    {"reinstall", reinstall},

    {"include", include},
    {"allow-error", [](Call& call) { call.game.allowError(call.arguments.word("a text")); }},
    {"content", [](Call& call) { call.game.addContent(call.line.resolve(call.arguments.word("a folder"))); }},
    {"first-start", [](Call& call) { call.game.startAsFirstStart(); }},
    {"seed",
     [](Call& call) { call.game.useSeed(static_cast<std::uint64_t>(call.arguments.count("a seed"))); }},
    {"device-language",
     [](Call& call) { call.game.setDeviceLanguage(call.arguments.word("a language code")); }},
    {"scene", scene},

    {"development", [](Call& call) { call.game.startAsDevelopmentBuild(); }},
    {"trace", trace},
    {"hook", hook},
};

} // namespace

void runCommand(Call& call) {
    if (!call.arguments.atEnd()) {
        dispatch(commands, "command", call);
        call.arguments.expectEnd();
    }
}

} // namespace play
