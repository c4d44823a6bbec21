#pragma once

#include "core/random/PRNG.h"
#include "engine/base/Random.h"
#include "engine/base/Services.h"

#include <optional>

/// Draws from one seeded generator, or from the engine's source while there is none.
///
/// Each class that derives from it, naming itself as `Owner`, has a generator of its own.
template <class Owner>
class SharedRandom {
public:
    /// Whether generators made from now on write the seed log.
    static bool& IsLogging() { return engine::service<State>().isLogging; }

    static void Init(std::uint64_t seed) { generator().emplace(IsLogging(), seed); }
    static void Init(std::string_view seed) { generator().emplace(IsLogging(), seed); }
    static void Clear() { generator().reset(); }

    static float value() { return generator() ? generator()->value() : engine::random::value(); }

    static float Range(float min, float max) {
        return generator() ? generator()->Range(min, max) : engine::random::range(min, max);
    }

    /// Below `max`, except for the rare seeded draw that rounds up. Use `index` to pick from a list.
    static int Range(int min, int max) {
        return generator() ? generator()->Range(min, max) : engine::random::range(min, max);
    }

    /// Always below `count`, which must not be zero.
    static std::size_t index(std::size_t count) {
        return std::min<std::size_t>(Range(0, static_cast<int>(count)), count - 1);
    }

    static engine::Vec3 onUnitSphere() {
        return generator() ? generator()->onUnitSphere() : PRNG(false, engine::random::bits()).onUnitSphere();
    }

private:
    SharedRandom() = default;
    friend Owner;

    struct State {
        std::optional<PRNG> generator;
        bool isLogging = false;
    };

    static std::optional<PRNG>& generator() { return engine::service<State>().generator; }
};
