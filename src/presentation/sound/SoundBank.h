#pragma once

#include "presentation/sound/SoundEvent.h"

/// A data asset that lists the sounds of the folder beside it: "Audio/Desert.xml" those of "Audio/Desert/".
/// An event that names no clips plays the folder's file that is named after its key.
class SoundBank : public engine::Asset {
public:
    static void describe(engine::Type<SoundBank>& type);

    /// Every bank under `folder`, in the order of their paths.
    static std::vector<std::shared_ptr<SoundBank>> loadAll(std::string_view folder);

    /// The events with their clips and groups filled in.
    std::vector<SoundEvent> events() const;
    std::vector<CompoundSoundEvent> compoundEvents() const;

private:
    void complete(SoundEvent& event) const;

    /// For the events that name none.
    engine::GainGroup mixingGroup;
    std::vector<SoundEvent> soundEvents;
    std::vector<CompoundSoundEvent> compoundSoundEvents;
};
