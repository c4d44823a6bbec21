/*
 * Assembles a run of the game from its options. The options are completed first, then the platform
 * is constructed, then the engine over the list of content folders. The constructor body seeds the
 * random source, creates the backend host, registers the types and asks for the first scene last.
 * The host either takes a given address or works on a database in the data folder. A step polls
 * the platform before it advances the engine.
 */
#include "app/Game.h"

#include "app/BackendHost.h"
#include "app/ContentFolder.h"
#include "app/GameTypes.h"
#include "core/boot/BootController.h"
#include "core/boot/BuildKind.h"
#include "core/config/BuildTimeConfigs.h"
#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "ui_framework/PLSR.h"
#include "ui_framework/radio/RadioInstance.h"

namespace {

std::vector<std::string> contentFolders(const GameOptions& options) {
    std::vector<std::string> folders = options.extraContent;
    // The game's own content goes to the front because later folders win: extra folders {A, B}
    // give {own, A, B}, so B overrides A.
    folders.insert(folders.begin(), findContentFolder());
    return folders;
}

/// What the platform learns from the game's build and content, unless the caller has chosen.
GameOptions prepared(GameOptions options) {
    platform::Options& device = options.platform;
    if (device.appVersion.empty()) {
        device.appVersion = Gen::Vantry::BuildTimeConfigs::configForKey("bundleVersion");
    }
    if (device.notificationIconFolder.empty()) {
        device.notificationIconFolder = findContentFolder() + "/Art/Notifications";
    }
    return options;
}

std::unique_ptr<BackendHost> hostBackend(const GameOptions& options) {
    if (!options.backendUrl.empty()) {
        return std::make_unique<BackendHost>(options.backendUrl);
    }
    return std::make_unique<BackendHost>(
        server::ServiceOptions{.databaseFile = platform::dataFolder().pathOf("backend.db"),
                               .contentFolders = contentFolders(options),
                               .clock = &platform::clock(),
                               .seed = options.seed});
}

bool bootIsWaiting() {
    const BootController* boot = engine::scenes().find<BootController>();
    return boot && boot->isWaitingForDelayChoice();
}

void chooseConnectionDelay(int seconds) {
    // A delay of 5 sends "Delay" with the argument 5; a delay of 0 sends "Don't Delay" with its
    // arguments switched off.
    PulsiraRadioSystem::SenderInstance choice{
        .eventToSend =
            Corvane::Pulsira::PulsiraClasses::InlineEvent::parse(seconds > 0 ? "Delay" : "Don't Delay"),
        .useArgs = seconds > 0,
        .intArgs = {seconds}};
    choice.SendEvent();
}

} // namespace

Game::Game(GameOptions options)
    : chosen(prepared(std::move(options))),
      runningPlatform(chosen.platform),
      runningEngine(contentFolders(chosen)) {
    if (chosen.seed) {
        engine::random::seed(*chosen.seed);
    }
    backendHost = hostBackend(chosen);
    registerGameTypes();
    if (chosen.developerTools) {
        engine::service<BuildKind>().development = true;
        chosen.developerTools();
        PLSR::DoWhen(bootIsWaiting, [delay = chosen.connectionDelay] { chooseConnectionDelay(delay); });
    }
    engine::scenes().load(chosen.firstScene);
}

// Defined here because the header only declares BackendHost, and unique_ptr needs the complete
// type to delete it.
Game::~Game() = default;

void Game::stepInBackground() {
    runningPlatform.pollInBackground();
}

void Game::step(double realSeconds) {
    runningPlatform.poll();
    runningEngine.step(realSeconds);
}
