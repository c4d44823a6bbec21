#pragma once

#include "driver/ErrorWatch.h"
#include "driver/PlayOptions.h"
#include "driver/ProgressLog.h"
#include "engine/input/InputEvent.h"
#include "platform/device/AddressOpener.h"
#include "platform/device/Clipboard.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/time/ManualClock.h"
#include "support/FakeDeviceServices.h"

#include <random>
#include <set>

namespace engine {
class OffscreenDisplay;
struct DrawStats;
} // namespace engine

namespace play {

/// One run of the game on a simulated clock. The game starts when a command first needs it, so the lines
/// before that one can set the stage.
class Playthrough {
public:
    /// Keeps `circumstances` up to date.
    Playthrough(const PlayOptions& options, Circumstances& circumstances);
    ~Playthrough();

    /// Starts the game and runs its first frame, unless that has happened.
    void start();
    /// Asks the game to quit, and ends it.
    void quit();
    /// Quits as `quit` does, and removes from the data folder what removing the game from a device removes:
    /// all but the device id and the built-in backend's database, which stands for the service's own.
    void uninstall();
    /// Throws a `Failure` if the game has logged an error that the script does not allow.
    void checkLog() { errors.check(circumstances.allowedErrors); }
    void allowError(std::string text) { circumstances.allowedErrors.push_back(std::move(text)); }

    // Time

    /// Lets a sixtieth of a second pass. A game in the background sleeps through it.
    void step();
    void wait(double seconds);
    /// Steps until `condition` holds; false if it does not within `seconds`.
    bool waitUntil(const std::function<bool()>& condition, double seconds);
    /// Moves the clocks without running the game, as a sleeping machine does.
    void skip(double seconds);

    // The world round the game

    /// Hands the game an event for its next frame. Fails while it is in the background.
    void send(engine::InputEvent event);
    void setOnline(bool online);
    void setBrowser(bool present) { circumstances.browser = present; }
    void setDiskFull(bool full) { circumstances.diskFull = full; }
    /// Loads of ads find none, or loaded ads fail to show; both false serves every ad.
    void setAds(bool noFill, bool showFailure);
    void setInBackground(bool background);
    void resize(glm::ivec2 windowSize);
    /// Where the game's screen lies in the window: all of it, unless the window is wide.
    engine::Box screenArea() const;
    const engine::DrawStats& draw();
    /// Draws the frame into a file under the folder for screenshots.
    void saveScreenshot(const std::string& file);
    /// Draws the frame and reads one pixel of it, counted as a screenshot counts them: 0xRRGGBB.
    std::uint32_t pixelAt(glm::ivec2 pixel);

    // Fixtures

    void addContent(std::string folder);
    /// Leaves the data folder as a fresh install has it, without the answers of a player who has passed the
    /// age gate.
    void startAsFirstStart();
    /// Seeds the game and the script's own choices with `value` in place of the option `--seed`.
    void useSeed(std::uint64_t value);
    void setDeviceLanguage(std::string code);
    void startInScene(std::string scene);
    void addScene(std::string scene);
    /// Runs the game until it has booted. Throws a `Failure` that names `what` if it does not.
    void awaitBoot(std::string_view what);
    /// The same, but the age gate's questions count as well.
    void awaitScreen(std::string_view what);
    bool hasBooted() const { return booted; }
    /// Whether the game shows the player something to read or press: it has booted, or the age gate asks.
    bool showsScreen() const;

    /// Makes this a development build, as `--development` does.
    void startAsDevelopmentBuild();
    /// What the game last put on the clipboard.
    const std::string& clipboardText() const { return clipboard.text; }
    /// The game has asked to end, as its own quit button does; it runs no further frames.
    bool isQuitting() { return game && game->engine().isQuitting(); }
    /// The player's data folder, absolute.
    const std::string& dataFolder() const { return circumstances.dataFolder; }
    /// What outlives this process, for a command that changes how the next one starts.
    Circumstances& circumstancesOfRun() { return circumstances; }

    /// The addresses that the game has asked the desktop to open, in order.
    const std::vector<std::string>& openedAddresses() const { return opener.opened; }
    /// What has popped up on the desktop, in order.
    const std::vector<platform::DesktopNotifier::Popup>& desktopPopups() const { return desktop.shown; }

    /// Whether the bus has carried this notification since the last time that this answered true for it.
    bool takeHeard(std::string_view notification);

    /// For the script's own choices, so that they leave the game's draws alone.
    std::mt19937_64& random() { return choices; }

private:
    GameOptions gameOptions();
    std::uint64_t seedAfterRestarts() const;
    void expectNotStarted(std::string_view what) const;
    void fitScreen();
    void applyAds();
    void finishRequests();
    void passTime(platform::TimeSpan span);
    void loadAddedScene(const std::string& scene);
    void answerAgeGateUnlessFresh();
    void awaitHoldings();

    /// Opens nothing, and remembers what it was asked to open; without a browser it fails as the desktop's
    /// opener does when it cannot be started.
    struct RecordingOpener : platform::AddressOpener {
        explicit RecordingOpener(const Circumstances& world) : world(world) {}
        void open(const std::string& address) override {
            if (!world.browser) {
                throw std::runtime_error("this desktop has no program that opens addresses");
            }
            opened.push_back(address);
        }
        const Circumstances& world;
        std::vector<std::string> opened;
    };

    const PlayOptions& options;
    Circumstances& circumstances;
    /// Differs after each restart, as it would for a player.
    std::uint64_t seed;
    std::mt19937_64 choices;
    platform::ManualClock clock;
    /// Real time that has passed without a frame.
    double unseenSeconds = 0;
    std::set<std::string> heard;
    RecordingOpener opener{circumstances};

    /// Stands for the desktop's clipboard.
    struct RecordingClipboard : platform::Clipboard {
        bool copy(const std::string& copied) override {
            text = copied;
            return true;
        }
        std::string text;
    };
    RecordingClipboard clipboard;
    RecordingNotifier desktop;
    bool booted = false;
    /// This start found an empty data folder and filled it with what a first start leaves.
    bool startedBefore = false;

    ErrorWatch errors;
    ProgressLog progress;

    /// The disk of the data folder, which refuses every write and addition while it is full, as a real one
    /// does once it has no room. What it takes goes on to the progress log's disk, or to the real one.
    struct FillableDisk : platform::Files {
        FillableDisk(const Circumstances& world, platform::Files* next) : world(world), next(next) {}
        void write(const std::string& path, std::string_view bytes) override {
            refuseWhenFull("write", path);
            next ? next->write(path, bytes) : Files::write(path, bytes);
        }
        void append(const std::string& path, std::string_view bytes) override {
            refuseWhenFull("append to", path);
            next ? next->append(path, bytes) : Files::append(path, bytes);
        }
        void rename(const std::string& from, const std::string& to) override {
            next ? next->rename(from, to) : Files::rename(from, to);
        }
        void refuseWhenFull(std::string_view verb, const std::string& path) const;
        const Circumstances& world;
        platform::Files* next;
    };
    FillableDisk disk{circumstances, progress.files()};
    std::optional<Game> game;
    std::unique_ptr<engine::OffscreenDisplay> display;
};

} // namespace play
