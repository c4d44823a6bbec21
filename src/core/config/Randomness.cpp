/*
 * Reads a dice text, rolls each die and stores the single values and their sum as text in the
 * environment. The text loses its spaces and capitals before parsing, so "2D6 + 1" equals "2d6+1".
 * If its dice show 3 and 5 under the key "hp", then hp_0 is 3, hp_1 is 5 and hp is 9.
 */
#include "core/config/Randomness.h"

#include "core/config/EnvironmentController.h"
#include "core/random/OrvelRandom.h"
#include "core/text/MathfExtensions.h"

namespace {

constexpr int mostDice = 1000;

struct Dice {
    int count = 0;
    int sides = 0;
    int bonus = 0;
};

Dice parseDice(std::string_view source) {
    Dice dice;
    const std::size_t sign = text::contains(source, "+") ? source.find('+') : source.find('-');
    if (sign != std::string_view::npos) {
        // The sign stays in the piece that is parsed, so "2d6-1" yields a bonus of -1.
        dice.bonus = MathfExtensions::parseInt(source.substr(sign), 0);
        source = source.substr(0, sign);
    }
    if (const std::size_t letter = source.find('d'); letter != std::string_view::npos) {
        dice.count = MathfExtensions::parseInt(source.substr(0, letter), 0);
        dice.sides = MathfExtensions::parseInt(source.substr(letter + 1), 0);
    }
    return dice;
}

} // namespace

bool Randomness::rollWithDice(std::string_view diceText, std::string_view key) {
    const Dice dice = parseDice(text::toLower(text::replace(diceText, " ", "")));
    if (dice.count > mostDice) {
        return false;
    }
    // Wider than `int`, because a thousand dice with very many sides can add up to more than an
    // `int` holds.
    std::int64_t total = dice.bonus;
    for (int die = 0; die < dice.count; ++die) {
        const int value = 1 + OrvelRandom::Range(0, dice.sides);
        EnvironmentController::addEnvironmentValueForKey(std::to_string(value),
                                                         fmt::format("{}_{}", key, die));
        total += value;
    }
    EnvironmentController::addEnvironmentValueForKey(std::to_string(total), key);
    return true;
}
