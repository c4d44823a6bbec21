#include "engine/Engine.h"

#include "engine/EngineTypes.h"
#include "engine/audio/Audio.h"
#include "engine/contacts/Contacts.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/routine/Routines.h"
#include "engine/scene/FrameCallbacks.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "engine/tween/Playbacks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dispatcher.h"

#include <malloc.h>

#include <array>
#include <stdexcept>

namespace engine {
namespace {

void limitAllocatorArenas() {
    // The allocator gives a thread that allocates while others do an arena of its own, up to eight a core,
    // and each arena keeps what it has held. Software GL and the rasterising helpers start dozens of threads,
    // whose arenas held some 25 MiB on the map at 540x960. A second arena still held 2 to 11 MiB there, by
    // which threads happened to be given it, so every thread shares one. This runs before the window and its
    // threads start, since an arena once made stays.
    constexpr int arenas = 1;
    mallopt(M_ARENA_MAX, arenas);
}

Engine* runningEngine = nullptr;

} // namespace

Engine::Engine(std::vector<std::string> folders) : contentFolders(std::move(folders)) {
    if (runningEngine) {
        throw std::logic_error("an engine is running already");
    }
    runningEngine = this;
    limitAllocatorArenas();
    registerEngineTypes();
    addContentFolders();
}

void Engine::addContentFolders() const {
    for (const std::string& folder : contentFolders) {
        resources::addFolder(folder);
    }
}

Engine::~Engine() {
    // Components go first, while every service that they may call is still there.
    scenes().unloadAll();
    finishFrame();
    endServices();
    runningEngine = nullptr;
}

void Engine::reset() {
    scenes().unloadAll();
    finishFrame();
    const std::array<const void*, 1> kept{existingService<Templates>()};
    endServicesExcept(kept);
    addContentFolders();
    paused = false;
    quitting = false;
}

Engine& Engine::current() {
    if (!runningEngine) {
        throw std::logic_error("no engine is running");
    }
    return *runningEngine;
}

void Engine::step(double realSeconds) {
    auto& components = service<FrameCallbacks>();
    auto& routines = service<Routines>();

    time::advance(realSeconds);
    scenes().loadRequested();
    input().beginFrame([](const InputEvent& event) { return dispatcher().dispatch(event); });

    components.run(Phase::FixedStep);
    service<Contacts>().step();

    components.run(Phase::Frame);
    service<DelayedCalls>().runDue();
    routines.resumeForFrame();
    service<Playbacks>().update();

    components.run(Phase::Animation);
    components.run(Phase::LateFrame);
    components.run(Phase::Effects);

    layOutCanvases();
    audio().step();

    components.run(Phase::EndOfFrame);
    routines.resumeForEndOfFrame();
    finishFrame();
}

void Engine::finishFrame() {
    scenes().destroyRequested();
    service<Routines>().sweep();
    scenes().freeBuried();
}

void Engine::setPaused(bool pause) {
    if (std::exchange(paused, pause) != pause) {
        audio().setPaused(pause);
        scenes().broadcast(pause ? &Component::onPause : &Component::onResume);
    }
}

void Engine::requestQuit() {
    if (!std::exchange(quitting, true)) {
        scenes().broadcast(&Component::onQuitRequest);
    }
}

} // namespace engine
