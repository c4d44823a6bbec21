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

#include <array>
#include <stdexcept>

// The allocator's settings, which it reads at its first allocation, before main. Software GL and the
// rasterising helpers start dozens of threads; two arenas serve them without their waiting on each other's
// allocations, and pages that freed blocks leave are given back at once rather than kept for later, since
// rasterising makes and drops bitmaps and layers of up to a few MiB on every core. Each thread keeps freed
// blocks of up to 1 MiB for its next allocations: software GL makes and drops some 0.5 MiB a frame in blocks
// of up to 128 KiB, and a save, a screen's first frame and rasterising make and drop buffers of up to a few
// hundred KiB, whose pages would otherwise be given back and faulted in again each time. The sanitizers bring
// an allocator of their own, which reads none of this.
extern "C" {
const char* malloc_conf = "narenas:2,dirty_decay_ms:0,muzzy_decay_ms:0,tcache_max:1048576";
}

namespace engine {
namespace {

Engine* runningEngine = nullptr;

} // namespace

Engine::Engine(std::vector<std::string> folders) : contentFolders(std::move(folders)) {
    if (runningEngine) {
        throw std::logic_error("an engine is running already");
    }
    runningEngine = this;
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
