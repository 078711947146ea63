#include "platform/system/FramePacer.hpp"

#include <gtest/gtest.h>

namespace {

// A frame clock that moves only when the loop works or sleeps: the frames per second are
// counted on it, so the figures do not depend on the machine.
class StepClock : public engine::FramePacer::Clock {
public:
    double now() const override { return time; }
    void sleep(double seconds) override {
        ++sleeps;
        time += seconds;
    }
    double time = 100.0;
    int sleeps = 0;
};

// Runs the loop for `seconds` of the frame clock, each frame's work taking `work` seconds.
int FramesIn(engine::FramePacer& pacer, StepClock& clock, double seconds, double work) {
    const double end = clock.time + seconds;
    int frames = 0;
    while (clock.time < end - 1e-9) {
        clock.time += work;  // the step and the drawing
        ++frames;
        pacer.waitForNextFrame();
    }
    return frames;
}

}  // namespace

TEST(FramePacer, DrawsSixtyFramesASecondInTheForegroundAndFiveInTheBackground) {
    const struct {
        const char* what;
        bool minimised, focused;
        int framesIn10Seconds;
    } cases[] = {
        {"foreground", false, true, 600},
        {"out of focus", false, false, 50},
        {"minimised", true, true, 50},
        {"minimised and out of focus", true, false, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StepClock clock;
        engine::FramePacer pacer(clock);
        pacer.setMinimised(c.minimised);
        pacer.setFocused(c.focused);
        const int frames = FramesIn(pacer, clock, 10.0, 0.002);
        EXPECT_NEAR(frames, c.framesIn10Seconds, 1);
        EXPECT_EQ(clock.sleeps, frames) << "every frame sleeps out its rest: the loop never spins";
    }
}

TEST(FramePacer, AFrameThatTookLongerThanItsTimeIsNotMadeUpFor) {
    StepClock clock;
    engine::FramePacer pacer(clock);
    pacer.setFocused(false);
    EXPECT_EQ(FramesIn(pacer, clock, 3.0, 0.5), 6) << "slow frames: no sleep, and no burst after them";
    EXPECT_EQ(clock.sleeps, 0);
    pacer.setFocused(true);
    EXPECT_NEAR(FramesIn(pacer, clock, 1.0, 0.001), 60, 1) << "back in focus, back to 60 at once";
}
