#pragma once

#include <optional>
#include <string>
#include <vector>

// The game state as scripts read it. Before the store has booted it holds nothing.

namespace play {

std::optional<std::string> storedValue(const std::string& key);

/// Sorted.
std::vector<std::string> storedKeys();

} // namespace play
