#pragma once

#include "core/collections/OrderedMap.h"
#include "engine/scene/Component.h"
#include "presentation/sound/SoundEvent.h"

/// Every sound of the game by its key, whose case does not matter.
class SoundLibrary : public engine::Component {
public:
    static void describe(engine::Type<SoundLibrary>& type);

    /// Adds the banks to the lists and indexes them. Of two events with one key the later counts.
    void bootstrap();

    const SoundEvent* eventForKey(std::string_view key) const { return eventMap.find(key); }
    CompoundSoundEvent* compoundEventForKey(std::string_view key) { return compoundMap.find(key); }
    bool eventExists(std::string_view key) const { return eventMap.contains(key); }
    /// Searches the list for exactly this key, and so works before `bootstrap`.
    bool eventExistsSlow(std::string_view key) const;
    /// Where the key's event stands in the list, or -1.
    int getEventIndex(std::string_view key) const;
    /// The keys of the events, then those of the compound events.
    std::vector<std::string> allEventKeys() const;

    void playKeyedSoundEventOnSource(std::string_view key, AudioSourceController& source, float volumePercent,
                                     engine::Object* location) const;

private:
    void addBanks();

    /// Every `SoundBank` under this content folder belongs to the library.
    std::string bankFolder;
    std::vector<SoundEvent> soundEvents;
    std::vector<CompoundSoundEvent> compoundSoundEvents;
    CaseBlindMap<SoundEvent> eventMap;
    CaseBlindMap<CompoundSoundEvent> compoundMap;
};
