#pragma once

#include "state/saves/SaveFileDump.h"

#include <string_view>
#include <vector>

/// Where the copies of a save are kept. Every operation has finished when it returns.
///
/// `SaveData` and `ReadBack` may run on a thread of their own, while nothing else uses the location.
class SaveLocation {
public:
    virtual ~SaveLocation() = default;

    /// Adds a copy and makes it the newest. After a failure the newest is this one or the one before, whole.
    virtual bool SaveData(std::string_view data) = 0;
    /// The newest copy; empty when there is none or it cannot be read.
    virtual std::string LoadData() = 0;
    /// The copy that the last successful `SaveData` wrote, as the disk holds it now; empty when it cannot be
    /// read. It touches nothing but that copy.
    virtual std::string ReadBack() { return LoadData(); }
    virtual int GetSaveFileCount() const = 0;
    /// Sets the newest copy aside as damaged, so that the one before becomes the newest.
    virtual void DeleteLastUpdatedFile() = 0;
    /// Removes every copy, those set aside as damaged too. False when one of them could not be removed.
    virtual bool DeleteAllCopies() = 0;
    virtual std::vector<SaveFileDump> DumpAllSaveFiles() const = 0;
};

/// Keeps nothing, and says so.
class SaveLocationNull : public SaveLocation {
public:
    bool SaveData(std::string_view) override { return false; }
    std::string LoadData() override { return {}; }
    int GetSaveFileCount() const override { return 0; }
    void DeleteLastUpdatedFile() override {}
    bool DeleteAllCopies() override { return true; }
    std::vector<SaveFileDump> DumpAllSaveFiles() const override { return {}; }
};
