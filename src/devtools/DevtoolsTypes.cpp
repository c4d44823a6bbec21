/*
 * Registers the developer tools with the engine and has their scene loaded beside the game's. One
 * type list feeds both the registration and the list of names, so the two cannot drift apart.
 * Registration also starts listening for loaded scenes, and that listener requests the tools'
 * scene.
 */
#include "devtools/DevtoolsTypes.h"

#include "devtools/console/CLI.h"
#include "devtools/console/CircleGesture.h"
#include "devtools/logs/ErrorLogUI.h"
#include "devtools/logs/SystemNotificationsUI.h"
#include "devtools/overlays/Overlays.h"
#include "devtools/webapi/GoogleAPIController.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"

namespace {

template <class... Types>
struct TypeList {
    static void registerAll() { (engine::registerType<Types>(), ...); }
    static std::vector<std::string_view> names() {
        return {std::string_view(engine::typeOf<Types>().name())...};
    }
};

using Tools = TypeList<BigDebug, CircleGesture, Corvane::Kelvix::CLI, Corvane::Kelvix::CLIInstantiator,
                       CommandTester, DebugFPSPanel, Debug_PlayerShadowOpacity, ErrorLogButton, ErrorLogUI,
                       SpinningFilledImage, SystemNotificationsUI, TestButtonHandler, TestClickHandler,
                       TextSetterForConsoleHotkey, GoogleAPIController>;

struct ToolsAdded {
    bool requested = false;
};

/// The tools outlive every load, so they are added once, beside whichever scene comes first.
void addToolsOnce(std::string_view) {
    // The flag is set before the load is requested, so a sceneLoaded event raised by the tools'
    // own scene finds it set and does not request the scene again.
    if (!std::exchange(engine::service<ToolsAdded>().requested, true)) {
        engine::scenes().load(developmentScene, engine::LoadMode::Additive);
    }
}

} // namespace

void registerDevtoolsTypes() {
    Tools::registerAll();
    engine::scenes().sceneLoaded.listen(addToolsOnce);
}

std::vector<std::string_view> devtoolsTypeNames() {
    return Tools::names();
}
