/*
 * Errors that the game logs pile up under a mutex as the listener hears them, until `check` drops
 * the allowed ones and throws the rest together as one `Failure`.
 */
#include "driver/ErrorWatch.h"

#include "core/text/Text.h"
#include "driver/script/Arguments.h"

#include <algorithm>
#include <utility>

namespace play {

ErrorWatch::ErrorWatch() : listener(std::bind_front(&ErrorWatch::hear, this)) {
    engine::log::printNothing();
}

void ErrorWatch::check(const std::vector<std::string>& allowed) {
    const std::scoped_lock lock(mutex);
    std::erase_if(errors, [&allowed](const std::string& error) {
        return std::ranges::any_of(allowed, std::bind_front(text::contains, error));
    });
    if (!errors.empty()) {
        // Taking the list out empties it, so errors thrown here are not reported again by the next
        // check.
        throw Failure("the game logged an error: " + text::join(std::exchange(errors, {}), "\n  and: "));
    }
}

void ErrorWatch::hear(engine::log::Level level, std::string_view text) {
    if (level == engine::log::Level::Error) {
        const std::scoped_lock lock(mutex);
        errors.emplace_back(text);
    } else if (level == engine::log::Level::Warning) {
        fmt::print(stderr, "warning: {}\n", text);
    }
}

} // namespace play
