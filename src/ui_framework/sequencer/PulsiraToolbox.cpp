/*
 * Keeps running cooldowns as a set of keys in one shared service, where a delayed call takes each
 * key out again.
 */
#include "ui_framework/sequencer/PulsiraToolbox.h"

#include "engine/base/Random.h"
#include "engine/base/Services.h"
#include "ui_framework/sequencer/PulsiraSequencer.h"

#include <set>
#include <string>

namespace Corvane::Pulsira::PulsiraToolbox {
namespace {

struct Cooldowns {
    std::set<std::string> keys;
};

} // namespace

bool IsOnCooldown(float seconds, std::string_view key, bool unscaled) {
    const auto [entry, isNew] = engine::service<Cooldowns>().keys.emplace(key);
    // The ask that added the key sets the one timer. A set's iterator outlives other insertions
    // and removals, so the delayed call can erase by it.
    if (isNew) {
        PulsiraSequencer::DoIn(
            seconds, [entry] { engine::service<Cooldowns>().keys.erase(entry); }, 0, unscaled);
    }
    return !isNew;
}

bool ThrowDice(float chance01) {
    return chance01 > engine::random::value();
}

} // namespace Corvane::Pulsira::PulsiraToolbox
