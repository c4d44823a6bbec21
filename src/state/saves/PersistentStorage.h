#pragma once

#include "core/collections/OrderedMap.h"
#include "state/saves/SaveLocation.h"

#include <memory>
#include <optional>
#include <string>

/// A map of texts, with keys of any case, that saves itself as one checksummed and scrambled text.
class PersistentStorage {
public:
    explicit PersistentStorage(std::unique_ptr<SaveLocation> location = std::make_unique<SaveLocationNull>());
    PersistentStorage(PersistentStorage&& other) noexcept;
    PersistentStorage& operator=(PersistentStorage&& other) noexcept;
    /// Waits for a write in the background to finish.
    ~PersistentStorage();

    /// An empty store over the data folder; `loadFromDisk` fills it.
    static PersistentStorage storageFromSaveFile();
    /// Reads what `storeAsString` wrote. The store is empty when the text is damaged.
    static PersistentStorage storageFromString(std::string_view plain);

    // Values. The number getters give `fallback` for an absent key but 0 for a value that does not parse.

    /// Null when the key is absent or removed.
    const std::string* find(std::string_view key) const;
    std::string stringForKey(std::string_view key, std::string_view fallback = {}) const;
    int intForKey(std::string_view key, int fallback = 0) const;
    float floatForKey(std::string_view key, float fallback = 0) const;

    /// Ignores an empty key, and refuses with an error a pair that the format cannot hold.
    void setString(std::string_view key, std::string_view value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);

    /// Does not count as a change: the removal goes out with the next save.
    void removeKey(std::string_view key);
    void deleteAll();
    /// Removed keys included.
    std::vector<std::string> allKeys() const { return prefMap.keys(); }

    // Files

    // Every file operation but `saveInBackground` waits for a write in the background to finish first.

    /// Loads the newest good copy and sets the damaged ones before it aside. False when there is none.
    bool loadFromDisk();
    /// With `validate`, a copy that does not read back is written once more. A failure leaves the store
    /// marked as changed. A store that holds just what its last save wrote is not written again.
    bool saveToDisk(bool validate);
    bool save() { return saveToDisk(true); }
    /// Whether a save writes bytes that the newest copy on the disk holds already.
    enum class Unchanged { Skip, Write };

    /// Takes the bytes of a validated save now and writes them on a thread of its own, so that the caller
    /// waits for neither the disk nor its syncs. The store counts as unchanged from here, unless the write
    /// then fails. False when no write started: the newest copy holds these bytes already and `unchanged`
    /// skips them, the state cannot be saved, or the last write is still under way, so that nothing was
    /// taken.
    bool saveInBackground(Unchanged unchanged = Unchanged::Skip);
    /// Whether a write started in the background has not yet been collected.
    bool isSavingInBackground() const;
    /// How the write in the background went, once it has finished, and then no more; nothing while it is
    /// under way or when there is none.
    std::optional<bool> collectBackgroundSave();
    /// Waits for a write in the background to finish, and leaves its outcome to be collected.
    void waitForBackgroundSave() const;
    /// Waits for the write in the background, and answers how it went, as `collectBackgroundSave` does.
    std::optional<bool> finishBackgroundSave();
    /// Saves the store as the one copy there is: all others, damaged ones too, are removed first, so that
    /// nothing that the store no longer holds is left on the disk. False when any step failed.
    bool saveAsOnlyCopy();
    bool validateLastSave() const;

    bool stateHasChanged() const { return changed; }
    int corruptSavesFound() const { return corruptSaves; }
    std::vector<SaveFileDump> DumpAllSaveFiles() const;

    // Text forms

    /// The save before scrambling.
    std::string storeAsString() const;
    /// Writes the readable form, a pair a line, which `loadFromRaw` reads.
    void saveToFile(const std::string& path);
    /// These two add the text's pairs to the store, or empty it when the text is damaged.
    bool loadFromRaw(std::string_view lines);
    bool fillPrefMapAndVerify(std::string_view scrambled);
    bool validateData(std::string_view scrambled) const;

private:
    struct BackgroundWrite;

    /// The scrambled bytes to write, or nothing when the store cannot be saved, or its newest copy holds
    /// them already and `unchanged` skips them.
    std::optional<std::string> bytesToWrite(Unchanged unchanged = Unchanged::Skip);
    std::string textForm(std::string_view afterKey, std::string_view afterPair) const;
    std::string unscrambledLines(std::string_view scrambled) const;
    bool fill(std::string_view lines, std::string_view operation);

    /// A removed key stays, without a value.
    CaseBlindMap<std::optional<std::string>> prefMap;
    std::unique_ptr<SaveLocation> saveLocation;
    std::string version2Sig;
    /// What the last save wrote. Reading back the same bytes spares unscrambling and parsing them.
    std::string lastWritten;
    /// Whether that save succeeded, so that the newest copy on the disk holds those bytes.
    bool lastWriteHeld = false;
    bool changed = false;
    int corruptSaves = 0;
    /// Made at the first save in the background. Last, so that it finishes its write before the location
    /// goes.
    std::unique_ptr<BackgroundWrite> background;
};
