/*
 * Loads the listed scenes additively and strikes each off a waiting list as `onSceneLoaded` hears
 * of it. When the list runs empty, `startBoot` activates the default scene, calls `BootUp` on the
 * controller found in the control scene, and has this object destroyed a frame later.
 */
#include "core/boot/BootSceneLoader.h"

#include "core/animation/AnimationHelper.h"
#include "core/boot/BootController.h"
#include "core/text/Text.h"

using engine::scenes;

void BootSceneLoader::describe(engine::Type<BootSceneLoader>& type) {
    type.field("scenesToBoot", &BootSceneLoader::scenesToBoot);
    type.field("defaultActiveScene", &BootSceneLoader::defaultActiveScene);
}

void BootSceneLoader::onCreate() {
    ZDebug::SetLogLevel(ZDebug::LogLevel::WarningAndAbove);
    if (scenes().findAll<BootSceneLoader>().size() > 1) {
        object().destroy();
        return;
    }
    ZDebug::LogBlue("[BootSceneLoader] Starting everything now...");
    std::erase(scenesToBoot, scenes().activeScene());
    // A copy, because `onSceneLoaded` shrinks the waiting list while `loadScenes` may still be
    // walking `scenesToBoot`.
    scenesWaitingToBeBooted = scenesToBoot;
    for (const std::string& scene : scenesWaitingToBeBooted) {
        ZDebug::LogOrange("[BootSceneLoader] scenesWaitingToBeBooted: {}", scene);
    }
    loadScenes();
}

void BootSceneLoader::onSceneLoaded(std::string_view scene) {
    // Zero means a scene that was not awaited or was already counted; leaving here keeps it from
    // starting the boot again.
    if (std::erase(scenesWaitingToBeBooted, scene) == 0) {
        return;
    }
    ZDebug::LogOrange("[BootSceneLoader] sceneDidLoad: scenesWaitingToBeBooted: {}",
                      text::bracketed(scenesWaitingToBeBooted));
    if (scene == "ControlScene") {
        bootController = scenes().find<BootController>();
    }
    if (scenesWaitingToBeBooted.empty()) {
        startBoot();
    }
}

void BootSceneLoader::loadScenes() {
    for (const std::string& scene : scenesToBoot) {
        if (scenes().isLoaded(scene)) {
            // A scene that is already there is not loaded again, so it is struck off by hand.
            onSceneLoaded(scene);
        } else {
            scenes().load(scene, engine::LoadMode::Additive);
        }
    }
}

void BootSceneLoader::startBoot() {
    scenes().setActiveScene(defaultActiveScene);
    if (bootController) {
        bootController->BootUp();
    } else {
        engine::log::error("What the hell happened?! You stepped into Mordor!");
    }
    AnimationHelper::playOnNextFrame(this, [this] { object().destroy(); });
}
