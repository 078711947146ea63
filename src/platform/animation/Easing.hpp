#pragma once

namespace engine {

/// How a value animation spreads its change over its duration.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,  // the default: quick start, gentle arrival
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,   // pulls back a little before it goes
    OutBack,  // overshoots a little and settles
};

/// The eased fraction for the linear fraction `t` (clamped to [0, 1]). Every easing gives
/// exactly 0 at 0 and exactly 1 at 1; the back easings leave [0, 1] in between.
float ease(Ease ease, float t);

}  // namespace engine
