#pragma once

#include <string>
#include <string_view>

/// Where a path such as "content" lies in the source tree that this was built from.
std::string sourcePath(std::string_view path);
