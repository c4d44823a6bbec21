#pragma once

#include "engine/scene/Component.h"

class BootController;

/// Loads the scenes of the game's services beside its own, starts the boot and goes away.
class BootSceneLoader : public engine::Component {
public:
    static void describe(engine::Type<BootSceneLoader>& type);

private:
    void onCreate() override;
    void onSceneLoaded(std::string_view scene) override;

    void loadScenes();
    void startBoot();

    std::vector<std::string> scenesToBoot;
    std::string defaultActiveScene;

    std::vector<std::string> scenesWaitingToBeBooted;
    engine::Ref<BootController> bootController;
};
