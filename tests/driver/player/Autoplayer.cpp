/*
 * Lets the automatic player take turns until the run ends, the goal holds or time runs out. The
 * player steps the game through the callback it is given, so game time passes inside takeTurn.
 * Between turns the loop tests the goal, then the outcome.
 */
#include "driver/player/Autoplayer.h"

#include "autoplay/Autoplayer.h"
#include "driver/Playthrough.h"
#include "driver/script/Arguments.h"

#include <fmt/core.h>

namespace play {
namespace {

using autoplay::Outcome;

constexpr double longestRunSeconds = 240;

/// Prints each loss as it happens, and gathers them for a failure.
class Losses {
public:
    explicit Losses(const autoplay::Autoplayer& player) : player(player) {}

    void printNew() {
        // The index outlives the call, so a loss is printed once: with 3 losses and 1 printed,
        // this prints the second and third.
        for (; printed < player.losses().size(); ++printed) {
            fmt::print("autoplay: {}\n", player.losses()[printed]);
        }
    }

    std::string summary() const {
        std::string text;
        for (const std::string& loss : player.losses()) {
            text += "; " + loss;
        }
        return text;
    }

private:
    const autoplay::Autoplayer& player;
    std::size_t printed = 0;
};

} // namespace

void autoplay(Playthrough& game, std::optional<double> seconds, const std::function<bool()>& goal) {
    game.start();
    autoplay::Autoplayer player([&game] { game.step(); });
    Losses losses(player);
    const double limit = seconds.value_or(longestRunSeconds);
    while (player.elapsed() < limit) {
        // Tested before the outcome, so a goal that comes true as the run is won or lost still
        // counts as reached.
        if (goal && goal()) {
            return;
        }
        const Outcome outcome = autoplay::runOutcome();
        if (outcome == Outcome::won) {
            if (goal) {
                throw Failure(fmt::format("the run is won before that is so{}", losses.summary()));
            }
            return;
        }
        // An offer already counts as a loss here; it is not taken up.
        if (outcome == Outcome::offer || outcome == Outcome::lost) {
            throw Failure(fmt::format("the run is lost at row {} after {:.1f} s{}", player.row(),
                                      player.elapsed(), losses.summary()));
        }
        player.takeTurn();
        losses.printNew();
    }
    if (goal) {
        throw Failure(fmt::format("that is still not so after {:.0f} s, at row {}{}", limit, player.row(),
                                  losses.summary()));
    }
    // Reached without a goal. Seconds that the caller gave are a wish to play that long, so
    // running out of them is no failure.
    if (!seconds) {
        throw Failure(fmt::format("the run is not won after {:.0f} s, at row {}{}", limit, player.row(),
                                  losses.summary()));
    }
}

} // namespace play
