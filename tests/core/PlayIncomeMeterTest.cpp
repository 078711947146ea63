// The meter of what the building earns in play: fair from its first seconds, following a change
// of pace over its averaging time, standing still when no building time passes.
#include <gtest/gtest.h>

#include "core/PlayIncomeMeter.hpp"

using game::PlayIncomeMeter;

namespace {

// A building paying `perKill` $ every `interval` seconds for `seconds`, a frame at a time.
void Earn(PlayIncomeMeter& meter, double perKill, double interval, double seconds) {
    constexpr double frame = 1.0 / 60.0;
    double sinceKill = 0.0;
    for (double t = 0.0; t < seconds; t += frame) {
        meter.Advance(frame);
        sinceKill += frame;
        if (sinceKill >= interval) {
            sinceKill -= interval;
            meter.Earned(perKill);
        }
    }
}

}  // namespace

TEST(PlayIncomeMeter, TellsTheRateFromItsFirstSecondsOn) {
    PlayIncomeMeter meter;
    EXPECT_FALSE(meter.HasMeasure());
    EXPECT_EQ(meter.PerSecond(), 0.0);
    Earn(meter, 50.0, 0.4, 10.0);  // 125 $ a second
    EXPECT_TRUE(meter.HasMeasure());
    EXPECT_NEAR(meter.PerSecond(), 125.0, 7.0);
}

TEST(PlayIncomeMeter, FollowsAFasterBuildingWithinItsAveragingTime) {
    PlayIncomeMeter meter;
    Earn(meter, 50.0, 0.4, 600.0);
    Earn(meter, 500.0, 0.4, PlayIncomeMeter::AveragingSeconds);  // ten times the pace
    EXPECT_GT(meter.PerSecond(), 0.55 * 1250.0) << "most of the way after one averaging time";
    Earn(meter, 500.0, 0.4, 4.0 * PlayIncomeMeter::AveragingSeconds);
    EXPECT_NEAR(meter.PerSecond(), 1250.0, 25.0);
}

TEST(PlayIncomeMeter, StandsStillWhileNoBuildingTimePasses) {
    PlayIncomeMeter meter;
    Earn(meter, 50.0, 0.4, 60.0);
    const double before = meter.PerSecond();
    meter.Advance(0.0);  // the boss room, a video: the building is not running
    meter.Earned(0.0);   // the room's zombies pay nothing
    EXPECT_EQ(meter.PerSecond(), before);
}

TEST(PlayIncomeMeter, GoesOnFromASavedRate) {
    PlayIncomeMeter meter;
    meter.Restore(2000.0);
    EXPECT_TRUE(meter.HasMeasure());
    EXPECT_DOUBLE_EQ(meter.PerSecond(), 2000.0);
    Earn(meter, 50.0, 0.4, 10.0);  // a poorer building than the saved one: the rate eases toward it
    EXPECT_LT(meter.PerSecond(), 2000.0);
    EXPECT_GT(meter.PerSecond(), 1800.0);
    meter.Restore(-1.0);  // nothing a save can hold
    EXPECT_LT(meter.PerSecond(), 2000.0);
}
