/*
 * Stores a save as numbered copies in the documents folder, each written in turn, with a small
 * pointer file that names the last one written. A load follows the pointer and falls back on the
 * file times when the pointer is missing or names no usable copy. A copy found damaged is renamed
 * and its name is remembered, which makes the next load reach an older one. The rotation index and
 * the list of damaged names live in memory only, while the copies and the pointer outlast the
 * process.
 */
#include "state/saves/SaveLocationPersistentData.h"

#include "core/files/SystemHelper.h"
#include "core/logging/ZDebug.h"
#include "platform/Platform.h"

#include <algorithm>
#include <utility>

using platform::FileError;
using platform::files;

namespace {

constexpr std::string_view saveFileName = "core.dmp";
constexpr std::string_view pointerFileName = "rec.dmp";
/// Must not contain `saveFileName`, or a half-written file would count as a copy.
constexpr std::string_view temporaryFileName = "saving.tmp";
constexpr std::string_view corruptSuffix = ".corrupt";
constexpr std::string_view recentCheckKey = "sv_recentChk";
constexpr std::size_t longestPointer = 8192;

// Index 3 gives a file named "core.dmp.2.3" in the documents folder.
std::string copyPath(int index) {
    return fmt::format("{}.2.{}", SaveLocationPersistentData::GetSaveFilePath(), index);
}

std::string_view fileNameOf(std::string_view path) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole text is the name.
    // An empty pointer therefore gives an empty name, which matches no copy.
    return path.substr(path.rfind('/') + 1);
}

void writePointer(const std::string& copy) {
    const std::string pointer = SaveLocationPersistentData::GetLastSavedRecordFilePath();
    try {
        files().writeAtomically(pointer, copy, temporaryFileName);
    } catch (const FileError&) {
        // The copy itself is already on the disk here. If the second attempt throws as well, the
        // save counts as failed, and with the old pointer gone a load goes by the file times.
        files().remove(pointer);
        files().writeAtomically(pointer, copy, temporaryFileName);
    }
}

/// Empty without a readable pointer.
std::string readPointer() {
    try {
        return files()
            .read(SaveLocationPersistentData::GetLastSavedRecordFilePath(), longestPointer)
            .value_or("");
    } catch (const FileError& error) {
        ZDebug::LogWarning("[SaveLocationPersistentData] Ignoring the pointer file: {}", error.what());
        return {};
    }
}

std::optional<std::string> mostRecentlyWritten(const std::vector<std::string>& paths) {
    std::optional<std::string> newest;
    platform::DateTime newestTime;
    for (const std::string& path : paths) {
        try {
            // On equal times the first path in the list stays. A file whose details cannot be read
            // is passed over without ending the search.
            if (const auto info = files().info(path); info && (!newest || info->modifiedUtc > newestTime)) {
                newest = path;
                newestTime = info->modifiedUtc;
            }
        } catch (const FileError& error) {
            ZDebug::LogError("[SaveLocationPersistentData] GetFileWithMostRecentLocalWriteTime() "
                             "encountered exception: {}",
                             error.what());
        }
    }
    return newest;
}

} // namespace

SaveLocationPersistentData::SaveLocationPersistentData() {
    ZDebug::Log("[SaveLocationPersistentData] Initialise - Save file location: [{}] filename : [{}]",
                GetSaveFilePath(), saveFileName);
}

std::string SaveLocationPersistentData::GetSaveFilePath() {
    return SystemHelper::documentFilePath(saveFileName);
}

std::string SaveLocationPersistentData::GetLastSavedRecordFilePath() {
    return SystemHelper::documentFilePath(pointerFileName);
}

std::string SaveLocationPersistentData::isRecordedSaveMostRecentFile() {
    return platform::preferences().getString(recentCheckKey, "none");
}

std::vector<std::string> SaveLocationPersistentData::copies() const {
    std::vector<std::string> paths = SystemHelper::getFiles(SystemHelper::documentsDirectory());
    // Matches by part of the name, so "core.dmp.2.1" and "core.dmp.2.1.online" count, while
    // "core.dmp.2.1.corrupt" does not.
    std::erase_if(paths, [this](const std::string& path) {
        const std::string_view name = fileNameOf(path);
        return !text::contains(name, saveFileName) || name.ends_with(corruptSuffix) ||
               std::ranges::count(damagedCopies, name) > 0;
    });
    return paths;
}

