#include "app/Game.h"

#include "app/ContentFolder.h"
#include "app/GameTypes.h"
#include "core/boot/BuildKind.h"
#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"

namespace {

std::vector<std::string> contentFolders(const GameOptions& options) {
    std::vector<std::string> folders = options.extraContent;
    folders.insert(folders.begin(), findContentFolder());
    return folders;
}

} // namespace

Game::Game(GameOptions options)
    : chosen(std::move(options)), runningPlatform(chosen.platform), runningEngine(contentFolders(chosen)) {
    if (chosen.seed) {
        engine::random::seed(*chosen.seed);
    }
    registerGameTypes();
    if (chosen.developerTools) {
        engine::service<BuildKind>().development = true;
        chosen.developerTools();
    }
    engine::scenes().load(chosen.firstScene);
}

void Game::step(double realSeconds) {
    runningPlatform.poll();
    runningEngine.step(realSeconds);
}
