/*
 * Sprays dots from a particle burst, steps the scene by hand and checks both the count of living
 * dots and the red pixels they leave in a drawn frame. The fixture makes its camera in the
 * constructor, so each test can draw at once. The last test compares whole frames byte for byte,
 * which works because bursts at the same place with the same seed spray alike.
 */
#include <gtest/gtest.h>

#include "platform/drawing/ParticleBurst.hpp"
#include "support/DrawingFixture.hpp"

using namespace engine;

namespace {

class ParticleBurstTest : public drawing_test::DrawingTest {
protected:
    ParticleBurstTest() { sideCamera(); }

    ParticleBurst& burst(std::size_t capacity = 16) {
        SceneObject& zombie = scene.createObject("zombie");
        auto& blood = zombie.addComponent<ParticleBurst>(capacity);
        blood.color = Color::red();
        return blood;
    }

    // Draws a new frame on each call. The loose limits also count dots that have begun to blend
    // with the background, until they are too faint.
    int redPixels() {
        const Pixels shot = frame();
        int count = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.at(x, y).r > 0.5f && shot.at(x, y).g < 0.3f) ++count;
        return count;
    }
};

}  // namespace

TEST_F(ParticleBurstTest, DotsSprayFallAndFadeAway) {
    ParticleBurst& blood = burst();
    blood.gravity = 20.0f;
    blood.emit(10);
    EXPECT_EQ(blood.aliveCount(), 10u);
    EXPECT_GT(redPixels(), 0);
    for (int i = 0; i < 6; ++i) scene.step(0.05f);
    EXPECT_GT(blood.aliveCount(), 0u) << "still flying after 0.3 s of a 0.45 s life";
    // Four more steps make 0.5 s in all, past the 0.45 s life.
    for (int i = 0; i < 4; ++i) scene.step(0.05f);
    EXPECT_EQ(blood.aliveCount(), 0u);
    EXPECT_EQ(redPixels(), 0);
}

TEST_F(ParticleBurstTest, AFullBurstReplacesItsOldestDotsInsteadOfGrowing) {
    ParticleBurst& blood = burst(16);
    blood.emit(12);
    // 24 dots for 16 places, so the second spray has to push out eight of the first.
    blood.emit(12);
    EXPECT_EQ(blood.aliveCount(), 16u);
    EXPECT_EQ(blood.capacity(), 16u);
}

TEST_F(ParticleBurstTest, APooledObjectComesBackWithoutItsOldDots) {
    ParticleBurst& blood = burst();
    blood.emit(8);
    blood.object().setActive(false);
    blood.object().setActive(true);
    EXPECT_EQ(blood.aliveCount(), 0u);
    EXPECT_EQ(redPixels(), 0);
}

TEST_F(ParticleBurstTest, WhilePausedTheDotsHangInTheAir) {
    ParticleBurst& blood = burst();
    blood.emit(8);
    scene.time().setTimeScale(0.0f);
    // 1.5 s of steps, over three times a dot's life, but none of it passes at time scale 0.
    for (int i = 0; i < 30; ++i) scene.step(0.05f);
    EXPECT_EQ(blood.aliveCount(), 8u);
}

// Two bursts with the same seed at the same place: one sprays while nobody draws, the other
// while the frames are drawn. Seen again, the next spray of each is drawn the same, dot for dot.
TEST_F(ParticleBurstTest, ASprayThatNobodySeesFliesNoDotYetTheNextSeenSprayIsAsItWouldHaveBeen) {
    ParticleBurst& unseen = burst();
    ParticleBurst& seen = burst();
    scene.setDrawn(false);
    // No dot appears, yet the spray must still move the burst's random sequence on by five dots,
    // or the two sprays of six below would differ.
    unseen.emit(5);
    EXPECT_EQ(unseen.aliveCount(), 0u);
    scene.setDrawn(true);
    seen.emit(5);
    seen.clear();

    unseen.emit(6);
    const Pixels first = frame();
    // Cleared so that the second frame holds only the other burst's dots.
    unseen.clear();
    seen.emit(6);
    const Pixels second = frame();
    EXPECT_EQ(seen.aliveCount(), 6u);
    // Two empty frames would also be equal, so this makes sure that there was something to
    // compare.
    EXPECT_GT(redPixels(), 0);
    EXPECT_TRUE(first.bytes() == second.bytes());
}
