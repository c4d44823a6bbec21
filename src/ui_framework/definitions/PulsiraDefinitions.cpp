#include "ui_framework/definitions/PulsiraDefinitions.h"

#include "engine/base/Random.h"
#include "ui_framework/audio/UIEffector.h"
#include "ui_framework/manager/UIManager.h"

namespace Corvane::Pulsira::PulsiraDefinitions {
namespace {

std::string newId() {
    std::string id = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& digit : id) {
        digit = digit == 'x' ? "0123456789abcdef"[engine::random::range(0, 16)] : digit;
    }
    return id;
}

template <class T>
void describeNameAndId(engine::Type<T>& type) {
    type.field("id", &T::id);
    type.shorthand("name", [](T& definition, std::string_view name) {
        definition.name = name;
        if (definition.id.empty()) {
            definition.id = name;
        }
    });
}

/// The manager's catalogue that holds `id`, if any.
template <class Asset>
const Asset* holderOf(std::string_view id, const Asset* (UIManager::*lookUp)(std::string_view) const) {
    const UIManager* manager = id.empty() ? nullptr : UIManager::MainUIManager();
    return manager ? (manager->*lookUp)(id) : nullptr;
}

bool isRealName(std::string_view name, std::string_view placeholder) {
    return !name.empty() && name != placeholder && name != NO_MANAGER;
}

} // namespace

Definition::Definition(std::string_view name) : Definition(name, newId()) {}

void EventDefinition::describe(engine::Type<EventDefinition>& type) {
    describeNameAndId(type);
}

const std::string& EventDefinition::Name() const {
    const auto* asset = holderOf(id, &UIManager::GetEventAssetContainingID);
    return asset ? asset->find(id)->name : name;
}

bool EventDefinition::IsValid() const {
    return isRealName(Name(), NO_EVENTS);
}

void MenuDefinition::describe(engine::Type<MenuDefinition>& type) {
    describeNameAndId(type);
}

std::string MenuDefinition::Name() const {
    const auto* asset = holderOf(id, &UIManager::GetMenusAssetContainingID);
    return asset ? asset->categoryPrefix + " - " + asset->find(id)->name : name;
}

const std::string& MenuDefinition::MenuName() const {
    const auto* asset = holderOf(id, &UIManager::GetMenusAssetContainingID);
    return asset ? asset->find(id)->name : name;
}

std::string_view MenuDefinition::Category() const {
    const auto* asset = holderOf(id, &UIManager::GetMenusAssetContainingID);
    return asset ? asset->categoryPrefix : std::string_view();
}

bool MenuDefinition::IsValid() const {
    return isRealName(Name(), NO_MENUS);
}

void MixerDefinition::describe(engine::Type<MixerDefinition>& type) {
    type.field("category", &MixerDefinition::category);
    type.field("mixer", &MixerDefinition::mixer);
    type.field("ignoreListenerPause", &MixerDefinition::ignoreListenerPause);
}

void AudioListDefinition::describe(engine::Type<AudioListDefinition>& type) {
    describeNameAndId(type);
    type.field("audioClips", &AudioListDefinition::audioClips);
    type.field("mixerCategory", &AudioListDefinition::mixerCategory);
    type.field("volume", &AudioListDefinition::volume);
}

bool AudioListDefinition::IsValid() const {
    return isRealName(Name(), NO_AUDIOS) && !AudioClips().empty();
}

void AudioListDefinition::Play() const {
    if (UIEffector* effector = IsValid() ? UIEffector::Instance() : nullptr) {
        effector->PlayAudio(*this);
    }
}

const AudioListDefinition& AudioListDefinition::current() const {
    const auto* asset = holderOf(id, &UIManager::GetAudioListAssetWithAudio);
    return asset ? *asset->find(id) : *this;
}

} // namespace Corvane::Pulsira::PulsiraDefinitions
