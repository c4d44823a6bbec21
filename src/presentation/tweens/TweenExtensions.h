#pragma once

#include "engine/base/Color.h"
#include "engine/tween/Tween.h"

namespace engine {
class Graphic;
class VectorImage;
} // namespace engine

/// Polling by tween. Kill the answered tween, or give it an owner, to cancel.
namespace TweenExtensions {

using Condition = std::function<bool()>;

/// Calls back once, as soon as the condition holds; if that is now, no tween is made. It is tested at every
/// update, or every `ticks` game seconds.
engine::Tween ScheduleCallback(Condition condition, engine::Action callback, bool debug = false,
                               float ticks = 0);
/// Calls back at every update.
engine::Tween KeepDoing(engine::Action callback);
/// A condition that holds once the seconds have passed.
Condition CountTo(float seconds, bool unscaled = false);

} // namespace TweenExtensions

/// Colour tweens.
namespace TweenExtensionMethods {

engine::Tween FadeTween(engine::VectorImage& target, float endValue, float duration);
engine::Tween FadeTween(engine::Graphic& target, float endValue, float duration);
/// There and back within `duration`. Answers the way there; killing that prevents the way back.
engine::Tween FlashTween(engine::Graphic& image, engine::Color bounceValue, float duration);
/// There in `duration`, and back in as long again.
engine::Tween BounceColorTween(engine::Graphic& image, engine::Color targetColor, float duration);

} // namespace TweenExtensionMethods
