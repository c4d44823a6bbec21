#pragma once

#include "autoplay/RunSight.h"
#include "engine/input/InputEvent.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace autoplay {

/// Lets a sixtieth of a second pass in the game.
using Frame = std::function<void()>;

/// Presses and releases a key through the game's input, as a keyboard does, and runs the frame after each.
void pressKey(engine::Key key, const Frame& frame);

/// Abandons any run, and starts the level with the saved team as the level screen does. Answers whether the
/// first member can hop within `seconds`.
bool startLevel(const std::string& id, const Frame& frame, double seconds);

/// Plays the run as a player would, by the arrow keys alone and at most five moves a second, reading the
/// field as it is shown. It changes nothing in the game but by those keys.
class Autoplayer {
public:
    explicit Autoplayer(Frame frame) : frame(std::move(frame)) {}

    /// Presses a key, or lets a frame pass, as the field asks; a key press takes two frames.
    void takeTurn();

    /// Game seconds played.
    double elapsed() const { return played; }
    /// The row that the figure was last seen on.
    int row() const { return lastRow; }
    /// One line for each member lost: which, where, when and the guessed cause.
    const std::vector<std::string>& losses() const { return lost; }

private:
    void pass(int frames);
    std::optional<engine::Key> decide();
    void noteLosses();

    Frame frame;
    double played = 0;
    /// Long enough that the first move may come at once.
    double sinceMove = 1;
    int lastRow = 0;
    bool wasAlive = false;
    std::optional<Field> lastSight;
    std::vector<std::string> lost;
};

} // namespace autoplay
