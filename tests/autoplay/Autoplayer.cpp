/*
 * Plays a run by pushing key events and running frames. Each turn first notes whether a member was
 * lost, then reads the field, asks the planner for a move, and either presses its key or lets one
 * frame pass. The last sight of the field is kept between turns, because a loss is noticed only
 * afterwards and its cause is guessed from what was seen before it.
 */
#include "autoplay/Autoplayer.h"

#include "autoplay/Planner.h"
#include "engine/input/Input.h"
#include "run/control/GameplayControl.h"
#include "run/player/PlayerCharacterControl.h"
#include "run/roster/PlayerCharacter.h"
#include "screens/panels/PanelHelper.h"
#include "screens/run/YorvGameplayPanel.h"

#include <fmt/core.h>

#include <cmath>

namespace autoplay {

using engine::time::stepSeconds;

void pressKey(engine::Key key, const Frame& frame) {
    engine::input().push(engine::InputEvent::keyDown(key));
    frame();
    engine::input().push(engine::InputEvent::keyUp(key));
    frame();
}

bool startLevel(const std::string& id, const Frame& frame, double seconds) {
    GameplayControl& run = *GameplayControl::instance();
    if (runOutcome() != Outcome::none) {
        run.SilentKillGame(true);
    }
    PanelHelper::clearAll(true);
    frame();
    run.prepareRegularRun(id);
    YorvGameplayPanel::showGameplayPanel();
    // The limit is counted in frames, so 2 seconds allow 120. Readiness is tested once more after
    // the last frame before giving up, and `character` is looked at only once the run is playing.
    for (auto framesLeft = std::lround(seconds / stepSeconds);
         runOutcome() != Outcome::playing || !run.character->canMove; --framesLeft) {
        if (framesLeft == 0) {
            return false;
        }
        frame();
    }
    return true;
}

void Autoplayer::takeTurn() {
    noteLosses();
    if (const std::optional<engine::Key> key = decide()) {
        pressKey(*key, frame);
        // Reset before the key's two frames are counted, so the pause between moves runs from the
        // press: ten more frames make up the 0.2 s.
        sinceMove = 0;
        pass(2);
    } else {
        frame();
        pass(1);
    }
}

void Autoplayer::pass(int frames) {
    played += frames * stepSeconds;
    sinceMove += frames * stepSeconds;
}

std::optional<engine::Key> Autoplayer::decide() {
    const GameplayControl& run = *GameplayControl::instance();
    const PlayerCharacterControl& figure = *run.character;
    // The small tolerance is for rounding: twelve added sixtieths may come out just under 0.2 and
    // would cost another frame.
    if (!run.playerIsAlive || run.IsGamePaused() || run.InCutscene || figure.isWebbed || !figure.canMove ||
        sinceMove < secondsBetweenMoves - 1e-6) {
        return std::nullopt;
    }
    std::optional<Field> field = readField();
    if (!field) {
        return std::nullopt;
    }
    lastRow = field->row;
    const std::optional<Move> move = chooseMove(*field);
    lastSight = std::move(field);
    return move ? std::optional(move->key) : std::nullopt;
}

void Autoplayer::noteLosses() {
    const GameplayControl& run = *GameplayControl::instance();
    if (run.playerIsAlive) {
        wasAlive = true;
        if (std::optional<Field> field = readField()) {
            lastRow = field->row;
            lastSight = std::move(field);
        }
        return;
    }
    // Clears the flag as it reads it, so each loss is written down once, and nothing is before a
    // member has been seen alive.
    if (!std::exchange(wasAlive, false)) {
        return;
    }
    const GameplayControl::Member member = run.GetCurrPlayer();
    lost.push_back(fmt::format("member {} ({}) lost at row {} after {:.1f} s: {}",
                               run.GetCurrPlayerIndex() + 1, member ? member->id : "?", lastRow, played,
                               lastSight ? causeOfDeath(*lastSight) : "unseen"));
}

} // namespace autoplay
