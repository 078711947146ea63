/*
 * Turns an actor in various ways and checks where one piece of its figure ends up. The figure
 * never takes on the actor's rotation: it only picks a side, +1 or -1, and mirrors its pieces to
 * it. Two tests let a scene step update the figure, while the tilt test calls apply directly.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "figures/FigureFacing.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "support/FigureFixture.hpp"

using namespace engine;
using figure_test::yaw;

namespace {

// A quarter turn in radians.
constexpr float kQuarter = 1.5707963f;

// An actor standing at x = 1 with a figure whose one piece is drawn ahead of it and above its feet.
struct FigureFacingTest : ::testing::Test {
    Scene scene;
    SceneObject& actor = scene.createObject("actor");
    SceneObject& figure = scene.createObject("Figure", &actor);
    SceneObject& nose = scene.createObject("nose", &figure);
    game::FigureFacing& facing = figure.addComponent<game::FigureFacing>();

    FigureFacingTest() {
        actor.setPosition({1.0f, 0.0f, 0.0f});
        nose.setLocalPosition({0.5f, 1.0f, 0.0f});
    }
};

}  // namespace

TEST_F(FigureFacingTest, ThePictureStaysUprightAndFacesWhereTheActorGoes) {
    struct Case {
        const char* name;
        glm::quat rotation;
        float facing;  // expected
    };
    // The direction also leans down and into the depth, but its x is negative, so the side has to
    // be -1.
    const glm::vec3 zombieAhead{-1.0f, -0.3f, 0.2f};
    const Case cases[] = {
        {"yawed toward +x, as a cop on his floor", yaw(90.0f), 1.0f},
        {"yawed toward -x, as a zombie walking to the cop", yaw(-90.0f), -1.0f},
        {"looking down a little at a target on the left", lookRotation(zombieAhead), -1.0f},
        {"turned a quarter about the view axis", yaw(90.0f) * glm::angleAxis(kQuarter, glm::vec3(0, 0, 1)), 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        actor.setRotation(c.rotation);
        scene.step(0.02f);
        EXPECT_EQ(facing.facing(), c.facing);
        const glm::quat drawn = nose.rotation();
        // A quaternion and its negative are the same rotation, hence the absolute value.
        EXPECT_NEAR(std::abs(glm::dot(drawn, glm::quat{1.0f, 0.0f, 0.0f, 0.0f})), 1.0f, 1e-4f) << "drawn unturned";
        // The actor stands at x = 1 and the nose 0.5 ahead, so it is expected at 1.5 when facing
        // +x and at 0.5 when facing -x.
        EXPECT_NEAR(nose.position().x, 1.0f + 0.5f * c.facing, 1e-4f) << "the nose leads where the actor faces";
        EXPECT_NEAR(nose.position().y, 1.0f, 1e-4f);
    }
}

// With no yaw the actor looks along +z, which has no x part to choose a side by. The first step is
// needed to make -1 the side to keep.
TEST_F(FigureFacingTest, AnActorLookingIntoTheScreenKeepsTheSideItFacedLast) {
    actor.setRotation(yaw(-90.0f));
    scene.step(0.02f);
    actor.setRotation(yaw(0.0f));
    scene.step(0.02f);
    EXPECT_EQ(facing.facing(), -1.0f);
    EXPECT_NEAR(nose.position().x, 0.5f, 1e-4f);
}

TEST_F(FigureFacingTest, TiltTurnsThePictureAboutTheFeetAndMirrorsWithIt) {
    // A fall on the face: the nose goes down ahead of the feet, on whichever side the actor faces.
    facing.tilt = -kQuarter;
    // Turning the nose's (0.5, 1) by minus a quarter gives (1, -0.5). From the feet at x = 1 that
    // is x = 2 when facing +x and, mirrored, x = 0 when facing -x, at the same height.
    for (float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        actor.setRotation(yaw(90.0f * side));
        facing.apply();
        EXPECT_NEAR(nose.position().x, 1.0f + side * 1.0f, 1e-4f);
        EXPECT_NEAR(nose.position().y, -0.5f, 1e-4f);
    }
}
