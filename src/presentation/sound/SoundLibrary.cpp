/*
 * Gathers sound events from its own lists and from banks, then answers look-ups by key. bootstrap
 * has to run before eventForKey, compoundEventForKey and eventExists can find anything, since
 * those read the maps, while getEventIndex and the slow search walk the lists.
 */
#include "presentation/sound/SoundLibrary.h"

#include "presentation/sound/SoundBank.h"

#include <algorithm>

void SoundLibrary::describe(engine::Type<SoundLibrary>& type) {
    type.field("bankFolder", &SoundLibrary::bankFolder);
    type.field("soundEvents", &SoundLibrary::soundEvents);
    type.field("compoundSoundEvents", &SoundLibrary::compoundSoundEvents);
}

void SoundLibrary::bootstrap() {
    // Banks come first so that their events are in the lists when the maps are built. They are
    // appended, so a bank's event wins over a listed one with the same key.
    addBanks();
    for (const SoundEvent& event : soundEvents) {
        eventMap.set(event.eventKey, event);
    }
    for (const CompoundSoundEvent& compound : compoundSoundEvents) {
        compoundMap.set(compound.eventKey, compound);
        // The parts of a compound event can also be played alone by their own keys, and they
        // replace a plain event of that key. A part without clips is left out.
        if (compound.hasBackgroundLoop()) {
            eventMap.set(compound.backgroundLoop.eventKey, compound.backgroundLoop);
        }
        if (compound.hasRandomEvents()) {
            eventMap.set(compound.randomEvents.eventKey, compound.randomEvents);
        }
    }
}

void SoundLibrary::addBanks() {
    if (bankFolder.empty()) {
        return;
    }
    for (const auto& bank : SoundBank::loadAll(bankFolder)) {
        std::ranges::move(bank->events(), std::back_inserter(soundEvents));
        std::ranges::move(bank->compoundEvents(), std::back_inserter(compoundSoundEvents));
    }
}

bool SoundLibrary::eventExistsSlow(std::string_view key) const {
    return std::ranges::find(soundEvents, key, &SoundEvent::eventKey) != soundEvents.end();
}

int SoundLibrary::getEventIndex(std::string_view key) const {
    // Searching from the end lets the later of two equal keys win, as in the map: with the key at
    // 2 and 5 the answer is 5.
    for (int index = static_cast<int>(soundEvents.size()) - 1; index >= 0; --index) {
        if (text::equalsIgnoringCase(soundEvents[index].eventKey, key)) {
            return index;
        }
    }
    return -1;
}

std::vector<std::string> SoundLibrary::allEventKeys() const {
    std::vector<std::string> keys;
    std::ranges::transform(soundEvents, std::back_inserter(keys), &SoundEvent::eventKey);
    std::ranges::transform(compoundSoundEvents, std::back_inserter(keys), &CompoundSoundEvent::eventKey);
    return keys;
}

void SoundLibrary::playKeyedSoundEventOnSource(std::string_view key, AudioSourceController& source,
                                               float volumePercent, engine::Object* location) const {
    if (const SoundEvent* event = eventForKey(key)) {
        event->playOnSourceWithVolume(source, volumePercent, location);
    }
}
