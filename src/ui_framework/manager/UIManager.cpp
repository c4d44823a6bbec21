/*
 * Starts and ends the framework, and looks up definitions in the catalogues of its data asset. On
 * creation the manager publishes itself under a fixed radio name, then starts the event trees and
 * applies the configuration. That published value is also how the static accessors find it. While
 * running, it gates input and updates bindings on each frame. On destruction it shuts the radio
 * down first, then withdraws its own name and resets the bindings.
 */
#include "ui_framework/manager/UIManager.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Dispatcher.h"
#include "ui_framework/PLSR.h"
#include "ui_framework/bindings/PulsiraBindables.h"
#include "ui_framework/runtime/RuntimeValues.h"

namespace Corvane::Pulsira {

using namespace PulsiraDefinitions;
using PulsiraRadioSystem::managerValueName;
namespace RuntimeValues = PulsiraClasses::RuntimeValues;

namespace {

// List order decides between several matches, and null entries are skipped before the test sees
// them. The result is a plain pointer into an asset that the list still owns, so it must not
// outlive that ownership.
template <class Asset, class Test>
const Asset* firstThat(const std::vector<std::shared_ptr<Asset>>& assets, const Test& fits) {
    const auto found = std::ranges::find_if(assets, [&](const auto& asset) { return asset && fits(*asset); });
    return found == assets.end() ? nullptr : found->get();
}

template <class Asset>
const Asset* firstHolding(const std::vector<std::shared_ptr<Asset>>& assets, std::string_view id) {
    return firstThat(assets, [id](const Asset& asset) { return asset.find(id) != nullptr; });
}

template <class Asset>
auto publishedIn(const std::vector<std::shared_ptr<Asset>>& assets) {
    // The operand of decltype is not evaluated, so front() is harmless here even when the list is
    // empty.
    decltype(assets.front()->published()) definitions;
    for (const auto& asset : assets) {
        if (asset) {
            std::ranges::move(asset->published(), std::back_inserter(definitions));
        }
    }
    return definitions;
}

/// With both switches on, the animatables have the last word.
void gateInput(const UIConfigAsset& config) {
    // With both switches on, a view that animates while no animatable does leaves input enabled,
    // because the second switch is not consulted. With both off, the dispatcher keeps whatever
    // state it has.
    if (config.disableEventSystemWhenAnimatableAnimating) {
        engine::dispatcher().setEnabled(!RuntimeValues::TrackedValues::AnAnimatableIsAnimating());
    } else if (config.disableEventSystemWhenViewAnimating) {
        engine::dispatcher().setEnabled(!RuntimeValues::TrackedValues::AViewIsAnimating());
    }
}

} // namespace

void UIManagerDataAsset::describe(engine::Type<UIManagerDataAsset>& type) {
    type.field("configAsset", &UIManagerDataAsset::configAsset);
    type.field("menusAssets", &UIManagerDataAsset::menusAssets);
    type.field("eventsAssets", &UIManagerDataAsset::eventsAssets);
    type.field("audiosAsset", &UIManagerDataAsset::audiosAsset);
}

void UIManager::describe(engine::Type<UIManager>& type) {
    type.field("dataAsset", &UIManager::dataAsset);
}

bool UIManager::ManagerInitialized() {
    return PLSR::ValueExists(managerValueName);
}

UIManager* UIManager::Instance() {
    return PLSR::GetValue<engine::Ref<UIManager>>(managerValueName);
}

UIManager* UIManager::MainUIManager() {
    if (ManagerInitialized()) {
        return Instance();
    }
    // Before a manager has published itself, as when another component is created earlier, the
    // scenes are searched instead. With several managers, the first one found is used after a
    // warning.
    const std::vector<UIManager*> managers = engine::scenes().findAll<UIManager>();
    if (managers.size() > 1) {
        engine::log::warning("More than one manager found! Unexpected behaviour is to be expected!");
    }
    if (!managers.empty()) {
        return managers.front();
    }
    if (const auto& config = RuntimeValues::configAsset(); config && config->logPulsiraErrors) {
        engine::log::error("No manager found!");
    }
    return nullptr;
}

const UIManagerDataAsset& UIManager::data() const {
    // A shared empty asset stands in for a missing one, so the lookups need no null check and
    // simply find nothing.
    static const UIManagerDataAsset nothing;
    return dataAsset ? *dataAsset : nothing;
}

std::vector<EventDefinition> UIManager::GetEventDefinitions() const {
    const auto& assets = data().eventsAssets;
    return assets.empty() ? std::vector{EventDefinition(NO_EVENTS)} : publishedIn(assets);
}

std::vector<AudioListDefinition> UIManager::GetAudioDefinitions() const {
    const auto& assets = data().audiosAsset;
    return assets.empty() ? std::vector{AudioListDefinition(NO_AUDIOS)} : publishedIn(assets);
}

std::vector<MenuDefinition> UIManager::GetMenusDefinitions() const {
    const auto& assets = data().menusAssets;
    // all_of is true for an empty list and logical_not is true for a null pointer, so a list of
    // nulls gives the placeholder just as an empty list does.
    return std::ranges::all_of(assets, std::logical_not()) ? std::vector{MenuDefinition(NO_MENUS)}
                                                           : publishedIn(assets);
}

const UIGameEventsAsset* UIManager::GetEventAssetContainingID(std::string_view id) const {
    return firstHolding(data().eventsAssets, id);
}

const UIMenusAsset* UIManager::GetMenusAssetContainingID(std::string_view id) const {
    return firstHolding(data().menusAssets, id);
}

const UIAudioAsset* UIManager::GetAudioListAssetWithAudio(std::string_view id) const {
    return firstHolding(data().audiosAsset, id);
}

const UIMenusAsset* UIManager::GetMenusAsset(std::string_view category) const {
    return firstThat(data().menusAssets, [category](const UIMenusAsset& asset) {
        // An empty category matches nothing, not even an asset whose prefix is empty too.
        return !category.empty() && asset.categoryPrefix == category;
    });
}

const UIAudioAsset* UIManager::audioAssetWithListNamed(std::string_view listName) const {
    return firstThat(data().audiosAsset,
                     [listName](const UIAudioAsset& asset) { return asset.hasListNamed(listName); });
}

void UIManager::onCreate() {
    // This must come first. Registering throws if a live manager already holds the name, which
    // leaves `singleton` empty and keeps a second manager from starting the event trees again or
    // resetting the runtime values of the first.
    singleton = PLSR::Responder(managerValueName, [this] { return this; }, *this);
    startEventTrees();
    if (const auto& config = data().configAsset) {
        // The reset precedes ApplyConfig so that it cannot undo what the configuration sets.
        // Without a configuration, neither runs.
        RuntimeValues::ResetRuntimeValues();
        RuntimeValues::ApplyConfig(config);
    }
}

void UIManager::startEventTrees() const {
    for (const auto& asset : data().eventsAssets) {
        if (asset) {
            std::ranges::for_each(asset->eventTrees, &UIGameEventsAsset::EventTree::Initialize);
        }
    }
}

void UIManager::onSceneLoaded(std::string_view /*scene*/) {
    // Only the manager that holds the name announces the scene, so the event is not sent twice.
    if (singleton) {
        PLSR::Send(RuntimeValues::sceneLoadedEvent);
    }
}

void UIManager::onFrame() {
    if (const auto& config = RuntimeValues::configAsset()) {
        gateInput(*config);
    }
    PulsiraBindables::UpdateBindings();
}

void UIManager::onDestroy() {
    // A manager that failed to start must not shut down the radio that the running one uses.
    // Terminate spares the manager's own responder, which is why that is disposed separately
    // afterwards.
    if (singleton) {
        PulsiraRadioSystem::PulsiraRadio::Terminate();
        singleton->Dispose();
        PulsiraBindables::ResetAll();
    }
}

} // namespace Corvane::Pulsira
