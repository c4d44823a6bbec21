#pragma once

#include <string>

/// The game's content: "share/orvel/content" beside the folder of the running program. In a build tree that
/// is a link to the sources' own folder. Throws `std::runtime_error` when it is not there.
std::string findContentFolder();