std::optional<std::string> SaveLocationPersistentData::LastUpdatedFile() const {
    const std::vector<std::string> candidates = copies();
    std::optional<std::string> newest = mostRecentlyWritten(candidates);
    // Only the name counts, so that the data folder may be moved.
    const std::string pointer = readPointer();
    const auto recorded = std::ranges::find(candidates, fileNameOf(pointer), fileNameOf);
    // Without a usable pointer the time decides, and the noted preference keeps its earlier value.
    if (recorded == candidates.end()) {
        return newest;
    }
    platform::preferences().setString(recentCheckKey, *recorded == newest ? "y" : "n");
    return *recorded;
}

bool SaveLocationPersistentData::SaveData(std::string_view data) {
    // The first save of a new object goes to copy 1, and after copy 4 comes copy 0. The member
    // moves on only after success, so a failed save is tried again in the same place and leaves
    // the other copies alone.
    const int index = (fileIndex + 1) % rollingFileCount;
    const std::string path = copyPath(index);
    try {
        files().writeAtomically(path, data, temporaryFileName);
        // The fresh contents make this name usable again, so it must leave the list before a load
        // looks for it.
        std::erase(damagedCopies, fileNameOf(path));
        // Comes after the copy is written, so the pointer never names a copy that is still to be
        // made.
        writePointer(path);
    } catch (const FileError& error) {
        if (!std::exchange(lastSaveFailed, true)) {
            ZDebug::LogError("[SaveLocationPersistentData] The game was not saved: {}", error.what());
        }
        return false;
    }
    fileIndex = index;
    lastSaveFailed = false;
    return true;
}

std::string SaveLocationPersistentData::LoadData() {
    const auto newest = LastUpdatedFile();
    return newest ? SystemHelper::stringWithContentsOfFile(*newest).value_or("") : "";
}

std::string SaveLocationPersistentData::ReadBack() {
    // Not through `LastUpdatedFile`, which also notes in the preferences what it found.
    return SystemHelper::stringWithContentsOfFile(copyPath(fileIndex)).value_or("");
}

int SaveLocationPersistentData::GetSaveFileCount() const {
    return static_cast<int>(copies().size());
}

void SaveLocationPersistentData::DeleteLastUpdatedFile() {
    if (const auto newest = LastUpdatedFile()) {
        // Noted before the rename, so the copy is passed over even if it keeps its name.
        damagedCopies.emplace_back(fileNameOf(*newest));
        SystemHelper::moveFile(*newest, *newest + std::string(corruptSuffix));
        SystemHelper::deleteFileAtPath(GetLastSavedRecordFilePath());
    }
}

bool SaveLocationPersistentData::DeleteAllCopies() {
    bool removedAll = true;
    // Lists the folder itself, because copies() leaves out the damaged ones, which have to go too.
    // One failure does not stop the rest.
    for (const std::string& path : SystemHelper::getFiles(SystemHelper::documentsDirectory())) {
        const std::string_view name = fileNameOf(path);
        if (!text::contains(name, saveFileName) && name != pointerFileName && name != temporaryFileName) {
            continue;
        }
        try {
            files().remove(path);
        } catch (const FileError& error) {
            ZDebug::LogError("[SaveLocationPersistentData] A copy of the save was left: {}", error.what());
            removedAll = false;
        }
    }
    damagedCopies.clear();
    return removedAll;
}

std::vector<SaveFileDump> SaveLocationPersistentData::DumpAllSaveFiles() const {
    std::vector<std::string> paths = {platform::preferences().path(), GetLastSavedRecordFilePath()};
    // Builds the names instead of listing the folder: five copies with four endings each, plus the
    // preferences and the pointer, make 22 candidates. Those that do not exist are left out.
    for (int index = 0; index < rollingFileCount; ++index) {
        for (const char* suffix : {"", ".online", ".corrupt", ".online.corrupt"}) {
            paths.push_back(copyPath(index) + suffix);
        }
    }
    std::vector<SaveFileDump> dumps;
    for (const std::string& path : paths) {
        if (SystemHelper::fileExists(path)) {
            dumps.push_back(SaveFileDump::ofFile(path));
        }
    }
    return dumps;
}
