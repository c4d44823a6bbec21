/*
 * Keeps one gain per group name in a shared map; handles of the same name point at the same entry,
 * so a gain set through one shows in the others.
 */
#include "engine/audio/GainGroup.h"

#include "engine/base/Services.h"

namespace engine {
namespace {

struct GroupGains {
    std::map<std::string, float> byName;
};

} // namespace

GainGroup::GainGroup(std::string_view name) {
    if (!name.empty()) {
        // Map entries stay put as others are added, so the pointer stays good; a known name keeps
        // its gain.
        entry = &*service<GroupGains>().byName.try_emplace(std::string(name), 1.0f).first;
    }
}

void GainGroup::setGain(float gain) const {
    if (entry) {
        entry->second = std::max(gain, 0.0f);
    }
}

void AudioMix::describe(Type<AudioMix>& type) {
    type.field("gains", &AudioMix::gains);
}

void AudioMix::apply() const {
    for (auto& [name, gain] : service<GroupGains>().byName) {
        gain = 1;
    }
    for (const auto& [name, gain] : gains) {
        GainGroup(name).setGain(gain);
    }
}

} // namespace engine
