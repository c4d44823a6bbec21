#pragma once

/// What the player is protected from.
enum class ShieldState {
    NONE,
    /// Everything, even the storm and the side limits.
    TOTAL_INVULN,
    WATER_WALK,
    /// Enemies and obstacles, which are destroyed by the touch. So is it with the next two.
    ENEMYHAZARD_INVULN,
    ANTI_ENEMYHAZARD,
    ANTI_OBSTACLE,
    /// Shots and spikes.
    ANTI_PROJECTILE,
};
