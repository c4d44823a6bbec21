#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The files under the content folders, by paths such as "Loc/EN.json". No path leads outside those folders.
namespace engine::resources {

/// Adds a content folder. Its files hide those of the same path in earlier folders.
void addFolder(std::string folder);

/// Where the file lies on disk, if it exists.
std::optional<std::string> locate(std::string_view path);

std::optional<std::string> read(std::string_view path);

/// Every folder's copy of the file, the earliest folder's first, for files whose layers add to one another.
std::vector<std::string> readEach(std::string_view path);

/// The sorted paths of the files under `folder`, at any depth, that end in `extension`; without that ending.
std::vector<std::string> list(std::string_view folder, std::string_view extension);

} // namespace engine::resources
