#pragma once

#include <string>
#include <vector>

/// The levels of one world, in the catalogue's order.
struct World {
    std::string name;
    std::vector<std::string> levels;
};

/// The worlds of the campaign, as the booted game's catalogue lists them. The daily levels are left out.
std::vector<World> campaignWorlds();
