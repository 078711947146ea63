#pragma once

namespace test {

/// One frame of a 60 Hz display, the fixed step most tests play the scene at.
inline constexpr float kFrame = 1.0f / 60.0f;
/// A sixteenth of a second: exact in binary, so frame times add up to a script's or a clip's
/// times without rounding (8 frames are exactly half a second).
inline constexpr float kExactFrame = 0.0625f;
/// A tenth of a second: a coarse step for timings written in tenths.
inline constexpr float kTenthOfASecond = 0.1f;

}  // namespace test
