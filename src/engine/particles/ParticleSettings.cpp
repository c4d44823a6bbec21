/*
 * Reads ranges and bursts from text, and works out which bursts have fallen due and how long a
 * round of emission lasts. Bursts are counted from the start of the round, so the difference
 * between the counts at two times tells how many fell between them.
 */
#include "engine/particles/ParticleSettings.h"

#include <cmath>
#include <stdexcept>

namespace engine {

Range Range::parse(std::string_view text) {
    const std::vector<float> numbers = parseNumbers(text, 1, 2);
    return {std::min(numbers.front(), numbers.back()), std::max(numbers.front(), numbers.back())};
}

Burst Burst::parse(std::string_view text) {
    const std::vector<float> numbers = parseNumbers(text, 2, 4);
    const auto isSensible = [](float number) { return number >= 0 && number <= 100'000; };
    if (numbers.size() == 3 || !std::ranges::all_of(numbers, isSensible)) {
        throw std::invalid_argument("a burst is \"time count\" or \"time count times interval\"");
    }
    Burst burst{numbers[0], static_cast<int>(numbers[1])};
    if (numbers.size() == 4) {
        burst.times = static_cast<int>(numbers[2]);
        burst.interval = numbers[3];
    }
    return burst;
}

int Burst::timesBy(double seconds) const {
    if (!time::hasReached(seconds, time)) {
        return 0;
    }
    if (time::hasReached(seconds, lastTime())) {
        return times;
    }
    // An interval of 0 does not get this far, since lastTime() then equals time. With time 0,
    // interval 0.5 and 4 times, 0.7 s gives 1 repeat and a result of 2.
    const int repeats = static_cast<int>(std::max(seconds - time, 0.0) / interval);
    return repeats + (time::hasReached(seconds, time + (repeats + 1.0) * interval) ? 2 : 1);
}

float ParticleSettings::roundSeconds() const {
    // The floor of one step keeps a looping round from having no length, which would use up no
    // time in runEmission and never end there.
    float seconds = std::max(duration, static_cast<float>(time::stepSeconds));
    for (const Burst& burst : bursts) {
        seconds = std::max(seconds, burst.lastTime());
    }
    return seconds;
}

} // namespace engine
