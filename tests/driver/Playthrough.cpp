/*
 * Runs the game frame by frame on a clock that moves only when a command says so. Commands that
 * need the game call `start`, which prepares the data folder, builds the game, restores the world
 * from `circumstances` and runs the first frame; fixtures must come before that. Time passes
 * through `step`, which lets pending requests finish, advances the clock, runs one frame and then
 * judges the log. Changes to the world are written to `circumstances` first, so a later start
 * finds them again.
 */
#include "driver/Playthrough.h"

#include "core/notifications/NotificationServer.h"
#include "core/text/Text.h"
#include "devtools/DevtoolsTypes.h"
#include "driver/script/Arguments.h"
#include "engine/input/Input.h"
#include "engine/render/OffscreenDisplay.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"
#include "services/age_gate/AgeGateController.h"
#include "state/store/GameStateController.h"
#include "support/FixtureTypes.h"
#include "support/StartedBefore.h"

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace play {
namespace {

namespace fs = std::filesystem;
using engine::time::stepSeconds;
using platform::TimeSpan;

constexpr std::string_view bootedNotification = "BootstrapDidCompleteNotification";
constexpr double longestBootSeconds = 30;

// Rounds to the nearest frame, so that floating-point error cannot drop one: at 60 frames a
// second, 0.1 seconds gives 6 steps. Less than half a frame gives none.
std::int64_t stepsIn(double seconds) {
    return std::llround(seconds / stepSeconds);
}

/// A reader never sees half a time.
void publishTime(const std::string& file, platform::DateTime utc) {
    // The unnamed stream is closed at the end of its statement, so the file is complete before the
    // rename puts it in place of the old one.
    const std::string temporary = file + ".tmp";
    std::ofstream(temporary) << utc.toIso8601() << '\n';
    fs::rename(temporary, file);
}

} // namespace

// The script's choices are seeded with the complement of the game's seed, so the two do not start
// from the same number.
Playthrough::Playthrough(const PlayOptions& options, Circumstances& circumstances)
    : options(options),
      circumstances(circumstances),
      seed(seedAfterRestarts()),
      choices(~seed),
      clock(circumstances.utc, circumstances.monotonic),
      progress(options.progressLog, circumstances.playedSeconds) {
    // Advancing by nothing still publishes the starting time to the clock file.
    passTime({});
}

// Defined here because `OffscreenDisplay` is only forward-declared in the header, and the
// `unique_ptr` needs the whole type to delete it.
Playthrough::~Playthrough() = default;

void Playthrough::start() {
    if (game) {
        return;
    }
    // The data folder must be filled before the game is built, so that the game finds the files
    // when it starts.
    answerAgeGateUnlessFresh();
    // From here on `game` is set, so the calls to `start` inside `step` and `awaitBoot` below
    // return at once instead of recursing.
    game.emplace(gameOptions());
    progress.logStart();
    // Time skipped before the start has moved the clock, but is not handed to the first frame.
    unseenSeconds = 0;
    platform::reachability().setReachable(circumstances.online);
    applyAds();
    fitScreen();
    // Names are kept in lower case, as `takeHeard` looks them up. On a prepared start the first
    // boot notification completes the tutorial before the boot is logged and `booted` is set.
    NotificationServer::instance().posted.listen([this](std::string_view name) {
        heard.insert(text::toLower(name));
        if (name == bootedNotification && !booted && startedBefore) {
            completeTheFirstTimeTutorial();
        }
        if (name == bootedNotification && !booted) {
            progress.logBoot();
        }
        booted = booted || name == bootedNotification;
    });
    registerFixtureTypes();
    // A scene that stands alone counts as booted from the outset, so nothing waits for a boot
    // notification and the tutorial is left alone.
    booted = !circumstances.onlyScene.empty();

    step();
    // Goes through `loadAddedScene` and not `addScene`, which would append to the list being
    // walked.
    for (const std::string& scene : circumstances.addedScenes) {
        loadAddedScene(scene);
    }
    awaitHoldings();
}

/// Under a progress log, what the start kept of what the player was shown is told before the script plays
/// on, so that nothing the script does mixes with it: the boot, the outbox sent again, and the wallet's
/// settlement with the backend, until both sides agree.
void Playthrough::awaitHoldings() {
    if (!progress.logsHoldings() || !circumstances.online) {
        return;
    }
    // Seconds of play: the boot and the settlement take a few; the first-time tutorial keeps the team's
    // progress from the backend's for good, so after a while the wallet's agreement is enough.
    constexpr double wholeAgreement = 10;
    constexpr double longest = 60;
    // At 60 frames a second, `holdingsAgree` is asked for full agreement up to step 599, for the
    // lesser one from step 600, and the wait is given up at step 3600.
    for (std::int64_t steps = 0; !progress.holdingsAgree(steps >= stepsIn(wholeAgreement)); ++steps) {
        if (steps >= stepsIn(longest) || game->engine().isQuitting()) {
            progress.logHoldingsApart();
            return;
        }
        step();
    }
}

GameOptions Playthrough::gameOptions() {
    // Works on a copy, so `options` stays as the command line left it. The pointers lead to
    // members declared before `game`, which therefore outlive it. The device id is made from the
    // seed without the offset for restarts: seed 1 gives 31 zeros and a 1.
    GameOptions chosen = options.game;
    // Nothing of this machine may show in what a script sees.
    chosen.platform = {.dataFolder = circumstances.dataFolder,
                       .clock = &clock,
                       .files = &disk,
                       .device = platform::DeviceFacts{.language = circumstances.deviceLanguage,
                                                       .country = "US",
                                                       .model = "orvel-play",
                                                       .operatingSystem = "Linux",
                                                       .memoryMegabytes = 8192,
                                                       .processorCount = 8},
                       .addressOpener = &opener,
                       .clipboard = &clipboard,
                       .newDeviceId = fmt::format("{:032x}", circumstances.seed.value_or(options.seed)),
                       .desktopNotifier = &desktop};
    chosen.seed = seed;
    chosen.extraContent = circumstances.extraContent;
    if (!circumstances.onlyScene.empty()) {
        chosen.firstScene = circumstances.onlyScene;
    }
    if (circumstances.development) {
        chosen.developerTools = registerDevtoolsTypes;
    }
    return chosen;
}

/// Nearly every script plays a game that has been started before, so that is where the game starts unless the
/// script asks for its first start. A data folder that holds anything is left as it is, unless the game is
/// started again after it closed itself on the way home.
void Playthrough::answerAgeGateUnlessFresh() {
    const std::string preferences = fs::path(circumstances.dataFolder) / platform::Preferences::fileName;
    // Taken and cleared in one go, so the request holds for a single start.
    const bool again = std::exchange(circumstances.restartsAsReturning, false);
    // With no first start asked for, a first process without a preferences file is prepared and
    // one with such a file is not. After a restart only `again` decides.
    startedBefore =
        !circumstances.firstStart && ((circumstances.restarts == 0 && !fs::exists(preferences)) || again);
    if (startedBefore) {
        leaveWhatAFirstStartLeaves(circumstances.dataFolder, circumstances.utc);
    }
}

bool Playthrough::showsScreen() const {
    if (booted) {
        return true;
    }
    const AgeGateController* gate = game ? engine::scenes().find<AgeGateController>() : nullptr;
    return gate && gate->isAsking();
}

// The game is ended first, so that it is no longer running when its files go. Only names directly
// in the folder are compared; a folder that is not kept goes with all its contents.
void Playthrough::uninstall() {
    quit();
    static constexpr std::string_view kept[] = {"device-id", "device-id.backup", "backend.db",
                                                "backend.db-wal", "backend.db-shm"};
    for (const fs::directory_entry& entry : fs::directory_iterator(circumstances.dataFolder)) {
        if (std::ranges::find(kept, entry.path().filename().string()) == std::end(kept)) {
            fs::remove_all(entry.path());
        }
    }
}

// Starts the game if it is not running, so even an unused playthrough gets its first frame. The
// last frame is logged while the game still exists, and the log is judged last, so errors logged
// during the teardown count too.
void Playthrough::quit() {
    start();
    game->engine().requestQuit();
    progress.logFrame();
    display.reset();
    game.reset();
    checkLog();
}

void Playthrough::step() {
    start();
    // Answers to requests already sent arrive before the clock moves, so they belong to the same
    // frame in every run.
    finishRequests();
    passTime(TimeSpan::fromSeconds(stepSeconds));
    unseenSeconds += stepSeconds;
    const engine::Engine& engine = game->engine();
    // Once the game is quitting neither branch runs, though the clock still moves and the log is
    // still judged.
    if (engine.isPaused() && !engine.isQuitting()) {
        game->stepInBackground();
    } else if (!engine.isQuitting()) {
        // Hands over all the time since the last foreground frame: after 59 steps in the
        // background, the next frame gets 60 steps' worth, one whole second.
        game->step(std::exchange(unseenSeconds, 0));
        // Saves reach the disk on a thread of their own. Waiting here keeps the copies that the progress log
        // sees, and the moment a save is known to have held, the same however fast the disk is.
        GameStateController::waitForSaves();
        circumstances.playedSeconds += stepSeconds;
    }
    progress.logFrame();
    checkLog();
}

void Playthrough::wait(double seconds) {
    start();
    for (std::int64_t left = stepsIn(seconds); left > 0; --left) {
        step();
    }
}

bool Playthrough::waitUntil(const std::function<bool()>& condition, double seconds) {
    start();
    // The condition is tested before each step and once more after the last, so 0 seconds tests it
    // once without stepping.
    for (std::int64_t left = stepsIn(seconds); !condition(); --left) {
        if (left == 0) {
            return false;
        }
        step();
    }
    return true;
}

// Does not start the game. A running one learns of the gap through `unseenSeconds` at its next
// foreground frame.
void Playthrough::skip(double seconds) {
    finishRequests();
    passTime(TimeSpan::fromSeconds(seconds));
    unseenSeconds += seconds;
}

/// What other threads see, and when their answers arrive, must not depend on how fast they are.
void Playthrough::finishRequests() {
    if (game) {
        platform::http().waitUntilIdle();
        platform::ntp().waitUntilIdle();
        GameStateController::waitForSaves();
    }
}

// Copying both clocks back into `circumstances` lets the next playthrough go on from this moment.
void Playthrough::passTime(TimeSpan span) {
    clock.advance(span);
    circumstances.utc = clock.utcNow();
    circumstances.monotonic = clock.monotonic();
    if (!options.clockFile.empty()) {
        publishTime(options.clockFile, circumstances.utc);
    }
}

void Playthrough::send(engine::InputEvent event) {
    start();
    if (game->engine().isPaused()) {
        throw Failure("the game is in the background");
    }
    engine::input().push(std::move(event));
}

// Reads the flag at each write, so `setDiskFull` takes effect at once, with the error code of a
// disk without room.
void Playthrough::FillableDisk::refuseWhenFull(std::string_view verb, const std::string& path) const {
    if (world.diskFull) {
        throw platform::FileError(verb, path, ENOSPC);
    }
}

void Playthrough::setOnline(bool online) {
    circumstances.online = online;
    // Requests under way finish before the game is told of the change.
    finishRequests();
    if (game) {
        platform::reachability().setReachable(online);
    }
}

void Playthrough::setAds(bool noFill, bool showFailure) {
    circumstances.adNoFill = noFill;
    circumstances.adShowFailure = showFailure;
    if (game) {
        applyAds();
    }
}

void Playthrough::applyAds() {
    platform::ads().setNoFill(circumstances.adNoFill);
    platform::ads().setShowFailure(circumstances.adShowFailure);
}

void Playthrough::setInBackground(bool background) {
    start();
    game->engine().setPaused(background);
    // One step makes the change felt at once; on the way back to the foreground it also delivers
    // the time spent away.
    step();
}

void Playthrough::resize(glm::ivec2 windowSize) {
    // Before the start the size is only noted; `start` fits the screen to it.
    circumstances.windowSize = windowSize;
    if (game) {
        fitScreen();
        step();
    }
}

// The game is given the size of its area within the window, while the display takes the whole
// window.
void Playthrough::fitScreen() {
    engine::screen::setSize(screenArea().size());
    if (display) {
        display->resize(circumstances.windowSize);
    }
}

engine::Box Playthrough::screenArea() const {
    return engine::screen::areaIn(circumstances.windowSize);
}

const engine::DrawStats& Playthrough::draw() {
    start();
    // The display is made at the first drawing, so a script that never draws does without one.
    if (!display) {
        display = std::make_unique<engine::OffscreenDisplay>(circumstances.windowSize);
    }
    display->draw();
    return display->stats();
}

void Playthrough::saveScreenshot(const std::string& file) {
    // Joined as paths, so an absolute `file` replaces the folder for screenshots, and without a
    // folder the name counts from the working directory. Making it absolute gives even a bare file
    // name a parent to create.
    const fs::path path = fs::absolute(fs::path(options.shotsFolder) / file);
    fs::create_directories(path.parent_path());
    draw();
    display->savePng(path);
}

std::uint32_t Playthrough::pixelAt(glm::ivec2 pixel) {
    draw();
    const engine::Bitmap frame = display->readPixels();
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= frame.size.x || pixel.y >= frame.size.y) {
        throw Failure(
            fmt::format("{},{} is outside the {}x{} window", pixel.x, pixel.y, frame.size.x, frame.size.y));
    }
    // The mask drops the top byte and keeps the colour: 0xFF102030 becomes 0x102030.
    return frame.at(pixel.x, pixel.y) & 0xFFFFFF;
}

