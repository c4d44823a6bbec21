#pragma once

namespace engine {

/// How a movement spreads over its time. "In" starts gently, "Out" ends gently.
enum class Ease {
    Linear,
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    InCirc, OutCirc, InOutCirc,
    // clang-format on
};

/// Maps progress from 0 to 1 to an amount that starts at 0 and ends at 1, but may stray outside between.
float eased(Ease ease, float progress);

} // namespace engine
