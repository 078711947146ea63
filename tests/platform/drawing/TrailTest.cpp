/*
 * Flies one object in fixed steps and looks at the streak drawn behind it. The object moves before
 * each scene step, and the steps supply the time by which old places expire. Drawing a frame comes
 * last and reads whatever the trail holds then.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/drawing/Trail.hpp"
#include "support/DrawingFixture.hpp"

using namespace engine;
using drawing_test::at;
using drawing_test::pixelsPerUnit;
using drawing_test::screenCenter;
using drawing_test::screenOf;

namespace {

class TrailTest : public drawing_test::DrawingTest {
protected:
    TrailTest() {
        sideCamera();
        bullet.setPosition({-2.0f, 0.0f, 0.0f});
        trail.color = Color::yellow();
        trail.time = 0.2f;
        trail.width = 0.1f;
    }

    // Flies the bullet to the right at 10 units per second for `frames` frames of 1/60 s.
    void fly(int frames) {
        for (int i = 0; i < frames; ++i) {
            bullet.setPosition(bullet.position() + glm::vec3(10.0f / 60.0f, 0.0f, 0.0f));
            scene.step(1.0f / 60.0f);
        }
    }

    // Declared before the trail, which is added to it. Both exist by the time the constructor's
    // body sets them up.
    SceneObject& bullet = scene.createObject("bullet");
    Trail& trail = bullet.addComponent<Trail>();
};

}  // namespace

TEST_F(TrailTest, StreakRunsBehindTheObjectAndFadesTowardItsEnd) {
    // Six frames take 0.1 s, half the trail's time, so the place where the flight began is still
    // part of the streak.
    fly(6);  // from x = -2 to x = -1
    const Pixels shot = frame();
    const Color nearHead = at(shot, screenOf({-1.1f, 0.0f}));
    const Color nearTail = at(shot, screenOf({-1.85f, 0.0f}));
    EXPECT_GT(nearHead.r, 0.8f);
    EXPECT_GT(nearHead.r, nearTail.r) << "fades toward the oldest place";
    EXPECT_EQ(at(shot, screenOf({-0.8f, 0.0f})), background) << "nothing ahead of the bullet";
    EXPECT_EQ(at(shot, screenOf({-1.5f, 0.3f})), background) << "a thin line";
}

TEST_F(TrailTest, OldPlacesAreForgottenAfterItsTime) {
    fly(30);  // to x = 3; the streak covers the last 0.2 s: 2 units, from x = 1
    const Pixels shot = frame();
    EXPECT_EQ(at(shot, screenOf({0.8f, 0.0f})), background);
    EXPECT_EQ(at(shot, screenOf({-1.0f, 0.0f})), background);
    EXPECT_GT(at(shot, screenOf({2.8f, 0.0f})).r, 0.5f);
}

TEST_F(TrailTest, AReusedBulletDrawsNoLineFromWhereItWasLast) {
    struct Case {
        const char* name;
        std::function<void(SceneObject&, Trail&)> leave, comeBack;
    };
    const Case cases[] = {
        {"its object goes back to the pool", [](SceneObject& o, Trail&) { o.setActive(false); },
         [](SceneObject& o, Trail&) { o.setActive(true); }},
        {"the trail is switched off", [](SceneObject&, Trail& t) { t.setEnabled(false); },
         [](SceneObject&, Trail& t) { t.setEnabled(true); }},
        {"cleared while it stays active", [](SceneObject&, Trail& t) { t.clear(); }, [](SceneObject&, Trail&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bullet.setPosition({-2.0f, 0.0f, 0.0f});
        // The case before ended at x = 2.5, and its places would otherwise still be there.
        trail.clear();
        fly(3);  // to x = -1.5
        // Makes sure there is a streak to forget, or the checks below would pass for a trail that
        // draws nothing.
        ASSERT_GT(at(frame(), screenOf({-1.6f, 0.0f})).r, 0.5f);
        c.leave(bullet, trail);
        // Moved while the trail is off or just cleared. Joining the old place at -1.5 to this one
        // would draw a line through x = 0. Both flights together last 0.1 s, so the first streak
        // cannot have vanished by age alone.
        bullet.setPosition({2.0f, 0.0f, 0.0f});  // well within the trail's time
        c.comeBack(bullet, trail);
        fly(3);  // to x = 2.5
        const Pixels shot = frame();
        EXPECT_EQ(at(shot, screenOf({0.0f, 0.0f})), background) << "no streak across the screen";
        EXPECT_EQ(at(shot, screenOf({-1.6f, 0.0f})), background);
        EXPECT_GT(at(shot, screenOf({2.3f, 0.0f})).r, 0.5f) << "the new flight leaves its streak";
    }
}
