// A save as it lies on the disk, scrambled, and in the readable form that a developer's copy takes.
#include "fuzz/targets/Stage.h"
#include "fuzz/targets/Targets.h"
#include "state/saves/PersistentStorage.h"
#include "state/saves/SaveFormat.h"

namespace fuzz {
namespace {

std::vector<std::pair<std::string, std::string>> pairsOf(const PersistentStorage& store) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& key : store.allKeys()) {
        pairs.emplace_back(key, store.stringForKey(key));
        store.intForKey(key);
        store.floatForKey(key);
    }
    return pairs;
}

/// What a store has loaded must come back from its next save: else that save loses it.
void expectSavedAsLoaded(const PersistentStorage& loaded) {
    const std::string plain = loaded.storeAsString();
    if (plain.starts_with('-')) {
        // Too large for the checksum, which the save refuses with an error.
        return;
    }
    PersistentStorage again;
    expect(again.fillPrefMapAndVerify(SaveFormat::obfuscate(plain, SaveFormat::scrambleKey())),
           "a save that loaded loads again once saved");
    expect(pairsOf(again) == pairsOf(loaded), "a save that loaded holds the same pairs once saved");
}

} // namespace

void saves(std::string_view input) {
    const QuietLog log;
    PersistentStorage scrambled;
    if (scrambled.fillPrefMapAndVerify(input)) {
        expectSavedAsLoaded(scrambled);
    } else {
        expect(scrambled.allKeys().empty(), "a damaged save loads nothing");
    }
    PersistentStorage readable;
    if (readable.loadFromRaw(input)) {
        expectSavedAsLoaded(readable);
    }
    PersistentStorage::storageFromString(input);
}

} // namespace fuzz
