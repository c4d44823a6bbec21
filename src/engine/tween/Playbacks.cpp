/*
 * Drives values and groups of playbacks, and updates those at the top level. A value's motion is
 * planned when it begins and then fed eased amounts. A sequence owns its parts and carries its
 * moment to them, either playing forward with callbacks or jumping without. The top-level list
 * holds nulls for released playbacks until an update ends, so indices stay valid while callbacks
 * add or take tweens.
 */
#include "engine/tween/Playbacks.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <cmath>
#include <utility>

namespace engine {

template <class Step>
void ValuePlayback::attempt(const Step& step) {
    try {
        step();
    } catch (const std::exception& exception) {
        log::error("Exception in a tween: {}", exception.what());
        kill();
    }
}

void ValuePlayback::begin() {
    attempt([this] { motion = plan(); });
    if (settings.speedBased && duration > 0) {
        // Until here `duration` holds units a second: a distance of 10 at 5 becomes 2 seconds.
        duration = motion.distance / duration;
    }
}

void ValuePlayback::show(double seconds, std::int64_t pass, bool /*withCallbacks*/) {
    // Whole passes are added to the amount, so halfway through pass 2 a linear tween applies 2.5.
    const float earlierPasses = settings.loop == Loop::Incremental ? static_cast<float>(pass) : 0;
    attempt([&] { motion.apply(earlierPasses + amountAt(seconds, pass)); });
}

void SequencePlayback::insert(double atSeconds, std::unique_ptr<Playback> part) {
    part->parent = this;
    lastStart = atSeconds;
    duration = std::max(duration, atSeconds + part->totalSeconds());
    parts.insert(std::ranges::upper_bound(parts, atSeconds, {}, &Part::start), {atSeconds, std::move(part)});
}

void SequencePlayback::show(double seconds, std::int64_t pass, bool withCallbacks) {
    double moment = runsBackwards(pass) ? duration - seconds : seconds;
    // An endless part makes the duration infinite, and an eased amount of 0 times infinity would
    // not be a number.
    if (settings.ease != Ease::Linear && std::isfinite(duration)) {
        moment = clamp01(amountAt(seconds, pass)) * duration;
    }
    if (withCallbacks && !runsBackwards(pass)) {
        playTo(moment);
    } else {
        jumpPartsTo(moment);
    }
    shownMoment = moment;
}

void SequencePlayback::playTo(double moment) {
    // By index: a callback may add parts.
    for (std::size_t index = 0; index < parts.size() && time::hasReached(moment, parts[index].start);
         ++index) {
        parts[index].playback->advanceTo(std::max(moment - parts[index].start, 0.0));
    }
}

// Where several parts drive one value, the one nearest the moment must have the last word.
void SequencePlayback::jumpPartsTo(double moment) {
    // Going back from 5 to 1, a part that began at 3 returns to its first moment.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        if (part->start > moment && part->start <= shownMoment && part->playback->begun) {
            part->playback->jumpTo(0);
        }
    }
    for (const Part& part : parts) {
        // A part that was over before both moments is left alone, so it cannot overwrite what
        // later parts show.
        const bool isLongOver = part.start + part.playback->totalSeconds() < std::min(moment, shownMoment);
        if (part.start <= moment && !isLongOver) {
            part.playback->jumpTo(moment - part.start);
        }
    }
}

void SequencePlayback::prepareNextPass() {
    for (const Part& part : parts) {
        part.playback->rewind();
    }
}

Playback& Playbacks::add(std::unique_ptr<Playback> playback) {
    return *all.emplace_back(std::move(playback));
}

std::unique_ptr<Playback> Playbacks::release(Playback& playback) {
    // From the back, where the newest are. The gap closes at the next update.
    const auto place =
        std::find_if(all.rbegin(), all.rend(), [&](const auto& each) { return each.get() == &playback; });
    return place == all.rend() ? nullptr : std::move(*place);
}

void Playbacks::update() {
    // Those made by a callback wait for the next update.
    const std::size_t count = all.size();
    const double gameSeconds = time::now() - std::exchange(gameClock, time::now());
    const double realSeconds = time::realNow() - std::exchange(realClock, time::realNow());
    for (std::size_t index = 0; index < count; ++index) {
        // Looked up by index each time, since a callback may grow the vector or move a playback
        // into a sequence.
        Playback* playback = all[index].get();
        // The clocks have moved on already, so a paused playback does not catch up on the time it
        // missed.
        if (playback && !playback->settings.paused && (playback->settings.realTime || gameSeconds > 0)) {
            playback->advanceBy(playback->settings.realTime ? realSeconds : gameSeconds);
        }
    }
    // In two passes, since what a callback captured may start a tween as it is destroyed.
    for (std::size_t index = 0; index < all.size(); ++index) {
        if (all[index] && !all[index]->isActive()) {
            // The slot is emptied before the playback is destroyed, so code run by that
            // destruction never finds it in the list.
            std::exchange(all[index], nullptr).reset();
        }
    }
    std::erase(all, nullptr);
}

} // namespace engine
