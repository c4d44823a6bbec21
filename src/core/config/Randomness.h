#pragma once

#include <string_view>

/// Dice for the configuration.
namespace Randomness {

/// Rolls dice such as "2d6+1": each die goes into the environment under `key`_0, `key`_1..., the total under
/// `key`. False, with nothing stored, for more than a thousand dice.
bool rollWithDice(std::string_view dice, std::string_view key);

} // namespace Randomness
