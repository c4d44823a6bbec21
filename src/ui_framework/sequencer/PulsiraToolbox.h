#pragma once

#include <string_view>

/// Cooldowns by key, and a roll of chance.
namespace Corvane::Pulsira::PulsiraToolbox {

/// An ask that answers false starts a cooldown of `seconds`; asks during it do not extend it.
bool IsOnCooldown(float seconds, std::string_view key, bool unscaled = false);

/// True with a chance from 0 to 1.
bool ThrowDice(float chance01);

} // namespace Corvane::Pulsira::PulsiraToolbox
