#pragma once

#include "state/saves/SaveLocation.h"

#include <optional>

/// Keeps five copies of the save in rotation in the data folder, and a pointer file that names the newest.
class SaveLocationPersistentData : public SaveLocation {
public:
    static constexpr int rollingFileCount = 5;

    SaveLocationPersistentData();

    /// The path that every copy's starts with.
    static std::string GetSaveFilePath();
    /// The path of the pointer file.
    static std::string GetLastSavedRecordFilePath();
    /// "y" or "n": whether the copy that the pointer last named also had the latest time. At first "none".
    static std::string isRecordedSaveMostRecentFile();

    /// The copy that the pointer names, or else the one written last.
    std::optional<std::string> LastUpdatedFile() const;

    bool SaveData(std::string_view data) override;
    std::string LoadData() override;
    std::string ReadBack() override;
    int GetSaveFileCount() const override;
    void DeleteLastUpdatedFile() override;
    /// Also removes the pointer and any half-written copy.
    bool DeleteAllCopies() override;
    std::vector<SaveFileDump> DumpAllSaveFiles() const override;

private:
    std::vector<std::string> copies() const;

    int fileIndex = 0;
    /// Passed over even if they could not be renamed, so that a load always reaches the older copies.
    std::vector<std::string> damagedCopies;
    /// A full disk fails every autosave; only the first of a row is logged.
    bool lastSaveFailed = false;
};
