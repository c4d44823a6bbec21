// A save as it lies on the disk, scrambled, and in the readable form that a developer's copy takes.
#include "core/text/Unicode.h"
#include "fuzz/targets/Stage.h"
#include "fuzz/targets/Targets.h"
#include "state/saves/PersistentStorage.h"
#include "state/saves/SaveFormat.h"

#include <limits>
#include <optional>

namespace fuzz {
namespace {

/// Bytes that are not UTF-8 come back from the scramble as the replacement character, as in every text of
/// the game.
std::string asUnicode(std::string_view text) {
    return text::fromUtf16(text::toUtf16(text));
}

std::vector<std::pair<std::string, std::string>> pairsOf(const PersistentStorage& store) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& key : store.allKeys()) {
        pairs.emplace_back(asUnicode(key), asUnicode(store.stringForKey(key)));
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

/// The readable form of `pairs`, a pair a line, under the checksum that they need: a changed save nearly
/// never has it, and would be refused before its pairs were read.
std::optional<std::string> withChecksum(std::string_view pairs) {
    std::uint32_t sum = 0;
    for (std::string_view rest = pairs; !rest.empty();) {
        std::string_view line = takeLine(rest);
        if (const std::size_t tab = line.find('\t'); tab != std::string_view::npos) {
            const std::string_view value = line.substr(tab + 1);
            sum += SaveFormat::checksumForString(line.substr(0, tab)) +
                   SaveFormat::checksumForString(value.substr(0, value.find('\t')));
        }
    }
    if (sum > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }
    return fmt::format("{}\n{}", sum, pairs);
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

    if (const std::optional<std::string> whole = withChecksum(input)) {
        PersistentStorage checked;
        expect(checked.loadFromRaw(*whole), "pairs under their checksum load");
        expectSavedAsLoaded(checked);
        PersistentStorage unscrambled;
        if (unscrambled.fillPrefMapAndVerify(SaveFormat::obfuscate(*whole, SaveFormat::scrambleKey()))) {
            expectSavedAsLoaded(unscrambled);
        }
    }
}

} // namespace fuzz
