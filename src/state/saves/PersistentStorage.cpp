/*
 * Keeps the pairs in `prefMap` and turns them into a text with a checksum at its head, which is
 * scrambled and handed to a `SaveLocation`. A save runs `textForm`, `bytesToWrite` and
 * `writeCopy`, the last on the caller's thread or on the worker's; a load goes the other way,
 * through `checksumHolds` and `fill`. `lastWritten` and `lastWriteHeld` let a save skip bytes
 * already on the disk. The main thread owns this state: the worker gets copies of the bytes and
 * the key, and its outcome counts only once `collectBackgroundSave` has fetched it.
 */
#include "state/saves/PersistentStorage.h"

#include "core/files/SystemHelper.h"
#include "core/logging/ZDebug.h"
#include "core/text/MathfExtensions.h"
#include "core/text/Numbers.h"
#include "state/saves/SaveFormat.h"
#include "state/saves/SaveLocationPersistentData.h"

#include "platform/network/WorkerPool.h"

#include <atomic>

using SaveFormat::checksumForString;

namespace {

/// Removes the text up to `separator`, and the separator, from `rest`.
std::string_view takeUpTo(std::string_view& rest, char separator) {
    // Without a separator the piece is all of `rest`, and the `min` below keeps the step past the
    // separator from running over the end: "a\tb" gives "a" and leaves "b", while "b" gives "b"
    // and leaves nothing.
    const std::string_view piece = rest.substr(0, rest.find(separator));
    rest.remove_prefix(std::min(piece.size() + 1, rest.size()));
    return piece;
}

std::string replaced(std::string_view source, std::string_view separator, char replacement) {
    std::string result;
    result.reserve(source.size());
    for (std::size_t found = 0; (found = source.find(separator)) != source.npos;) {
        result.append(source.substr(0, found)).push_back(replacement);
        source.remove_prefix(found + separator.size());
    }
    return result.append(source);
}

std::string asLines(std::string_view plain) {
    return replaced(replaced(plain, SaveFormat::lineBreak, '\n'), SaveFormat::tab, '\t');
}

/// Calls `visitor` with the key and value of each line after the checksum's.
void visitPairs(std::string_view lines, const auto& visitor) {
    takeUpTo(lines, '\n');
    while (!lines.empty()) {
        std::string_view line = takeUpTo(lines, '\n');
        if (text::contains(line, "\t")) {
            const std::string_view key = takeUpTo(line, '\t');
            visitor(key, takeUpTo(line, '\t'));
        }
    }
}

bool checksumHolds(std::string_view lines, std::string_view operation, std::string_view consequence = {}) {
    // -1 stands for a head that does not parse, which is why a negative checksum is refused with
    // it. A bare "0" passes, as the sum over no pairs is 0: an empty store is a valid save.
    const int stated = MathfExtensions::parseInt(lines.substr(0, lines.find('\n')), -1);
    if (stated < 0) {
        ZDebug::LogError("[PersistentStorage] {} - Failed to parse checksum string: '{}'", operation, stated);
        return false;
    }
    // Unsigned, so that the sum wraps at 2 to the 32nd instead of overflowing, just as in
    // `textForm`. Being a sum, it does not depend on the order of the pairs.
    std::uint32_t sum = 0;
    visitPairs(lines, [&sum](std::string_view key, std::string_view value) {
        sum += checksumForString(key) + checksumForString(value);
    });
    if (sum != static_cast<std::uint32_t>(stated)) {
        ZDebug::LogError("[PersistentStorage] {} - Checksum comparison failed{}", operation, consequence);
        return false;
    }
    return true;
}

std::string unscrambled(std::string_view scrambled, std::string_view key) {
    return asLines(SaveFormat::unobfuscate(scrambled, key));
}

/// Writes a copy, and once more when it does not read back.
bool writeCopy(SaveLocation& location, std::string_view bytes, std::string_view key, bool validate) {
    bool saved = location.SaveData(bytes);
    if (saved && validate) {
        const std::string back = location.ReadBack();
        // Different bytes still pass when their checksum holds. After a second write there is no
        // further read, so the answer is then that of `SaveData` alone.
        if (back.empty() || (back != bytes && !checksumHolds(unscrambled(back, key), "validateData"))) {
            saved = location.SaveData(bytes);
        }
    }
    return saved;
}

} // namespace

