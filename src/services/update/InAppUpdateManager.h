#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "platform/update/AppUpdates.h"

class LocalizedTextContainer;

/// Asks the store once, as the game starts, whether a newer build is out, shows its panel when one is, and
/// then asks the store to update at once. The boot goes on meanwhile. A device without an update service
/// skips all of it.
class InAppUpdateManager : public engine::Component {
public:
    static void describe(engine::Type<InAppUpdateManager>& type);

    /// The panel's button: shows the game's page in the store. Nothing but the panel calls it.
    void OpenAppStoreForUpdate();

private:
    void onCreate() override;

    engine::Routine CheckForUpdate();
    engine::Routine StartImmediateUpdate(platform::AppUpdateInfo appUpdateInfoOp_i,
                                         platform::AppUpdateOptions appUpdateOptions_i);

    engine::Ref<LocalizedTextContainer> inAppStatus;
    engine::Ref<engine::Object> UpdatePanel;
    /// The game's page in the store; empty for none, which is the default, since the game contacts no other
    /// machine unless told to.
    std::string storePageAddress;
    /// How long the status stays set before a panel that shows no update is hidden again.
    float statusSeconds = 0.5f;
};
