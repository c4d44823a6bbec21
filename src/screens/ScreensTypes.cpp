#include "screens/ScreensTypes.h"

#include "screens/dialogs/AreYouSurePopUp.h"
#include "screens/dialogs/BootErrorPanel.h"
#include "screens/dialogs/GenericConfirmPanel.h"
#include "screens/dialogs/GenericErrorPanel.h"
#include "screens/dialogs/GenericErrorPrompt.h"
#include "screens/dialogs/ShopPromptPanel.h"
#include "screens/dialogs/SpinnerPanel.h"
#include "screens/panels/CameraLayerSwapper.h"
#include "screens/panels/PanelHelper.h"
#include "screens/panels/PanelScreen.h"
#include "screens/panels/PanelStub.h"

void registerScreensTypes() {
    // Panels
    engine::registerType<CameraLayerSwapper>();
    engine::registerType<PanelHelper>();
    engine::registerType<PanelMover>();
    engine::registerType<PanelScreen>();
    engine::registerType<PanelStub>();

    // Dialogs
    engine::registerType<AreYouSurePopUp>();
    engine::registerType<BootErrorPanel>();
    engine::registerType<GenericConfirmPanel>();
    engine::registerType<GenericErrorPanel>();
    engine::registerType<GenericErrorPrompt>();
    engine::registerType<ShopPromptPanel>();
    engine::registerType<SpinnerPanel>();
}
