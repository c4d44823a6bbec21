#pragma once

/// The land a level lies in, which picks its music and art. A level's theme is one of these names, in any
/// case.
enum class WorldType { NONE, FUTURE, DESERT, SEA, CAVE, SNOW, MOUNTAIN, JUNGLE };
