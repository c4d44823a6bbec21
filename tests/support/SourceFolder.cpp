/*
 * Puts the source folder, fixed at compile time, before a path.
 */
#include "support/SourceFolder.h"

std::string sourcePath(std::string_view path) {
    return ORVEL_SOURCE_FOLDER "/" + std::string(path);
}