/// One write at a time, on a thread of its own. Only that thread touches the location while `started`.
struct PersistentStorage::BackgroundWrite {
    platform::WorkerPool worker{1};
    /// Set by the main thread when it hands a write over, cleared when it collects the outcome.
    bool started = false;
    /// Set by the worker when the write has finished; `saved` is its outcome.
    std::atomic<bool> finished = false;
    bool saved = false;

    // The worker is the first member and so the last destroyed; without this wait a running task
    // could set `saved` and `finished` after they are gone.
    ~BackgroundWrite() { worker.waitUntilIdle(); }
};

PersistentStorage::PersistentStorage(std::unique_ptr<SaveLocation> location)
    : saveLocation(std::move(location)), version2Sig(SaveFormat::scrambleKey()) {}

PersistentStorage::PersistentStorage(PersistentStorage&& other) noexcept {
    *this = std::move(other);
}

PersistentStorage& PersistentStorage::operator=(PersistentStorage&& other) noexcept {
    if (this != &other) {
        // The writes under way refer to the locations, which must outlive them.
        finishBackgroundSave();
        // Collecting also settles the source's `changed` and `lastWriteHeld` before they are
        // copied below.
        other.finishBackgroundSave();
        prefMap = std::move(other.prefMap);
        saveLocation = std::move(other.saveLocation);
        version2Sig = std::move(other.version2Sig);
        lastWritten = std::move(other.lastWritten);
        lastWriteHeld = other.lastWriteHeld;
        changed = other.changed;
        corruptSaves = other.corruptSaves;
        background = std::move(other.background);
    }
    return *this;
}

PersistentStorage::~PersistentStorage() {
    finishBackgroundSave();
}

PersistentStorage PersistentStorage::storageFromSaveFile() {
    return PersistentStorage(std::make_unique<SaveLocationPersistentData>());
}

PersistentStorage PersistentStorage::storageFromString(std::string_view plain) {
    PersistentStorage storage;
    storage.loadFromRaw(asLines(plain));
    return storage;
}

const std::string* PersistentStorage::find(std::string_view key) const {
    const auto* value = key.empty() ? nullptr : prefMap.find(key);
    return value && *value ? &**value : nullptr;
}

std::string PersistentStorage::stringForKey(std::string_view key, std::string_view fallback) const {
    const std::string* value = find(key);
    return value ? *value : std::string(fallback);
}

int PersistentStorage::intForKey(std::string_view key, int fallback) const {
    const std::string* value = find(key);
    return value ? MathfExtensions::parseInt(*value, 0) : fallback;
}

float PersistentStorage::floatForKey(std::string_view key, float fallback) const {
    const std::string* value = find(key);
    return value ? MathfExtensions::parseFloat(*value, 0) : fallback;
}

void PersistentStorage::setString(std::string_view key, std::string_view value) {
    if (key.empty()) {
        return;
    }
    if (!SaveFormat::canHold(key, value)) {
        ZDebug::LogError("[PersistentStorage] Refused to store '{}': its key or value holds a separator",
                         key);
        return;
    }
    prefMap.set(key, std::string(value));
    changed = true;
}

void PersistentStorage::setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void PersistentStorage::setFloat(std::string_view key, float value) {
    setString(key, text::general(value));
}

void PersistentStorage::removeKey(std::string_view key) {
    if (auto* value = prefMap.find(key)) {
        value->reset();
    }
}

void PersistentStorage::deleteAll() {
    prefMap.clear();
    changed = true;
}

