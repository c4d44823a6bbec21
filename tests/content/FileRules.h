#pragma once

#include <filesystem>

/// Each picture, template, panel, scene and sound bank of the game's content is named by a template, the data
/// or the code, or lies in a folder that the game takes as a whole.
void everyFileIsReached();
/// The same for the files that lie in `folder`, one of the content folders: those of a folder laid over the
/// game are named by the tests that lay it.
void everyFileIsReached(const std::filesystem::path& folder);
