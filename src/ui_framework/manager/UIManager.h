#pragma once

#include "engine/scene/Component.h"
#include "ui_framework/audio/UIAudioAsset.h"
#include "ui_framework/events/UIGameEventsAsset.h"
#include "ui_framework/runtime/UIConfigAsset.h"
#include "ui_framework/views/UIMenusAsset.h"

namespace Corvane::Pulsira {

/// The configuration and the catalogues in force. Any of them may be null.
struct UIManagerDataAsset : engine::Asset {
    static void describe(engine::Type<UIManagerDataAsset>& type);

    std::shared_ptr<UIConfigAsset> configAsset;
    std::vector<std::shared_ptr<UIMenusAsset>> menusAssets;
    std::vector<std::shared_ptr<UIGameEventsAsset>> eventsAssets;
    std::vector<std::shared_ptr<UIAudioAsset>> audiosAsset;
};

/// Runs the framework, and answers for its catalogues. A second manager fails to start. When the first one
/// ends, so do the radio's listeners and responders, and all bindings.
class UIManager : public engine::Component {
public:
    static void describe(engine::Type<UIManager>& type);

    static bool ManagerInitialized();
    /// The running manager, or null.
    static UIManager* Instance();
    /// The running manager or, before it has started, the first one in the scenes.
    static UIManager* MainUIManager();

    /// Empty for a manager that was given none.
    const UIManagerDataAsset& data() const;

    // Each answers a single placeholder when there are no catalogues of its kind.
    std::vector<PulsiraDefinitions::EventDefinition> GetEventDefinitions() const;
    std::vector<PulsiraDefinitions::AudioListDefinition> GetAudioDefinitions() const;
    std::vector<PulsiraDefinitions::MenuDefinition> GetMenusDefinitions() const;

    // Each answers the first catalogue that fits, or null.
    const UIGameEventsAsset* GetEventAssetContainingID(std::string_view id) const;
    const UIMenusAsset* GetMenusAssetContainingID(std::string_view id) const;
    const UIAudioAsset* GetAudioListAssetWithAudio(std::string_view id) const;
    const UIMenusAsset* GetMenusAsset(std::string_view category) const;
    const UIAudioAsset* audioAssetWithListNamed(std::string_view listName) const;

private:
    void onCreate() override;
    void onSceneLoaded(std::string_view scene) override;
    void onFrame() override;
    void onDestroy() override;

    void startEventTrees() const;

    std::shared_ptr<UIManagerDataAsset> dataAsset;
    /// Nothing in a manager that failed to start.
    std::optional<PulsiraRadioSystem::Responder> singleton;
};

} // namespace Corvane::Pulsira
