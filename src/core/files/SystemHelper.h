#pragma once

#include "core/text/Text.h"
#include "engine/animation/Keyframe.h"
#include "engine/base/Math.h"
#include "platform/time/DateTime.h"

#include <cstdint>
#include <optional>
#include <span>

namespace engine {
class Object;
}

/// The game's files, and small conversions that go with them. Main thread only.
///
/// A file operation never throws: it logs its failure, whatever the log level, and answers a neutral value.
namespace SystemHelper {

// Paths

/// The player's data folder, with a closing slash.
std::string documentsDirectory();
std::string documentFilePath(std::string_view lastPathComponent);
std::string GetDirectoryNameSafe(std::string_view filePath);
std::string GetFileNameSafe(std::string_view filePath);
std::string streamingAssetsDirectory();
std::string streamingAssetsDirectoryURL();
std::string resourcesDirectory();
std::string settingsStoreSavePath();
bool pathIsDirectory(const std::string& path);

/// The first match at any depth. `*` and `?` in `searchString` are wildcards.
std::optional<std::string> findDirectoryPath(const std::string& directory, std::string_view searchString);
std::optional<std::string> findFilePath(const std::string& directory, std::string_view searchString);

// Files

/// Nothing for a missing, empty or unreadable file. A byte-order mark selects the encoding.
std::optional<std::string> stringWithContentsOfFile(const std::string& filePath);

/// Rewrites the file in place, so a failure can leave it partly written.
bool writeStringToFile(const std::string& filePath, std::string_view data);

/// `writeStringToFile` after making the file's directory. The data comes first here.
bool saveStringToFile(std::string_view data, const std::string& filePath);

/// Appends, or replaces the file in one step: a failure or crash leaves either the old or the new contents.
bool writeBytesToFile(const std::string& filePath, std::string_view data, bool append = false);

void deleteFileAtPath(const std::string& filePath);
bool fileExists(const std::string& filePath);
void moveFile(const std::string& filePathOriginal, const std::string& filePathNew);
std::vector<std::string> getFiles(const std::string& path);

/// -1 without a file.
std::int64_t getFileSize(const std::string& filePath);

/// In local time; the minimum date without a file.
platform::DateTime getLastModifiedDate(const std::string& filePath);

/// Empty when the file can be read and holds something.
std::string getReadErrorForFile(const std::string& filePath);

/// Removes a file or a whole directory. What resists twice is renamed and left to `deleteZombieFiles`.
void removePath(const std::string& path, bool secondTry = false);
void deleteZombieFiles();

// Lists and texts

/// Replaces `items` by the lines of `raw` that are not empty, in lower case.
void setItemsFromLinesOfText(std::vector<std::string>& items, std::string_view raw);
std::string itemsAsText(std::span<const std::string> items);

std::string listToString(const auto& list) {
    return text::bracketed(list);
}

std::string listToString(const auto& list, std::string_view separator) {
    return text::join(list, separator);
}

std::string IEnumerableToString(const auto& sequence) {
    return text::bracketed(sequence);
}

std::string logList(const auto& list) {
    return "<color=white>" + text::bracketed(list) + "</color>";
}

bool stringsMatch(std::string_view a, std::string_view b);

/// True for a blank text, "none" and "na".
bool isNone(std::string_view source);

// Conversions

/// These draw from the system's entropy: a daily run gives every player's engine the same seed.
std::string guid();
std::string guidString();
std::int32_t guidInt();

platform::DateTime unixTimeStampToDateTimeUTC(double seconds);

/// "01:03:07". Whole days are not shown.
std::string timeToSimpleString(platform::TimeSpan interval);

/// The child's shape at the origin: as wide as the container when it is wider than tall, else as tall.
engine::Box fitRect(const engine::Box& child, const engine::Box& container);

/// A key is written "{time,value,inTangent,outTangent}", and a curve is its keys between commas.
std::string animationCurveToString(std::span<const engine::Keyframe> keys);
std::string keyframeToString(const engine::Keyframe& key);
std::vector<engine::Keyframe> animationCurveFromString(std::string_view source);
engine::Keyframe keyframeFromString(std::string_view source);

// Objects

/// At the end of the frame, unless `immediate`.
void destroyChildren(engine::Object& parent, bool immediate = false);

// Desktop tools

/// The command-line words that follow `flag`, up to the next one that starts with "-".
std::string runTimeArgForFlag(std::string_view flag, std::string_view defaultValue);
void openInFinder(const std::string& path);

/// The program's output, or "[1]" and its error output when it fails. `args` is split at spaces outside
/// double quotes; no shell sees it.
std::string runCommandAndWaitForExit(const std::string& command, std::string_view args,
                                     const std::string& workingDirectory = {});

} // namespace SystemHelper
