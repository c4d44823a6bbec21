/*
 * Loads sound banks from XML assets and hands out their events ready to play. loadAll gathers the
 * banks, and events and compoundEvents return copies that complete has filled in, so the stored
 * lists stay as they were loaded.
 */
#include "presentation/sound/SoundBank.h"

#include "engine/resources/Resources.h"
#include "engine/templates/Templates.h"

#include <fmt/core.h>

void SoundBank::describe(engine::Type<SoundBank>& type) {
    type.field("mixingGroup", &SoundBank::mixingGroup);
    type.field("soundEvents", &SoundBank::soundEvents);
    type.field("compoundSoundEvents", &SoundBank::compoundSoundEvents);
}

std::vector<std::shared_ptr<SoundBank>> SoundBank::loadAll(std::string_view folder) {
    std::vector<std::shared_ptr<SoundBank>> banks;
    for (const std::string& path : engine::resources::list(folder, ".xml")) {
        // An asset that yields no bank is skipped, and the rest still load.
        if (auto bank = engine::loadAsset<SoundBank>(path)) {
            banks.push_back(std::move(bank));
        }
    }
    return banks;
}

std::vector<SoundEvent> SoundBank::events() const {
    std::vector<SoundEvent> result = soundEvents;
    for (SoundEvent& event : result) {
        complete(event);
    }
    return result;
}

std::vector<CompoundSoundEvent> SoundBank::compoundEvents() const {
    std::vector<CompoundSoundEvent> result = compoundSoundEvents;
    for (CompoundSoundEvent& compound : result) {
        complete(compound.backgroundLoop);
        complete(compound.randomEvents);
    }
    return result;
}

void SoundBank::complete(SoundEvent& event) const {
    // For the bank "Audio/Desert" and the key "Wind" this gives "Audio/Desert/Wind". The ending
    // ".ogg" serves only the lookup; the clip is stored without it.
    const std::string clipPath = fmt::format("{}/{}", path(), event.eventKey);
    if (event.clipList.empty() && engine::resources::locate(clipPath + ".ogg")) {
        event.clipList.emplace_back(clipPath);
    }
    if (!event.mixingGroup) {
        event.mixingGroup = mixingGroup;
    }
}
