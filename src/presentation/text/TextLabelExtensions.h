#pragma once

#include "engine/tween/Tween.h"

#include <string_view>

namespace engine {
class Label;
}

/// Reveals a label's text bit by bit. The label holds all of it throughout, so no word jumps to the next line
/// and no tag is cut in half.
namespace TextLabelExtensions {

/// Shows none of `text` at once, and all of it, at an even pace, after `seconds`.
engine::Tween TypeWriterTween(engine::Label& label, std::string_view text, double seconds);

/// Shows the first `count` characters of `text`.
void UpdateText(engine::Label& label, std::string_view text, int count);

} // namespace TextLabelExtensions
