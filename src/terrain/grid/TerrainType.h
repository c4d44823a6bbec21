#pragma once

/// The kinds of row. Level files name them as they are spelled here, or by number.
enum class TerrainType { road, water, land, finish, train, chasm, overrideSVG };

/// Whether a row of this kind kills whoever stands on it without a piece underfoot.
constexpr bool isLethal(TerrainType type) {
    return type == TerrainType::water || type == TerrainType::chasm;
}

constexpr bool carriesMovers(TerrainType type) {
    return isLethal(type) || type == TerrainType::road || type == TerrainType::train;
}