void Playthrough::addContent(std::string folder) {
    expectNotStarted("content");
    if (!fs::is_directory(folder)) {
        throw Failure(fmt::format("there is no folder {}", folder));
    }
    circumstances.extraContent.push_back(std::move(folder));
}

std::uint64_t Playthrough::seedAfterRestarts() const {
    // Each restart adds 2^32, so seed 1 becomes 8589934593 after two restarts. Seeds below 2^32
    // therefore never meet one another's restarts.
    return circumstances.seed.value_or(options.seed) + (std::uint64_t{1} << 32) * circumstances.restarts;
}

void Playthrough::useSeed(std::uint64_t value) {
    expectNotStarted("the seed");
    circumstances.seed = value;
    // The constructor has already derived both generators' seeds from the old value, so both are
    // derived anew.
    seed = seedAfterRestarts();
    choices.seed(~seed);
}

void Playthrough::startAsFirstStart() {
    expectNotStarted("the first start");
    circumstances.firstStart = true;
}

void Playthrough::setDeviceLanguage(std::string code) {
    expectNotStarted("the device's language");
    circumstances.deviceLanguage = std::move(code);
}

void Playthrough::startAsDevelopmentBuild() {
    expectNotStarted("the development build");
    circumstances.development = true;
}

void Playthrough::startInScene(std::string scene) {
    expectNotStarted("a scene that stands alone");
    circumstances.onlyScene = std::move(scene);
}