bool PersistentStorage::loadFromDisk() {
    finishBackgroundSave();
    // The bytes of the last save say nothing certain about the copy loaded here, so the next save
    // must not be skipped on their account.
    lastWriteHeld = false;
    // The count is taken once, so the loop ends even if a copy cannot be put aside. With three
    // copies of which the newest is damaged, the second pass returns true and the third copy is
    // not read.
    for (int copiesLeft = saveLocation->GetSaveFileCount(); copiesLeft > 0; --copiesLeft) {
        if (const std::string data = saveLocation->LoadData(); !data.empty() && fillPrefMapAndVerify(data)) {
            return true;
        }
        saveLocation->DeleteLastUpdatedFile();
    }
    return false;
}

std::optional<std::string> PersistentStorage::bytesToWrite(Unchanged unchanged) {
    const std::string plain = storeAsString();
    // No load accepts a negative checksum, so such copies would only push the good ones out.
    if (plain.starts_with('-')) {
        ZDebug::LogError(
            "[PersistentStorage] The game was not saved: its state is too large for the checksum");
        return std::nullopt;
    }
    std::string scrambled = SaveFormat::obfuscate(plain, version2Sig);
    // The newest copy holds these very bytes already. Writing them again would only cost the syncs, and
    // push an older copy out of the rotation.
    if (unchanged == Unchanged::Skip && lastWriteHeld && scrambled == lastWritten) {
        changed = false;
        return std::nullopt;
    }
    return scrambled;
}

bool PersistentStorage::saveToDisk(bool validate) {
    // Besides keeping two threads off the location, this updates `lastWriteHeld`, on which the
    // comparison in `bytesToWrite` rests.
    finishBackgroundSave();
    std::optional<std::string> bytes = bytesToWrite();
    if (!bytes) {
        // Either the newest copy holds these bytes, or the state cannot be saved and stays changed.
        return lastWriteHeld && !changed;
    }
    lastWritten = std::move(*bytes);
    const bool saved = writeCopy(*saveLocation, lastWritten, version2Sig, validate);
    lastWriteHeld = saved;
    changed = !saved;
    return saved;
}

bool PersistentStorage::saveInBackground(Unchanged unchanged) {
    // A finished write counts as under way until it is collected, so without this call a caller
    // that never collects could save only once. The outcome collected here shows in `changed`
    // alone.
    collectBackgroundSave();
    if (isSavingInBackground()) {
        return false;
    }
    std::optional<std::string> bytes = bytesToWrite(unchanged);
    if (!bytes) {
        return false;
    }
    lastWritten = std::move(*bytes);
    lastWriteHeld = false;
    // Cleared now and not on completion, so that a change made during the write marks the store
    // again and is not lost.
    changed = false;
    if (!background) {
        background = std::make_unique<BackgroundWrite>();
    }
    background->started = true;
    // Must precede `add`: a true left from the write before would let an outcome be collected
    // while this one still runs.
    background->finished = false;
    // The task owns copies of the bytes and the key but only refers to the write and the location,
    // which is why moving or destroying the store waits for it first.
    background->worker.add([&write = *background, &location = *saveLocation, bytes = lastWritten,
                            key = version2Sig](const std::stop_token&) {
        try {
            write.saved = writeCopy(location, bytes, key, true);
        } catch (const std::exception& failure) {
            ZDebug::LogError("[PersistentStorage] The game was not saved: {}", failure.what());
            write.saved = false;
        }
        // The last step on both paths: it publishes `saved` to the main thread. If an exception
        // skipped it, the store would count as saving for good, and refuse each later save in the
        // background.
        write.finished = true;
    });
    return true;
}

bool PersistentStorage::isSavingInBackground() const {
    return background && background->started;
}

void PersistentStorage::waitForBackgroundSave() const {
    if (background) {
        background->worker.waitUntilIdle();
    }
}

