/*
 * Resolves the running binary's link, so /opt/game/bin/orvel leads to
 * /opt/game/share/orvel/content whatever the working directory is; the error names the path tried.
 */
#include "app/ContentFolder.h"

#include <filesystem>
#include <stdexcept>

std::string findContentFolder() {
    namespace fs = std::filesystem;
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const fs::path content = prefix / "share/orvel/content";
    if (std::error_code error; !fs::is_directory(content, error)) {
        throw std::runtime_error("cannot find the game's content in " + content.string());
    }
    return content;
}
