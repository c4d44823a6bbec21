#pragma once

#include <string>
#include <vector>

struct SourceFile {
    std::string name;
    std::string text;
};

/// A key that is written out in a file. Keys that are pieced together at run time are not found.
struct KeyUse {
    std::string key;
    /// "file:line".
    std::string place;
};

/// The game's code, without its comment lines.
std::vector<SourceFile> gameSources();

/// Every word that begins as sound keys do ("UI_", "CHR_", "MUSIC_"...) right after a quote or a bracket.
std::vector<KeyUse> soundKeysIn(const std::vector<SourceFile>& files);

/// The literals given to `localString`, to `setLocalizationKey`, to any function whose first parameter is a
/// `TextKey`, and to a `TextKey` itself.
std::vector<KeyUse> textKeysIn(const std::vector<SourceFile>& files);