std::optional<bool> PersistentStorage::collectBackgroundSave() {
    if (!isSavingInBackground() || !background->finished) {
        return std::nullopt;
    }
    background->started = false;
    const bool saved = background->saved;
    lastWriteHeld = saved;
    // What has changed since the bytes were taken goes out with the next save anyway.
    changed = changed || !saved;
    return saved;
}

std::optional<bool> PersistentStorage::finishBackgroundSave() {
    if (!isSavingInBackground()) {
        return std::nullopt;
    }
    waitForBackgroundSave();
    // The worker is idle by now, so `finished` is set and this returns a value.
    return collectBackgroundSave();
}

bool PersistentStorage::saveAsOnlyCopy() {
    finishBackgroundSave();
    const bool removed = saveLocation->DeleteAllCopies();
    lastWritten.clear();
    // Without this, `bytesToWrite` could find the bytes equal to the last ones and skip them, with
    // no copy left on the disk.
    lastWriteHeld = false;
    // `save` stands first, so that it runs even when the removal failed.
    return save() && removed;
}

std::vector<SaveFileDump> PersistentStorage::DumpAllSaveFiles() const {
    waitForBackgroundSave();
    return saveLocation->DumpAllSaveFiles();
}

bool PersistentStorage::validateLastSave() const {
    waitForBackgroundSave();
    const std::string data = saveLocation->ReadBack();
    return !data.empty() && (data == lastWritten || validateData(data));
}

std::string PersistentStorage::textForm(std::string_view afterKey, std::string_view afterPair) const {
    // `pairs` opens with the separator that ends the checksum: in the readable form a single pair
    // gives "12\nk\tv\n" if its two checksums add up to 12.
    std::string pairs(afterPair);
    std::uint32_t checksum = 0;
    for (const auto& [key, value] : prefMap) {
        if (value) {
            checksum += checksumForString(key) + checksumForString(*value);
            pairs.append(key).append(afterKey).append(*value).append(afterPair);
        }
    }
    // Printed as signed, so a sum from 2147483648 up comes out with a minus, here as -2147483648,
    // by which `bytesToWrite` knows that no load would take it.
    return std::to_string(static_cast<std::int32_t>(checksum)) + std::move(pairs);
}

std::string PersistentStorage::storeAsString() const {
    return textForm(SaveFormat::tab, SaveFormat::lineBreak);
}

void PersistentStorage::saveToFile(const std::string& path) {
    if (SystemHelper::writeStringToFile(path, textForm("\t", "\n"))) {
        changed = false;
    }
}

std::string PersistentStorage::unscrambledLines(std::string_view scrambled) const {
    return unscrambled(scrambled, version2Sig);
}

bool PersistentStorage::fill(std::string_view lines, std::string_view operation) {
    // The whole text is checked before the first pair is set, so a damaged one never leaves a part
    // of its pairs behind. After a good one, keys that the text lacks keep their values, and
    // `changed` stays as it was.
    if (!checksumHolds(lines, operation, " so am clearing content")) {
        prefMap.clear();
        return false;
    }
    visitPairs(lines, [this](std::string_view key, std::string_view value) {
        // Only a damaged or edited copy holds such a pair, and the next save would lose every pair after it.
        if (!SaveFormat::canHold(key, value)) {
            ZDebug::LogError("[PersistentStorage] Left out '{}': its key or value runs into a separator",
                             key);
            return;
        }
        prefMap.set(key, std::string(value));
    });
    return true;
}

bool PersistentStorage::loadFromRaw(std::string_view lines) {
    return fill(lines, "loadFromRaw");
}

bool PersistentStorage::fillPrefMapAndVerify(std::string_view scrambled) {
    const bool filled = fill(unscrambledLines(scrambled), "fillPrefMapAndVerify");
    // Only copies read here count as corrupt; damaged text given to `loadFromRaw` or
    // `validateData` does not.
    corruptSaves += filled ? 0 : 1;
    return filled;
}

bool PersistentStorage::validateData(std::string_view scrambled) const {
    return checksumHolds(unscrambledLines(scrambled), "validateData");
}
