#pragma once
#include <cstdint>

namespace engine {

/// Waits that are due "now" within this many seconds count as due: frame times summed in
/// floats fall a hair short of round numbers (fifty frames of 0.02 s make 0.99999998 s).
inline constexpr double kTimeTolerance = 1e-5;

/// The clock that components read: the frame time of the current frame and the game time so far.
/// Frame time is the real (or fixed) step, clamped so that a stall does not throw actors across
/// the screen, then multiplied by the time scale (the settings popup pauses the game with 0).
class Time {
public:
    /// Starts a new frame that took `realSeconds` of real (or fixed) time.
    void advance(float realSeconds);

    /// Scaled duration of the current frame, in seconds.
    float deltaTime() const { return deltaTime_; }
    /// Duration of the current frame before the time scale, in seconds (still clamped).
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    /// Game time since the scene started, in seconds (the sum of scaled frame times).
    double time() const { return time_; }
    /// Real time since the scene started, in seconds (the sum of unscaled frame times).
    double unscaledTime() const { return unscaledTime_; }
    /// Number of the frame in progress; 0 before the first frame.
    std::uint64_t frameCount() const { return frameCount_; }

    float timeScale() const { return timeScale_; }
    /// Factor on every later frame time; negative values count as 0.
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

    /// The longest frame the game is allowed to see, in seconds.
    float maxDeltaTime() const { return maxDeltaTime_; }
    void setMaxDeltaTime(float seconds) { maxDeltaTime_ = seconds < 0.0f ? 0.0f : seconds; }

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    float maxDeltaTime_ = 1.0f / 10.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    std::uint64_t frameCount_ = 0;
};

}  // namespace engine
