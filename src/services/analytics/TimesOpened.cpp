#include "services/analytics/TimesOpened.h"

#include "state/values/GameStateList.h"

#include <algorithm>
#include <array>
#include <numeric>

analytics::TimesOpened analytics::updateAndCalculateTimesOpenedCount(int today) {
    // The day of the last start, and then a count for each day up to that one.
    GameStateList list("lsdop");
    const std::int64_t lastDay = list.nextInt();
    std::array<int, 7> counts{};
    std::ranges::generate(counts, [&list] { return list.nextInt(); });

    const auto daysPassed = std::clamp<std::int64_t>(today - lastDay, 0, counts.size());
    std::fill(std::shift_left(counts.begin(), counts.end(), daysPassed), counts.end(), 0);
    ++counts.back();

    list.reset();
    list.pushState(today);
    for (const int count : counts) {
        list.pushState(count);
    }
    list.save();
    return {counts.back(), std::accumulate(counts.begin(), counts.end(), 0)};
}
