#include "ui_framework/definitions/InlineAudioList.h"

#include "ui_framework/manager/UIManager.h"

namespace Corvane::Pulsira::PulsiraClasses {

bool InlineAudioList::AudioListOrManagerMissing() const {
    if (audioListDefinition.id.empty()) {
        return false;
    }
    const UIManager* manager = UIManager::MainUIManager();
    return !manager || !manager->GetAudioListAssetWithAudio(audioListDefinition.id);
}

} // namespace Corvane::Pulsira::PulsiraClasses
