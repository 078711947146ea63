#pragma once

namespace engine {

/// Paces a window's frame loop: 60 frames a second in the foreground and at most 5 while the
/// window is minimised or out of focus, sleeping out the rest of each frame so that the loop
/// never spins. It only decides how long to wait; the clock it reads and sleeps on is given.
class FramePacer {
public:
    /// The time the pacer reads and sleeps on: the frame clock of the loop.
    class Clock {
    public:
        virtual ~Clock() = default;
        /// Seconds since some fixed start.
        virtual double now() const = 0;
        virtual void sleep(double seconds) = 0;
    };

    static constexpr double foregroundFrameTime = 1.0 / 60.0;
    static constexpr double backgroundFrameTime = 1.0 / 5.0;

    /// The first frame starts now.
    explicit FramePacer(Clock& clock);

    void setMinimised(bool minimised) { minimised_ = minimised; }
    void setFocused(bool focused) { focused_ = focused; }
    /// Minimised or out of focus: nobody is watching the frames closely.
    bool inBackground() const { return minimised_ || !focused_; }
    /// The shortest time a frame lasts now, in seconds.
    double frameTime() const { return inBackground() ? backgroundFrameTime : foregroundFrameTime; }

    /// Sleeps what is left of the frame that began at the last call (or at the start), then
    /// begins the next one.
    void waitForNextFrame();

private:
    Clock& clock_;
    double frameStart_;
    bool minimised_ = false;
    bool focused_ = true;
};

}  // namespace engine
