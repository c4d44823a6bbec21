#include "ui_framework/definitions/InlineMenu.h"

#include "ui_framework/manager/UIManager.h"

namespace Corvane::Pulsira::PulsiraClasses {

bool InlineMenu::MenuOrManagerMissing() const {
    if (menuDefinition.id.empty()) {
        return false;
    }
    const UIManager* manager = UIManager::MainUIManager();
    return !manager || !manager->GetMenusAssetContainingID(menuDefinition.id);
}

} // namespace Corvane::Pulsira::PulsiraClasses
