#pragma once

/// Whether a run is of a level on the map, or of the daily level.
enum class GameType { NONE, REGULAR_GAME, DAILY_GAME };