void Playthrough::expectNotStarted(std::string_view what) const {
    if (game) {
        throw Failure(fmt::format("{} must be named before the game starts, or right after a restart", what));
    }
}

void Playthrough::addScene(std::string scene) {
    start();
    // Loaded before it is recorded, so a scene whose loading throws is not loaded again at the
    // next start.
    loadAddedScene(scene);
    circumstances.addedScenes.push_back(std::move(scene));
}

void Playthrough::awaitBoot(std::string_view what) {
    if (!waitUntil([this] { return booted; }, longestBootSeconds)) {
        throw Failure(fmt::format("the game has not booted in time for {}", what));
    }
}

void Playthrough::awaitScreen(std::string_view what) {
    if (!waitUntil([this] { return showsScreen(); }, longestBootSeconds)) {
        throw Failure(fmt::format("the game shows nothing in time for {}", what));
    }
}

void Playthrough::loadAddedScene(const std::string& scene) {
    // `waitUntil` starts the game if need be, and the added scene joins only once the game has
    // booted.
    awaitBoot(fmt::format("the scene {}", scene));
    engine::scenes().load(scene, engine::LoadMode::Additive);
    step();
}

bool Playthrough::takeHeard(std::string_view notification) {
    // Erasing answers and forgets in one step. As `heard` is a set, a notification posted three
    // times since the last call still answers true only once.
    return heard.erase(text::toLower(notification)) > 0;
}

} // namespace play
