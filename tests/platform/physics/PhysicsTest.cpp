/*
 * Runs the physics system inside small real scenes and checks which contacts it reports and what
 * its rays hit. Stage places tagged volumes, each with a ContactLog; a test moves or changes them,
 * steps the scene and compares the logged lines or contactCount. Contacts are worked out in the
 * step, so a change shows in the log only after the next one, while raycast answers at once and
 * needs no step. Where the expected result is a number, it follows from the positions and sizes
 * given, and two tests compare with a plain check of every pair.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/Handle.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

using namespace engine;

namespace {

// One step of this length makes one contact pass: a pair that overlaps through two steps logs one
// Enter and one Stay.
constexpr float kThirtiethOfASecond = 1.0f / 30.0f;

// Writes every contact notice it gets as "enter:Tag", "stay:Tag" or "exit:Tag".
struct ContactLog : Component {
    std::vector<std::string> lines;
    std::function<void(Collider&)> onEnter;  // optional extra behaviour
    std::function<void(Collider&)> onExit;

    void onTriggerEnter(Collider& other) override {
        // The line is written before the hook runs, because a hook may destroy the other volume or
        // this very object. Nothing here touches either of them after the hook.
        lines.push_back("enter:" + other.tag());
        if (onEnter) onEnter(other);
    }
    void onTriggerStay(Collider& other) override { lines.push_back("stay:" + other.tag()); }
    void onTriggerExit(Collider& other) override {
        lines.push_back("exit:" + other.tag());
        if (onExit) onExit(other);
    }
};

using Lines = std::vector<std::string>;

// A scene with helpers that place tagged volumes that log their contacts.
struct Stage {
    Scene scene;

    // The tag also serves as the object's name. The scene owns the object, so the returned
    // reference is good only until the object is destroyed; tests that destroy actors keep a
    // handle or stop using it.
    SceneObject& actor(const std::string& tag, glm::vec3 position, const Collider::Sphere& sphere = {0.5f}) {
        SceneObject& object = scene.createObject(tag);
        object.setTag(tag);
        object.setPosition(position);
        object.addComponent<Collider>(sphere);
        object.addComponent<ContactLog>();
        return object;
    }
    // A box is given by its full size and an optional centre offset: a size of 1 reaches 0.5 to
    // each side.
    SceneObject& block(const std::string& tag, glm::vec3 position, const Collider::Box& box) {
        SceneObject& object = scene.createObject(tag);
        object.setTag(tag);
        object.setPosition(position);
        object.addComponent<Collider>(box);
        object.addComponent<ContactLog>();
        return object;
    }
    // The object must still exist and have a ContactLog, since the result of getComponent is used
    // without a check.
    static Lines& log(SceneObject& object) { return object.getComponent<ContactLog>()->lines; }
};

// Inheriting Stage gives each test a new scene and lets it call actor, block and log directly.
struct PhysicsTest : ::testing::Test, Stage {};

// Enters minus Exits heard from volumes of that tag; fails if an Exit ever comes first.
int openContacts(const Lines& lines, const std::string& tag) {
    int open = 0;
    for (const std::string& line : lines) {
        // Whole lines are compared, so Stays and other tags count for nothing: enter, stay, exit
        // ends at 0. The check inside the loop catches an Exit that comes too early even when the
        // final sum is right.
        if (line == "enter:" + tag) ++open;
        if (line == "exit:" + tag) --open;
        EXPECT_GE(open, 0) << "an Exit without its Enter";
    }
    return open;
}

}  // namespace

TEST_F(PhysicsTest, ReportsEnterThenStayThenExitWithTheOtherTag) {
    SceneObject& zombie = actor("Zombie", {0.0f, 0.0f, 0.0f});
    // The cop's box is 0.5 wide, so its near face is at x = 0.45, within the zombie's radius of
    // 0.5.
    SceneObject& cop = block("Cop", {0.7f, 0.0f, 0.0f}, {{0.5f, 2.0f, 0.5f}});
    scene.step(kThirtiethOfASecond);
    scene.step(kThirtiethOfASecond);
    zombie.setPosition({-5.0f, 0.0f, 0.0f});
    scene.step(kThirtiethOfASecond);
    // A fourth step with the two far apart shows that the Exit is not repeated.
    scene.step(kThirtiethOfASecond);
    EXPECT_EQ(log(zombie), (Lines{"enter:Cop", "stay:Cop", "exit:Cop"}));
    EXPECT_EQ(log(cop), (Lines{"enter:Zombie", "stay:Zombie", "exit:Zombie"}));
}

TEST_F(PhysicsTest, PartnerHearsExitOnceWhenTheOtherSideGoes) {
    // Each case removes the zombie in another way after the first step; heard is the cop's whole
    // log at the end.
    struct Case {
        const char* name;
        std::function<void(Scene&, SceneObject&)> takeAway;
        Lines heard;
    };
    const Lines enterExit{"enter:Zombie", "exit:Zombie"};
    const std::vector<Case> cases{
        {"collider disabled", [](Scene&, SceneObject& o) { o.getComponent<Collider>()->setEnabled(false); }, enterExit},
        {"object deactivated", [](Scene&, SceneObject& o) { o.setActive(false); }, enterExit},
        {"object destroyed at once", [](Scene& s, SceneObject& o) { s.destroyImmediate(o); }, enterExit},
        // Still there during the next contact step; parts when the frame's destroys run.
        {"object destroyed at the end of the frame",
         [](Scene& s, SceneObject& o) { s.destroy(o); },
         {"enter:Zombie", "stay:Zombie", "exit:Zombie"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene fresh;
        SceneObject& cop = fresh.createObject("cop");
        cop.setTag("Cop");
        // Neither object is given a position, so both sit at the origin and overlap from the first
        // step.
        cop.addComponent<Collider>(Collider::Box{});
        auto& copLog = cop.addComponent<ContactLog>();
        SceneObject& zombie = fresh.createObject("zombie");
        zombie.setTag("Zombie");
        zombie.addComponent<Collider>(Collider::Sphere{0.5f});
        fresh.step(kThirtiethOfASecond);
        c.takeAway(fresh, zombie);
        // The first of these steps covers a destroy that waits for the end of the frame; the
        // second lets its Exit arrive and would show a repeated one.
        fresh.step(kThirtiethOfASecond);
        fresh.step(kThirtiethOfASecond);
        EXPECT_EQ(copLog.lines, c.heard);
        // The pair itself must be forgotten too, not just reported as parted.
        EXPECT_EQ(fresh.system<engine::Physics>().contactCount(), 0u);
    }
}

TEST_F(PhysicsTest, ExitsComeBeforeEntersSoAReusedZombieEndsInItsNewContact) {
    SceneObject& zombie = actor("Zombie", {0.0f, 0.0f, 0.0f});
    block("OldCop", {0.0f, 0.0f, 0.0f}, {});
    block("NewCop", {0.0f, 10.0f, 0.0f}, {});
    scene.step(kThirtiethOfASecond);
    // Pooled and taken out again within one frame, on another floor.
    zombie.setActive(false);
    // Both switches happen between two steps, so the contact pass finds the zombie active each
    // time it looks. The old contact must still end, although its volume was never seen to be off.
    zombie.setActive(true);
    zombie.setPosition({0.0f, 10.0f, 0.0f});
    // Cleared after the zombie was switched off, yet the Exit is expected below: it is delivered
    // by the step, not by setActive. Coming after the new Enter, it could undo what a listener had
    // just noted about its new partner.
    log(zombie).clear();
    scene.step(kThirtiethOfASecond);
    EXPECT_EQ(log(zombie), (Lines{"exit:OldCop", "enter:NewCop"}));
}

TEST_F(PhysicsTest, CallbacksMayDestroyOrDisableVolumesWhileContactsAreReported) {
    // Everything overlaps everything. A bystander only listens; a destructor has every zombie
    // destroyed at the end of the frame; a greedy volume destroys some zombies at once and
    // turns off the others' volumes; one zombie destroys itself on its first contact.
    SceneObject& bystander = actor("Bystander", {0.0f, 0.0f, 0.0f}, {5.0f});
    SceneObject& destructor = block("Destructor", {0.0f, 0.0f, 0.0f}, {{4.0f, 4.0f, 4.0f}});
    // destroy waits for the end of the frame, so these zombies stay in play while the remaining
    // notices go out. The greedy volume's destroyImmediate below removes its victims in the middle
    // of that same round.
    destructor.getComponent<ContactLog>()->onEnter = [this](Collider& other) {
        if (other.compareTag("Zombie")) scene.destroy(other.object());
    };
    SceneObject& greedy = actor("Greedy", {0.5f, 0.0f, 0.0f});
    greedy.getComponent<ContactLog>()->onEnter = [this](Collider& other) {
        if (other.object().name() == "even")
            scene.destroyImmediate(other.object());
        else if (other.object().name() == "odd")
            other.setEnabled(false);
    };
    // Handles, not references: a handle tests false once its object is gone, while a reference to
    // a destroyed object could not even be asked.
    std::vector<ObjectHandle> zombies;
    for (int i = 0; i < 6; ++i) {
        SceneObject& zombie = actor("Zombie", {0.2f * static_cast<float>(i), 0.0f, 0.0f});
        // Only the name changes. The tag stays Zombie, so the destructor picks all of them while
        // the greedy volume tells them apart by name.
        zombie.setName(i % 2 == 0 ? "even" : "odd");
        zombies.emplace_back(zombie);
    }
    SceneObject& suicidal = actor("Zombie", {0.1f, 0.0f, 0.0f});
    suicidal.getComponent<ContactLog>()->onEnter = [this, &suicidal](Collider&) { scene.destroyImmediate(suicidal); };
    zombies.emplace_back(suicidal);

    scene.step(kThirtiethOfASecond);
    // The second step delivers the Exits of zombies that were destroyed at the end of the first.
    scene.step(kThirtiethOfASecond);
    for (const ObjectHandle& zombie : zombies) EXPECT_FALSE(zombie);
    for (SceneObject* survivor : {&bystander, &destructor, &greedy}) {
        SCOPED_TRACE(survivor->tag());
        EXPECT_EQ(openContacts(log(*survivor), "Zombie"), 0) << "each Enter from a zombie is matched by one Exit";
    }
    // Six zombies in the loop and the suicidal one make seven, each with an Enter and an Exit: 14
    // lines. The bystander also touches the destructor and the greedy volume, so the log may be
    // longer.
    EXPECT_GE(log(bystander).size(), 14u) << "the bystander heard every zombie come and go";
}

TEST_F(PhysicsTest, AVolumeThatDestroysItselfOnItsExitStillLetsThePartnerHearIt) {
    // Both sides vanish as soon as they part; whichever is told first must not rob the other.
    int exits[2] = {0, 0};
    SceneObject* sides[2] = {&actor("First", {0.0f, 0.0f, 0.0f}), &actor("Second", {0.5f, 0.0f, 0.0f})};
    for (int i = 0; i < 2; ++i) {
        SceneObject* self = sides[i];
        // The index and the object pointer are captured by value, as both loop variables are gone
        // when the hook runs.
        self->getComponent<ContactLog>()->onExit = [this, self, &exits, i](Collider&) {
            ++exits[i];
            scene.destroyImmediate(*self);
        };
    }
    scene.step(kThirtiethOfASecond);
    sides[1]->setPosition({5.0f, 0.0f, 0.0f});
    scene.step(kThirtiethOfASecond);
    // One more step after the parting, so that a second Exit would be counted.
    scene.step(kThirtiethOfASecond);
    EXPECT_EQ(exits[0], 1);
    EXPECT_EQ(exits[1], 1);
    // The two sides were the only objects in the scene, so zero means that both hooks really
    // destroyed their owner.
    EXPECT_EQ(scene.objectCount(), 0u);
}

TEST_F(PhysicsTest, ASideThatNeverHeardTheEnterHearsNoExit) {
    // Whichever side is told first turns the other's volume off before it can be told.
    SceneObject& first = actor("First", {0.0f, 0.0f, 0.0f});
    SceneObject& second = actor("Second", {0.1f, 0.0f, 0.0f});
    for (SceneObject* side : {&first, &second})
        side->getComponent<ContactLog>()->onEnter = [](Collider& other) { other.setEnabled(false); };
    scene.step(kThirtiethOfASecond);
    scene.step(kThirtiethOfASecond);
    // The test does not rely on which side is told first; it reads that from the logs and names
    // the two sides accordingly.
    const bool firstWasTold = !log(first).empty();
    SceneObject& told = firstWasTold ? first : second;
    SceneObject& silenced = firstWasTold ? second : first;
    // The told side still gets its Exit, because it did hear an Enter. The silenced one must not
    // hear the end of a contact it never learned of.
    EXPECT_EQ(log(told), (Lines{"enter:" + silenced.tag(), "exit:" + silenced.tag()}));
    EXPECT_TRUE(log(silenced).empty());
}

TEST_F(PhysicsTest, OverlapFollowsTheShapesAndTheWorldScale) {
    struct Case {
        const char* name;
        std::function<void(Stage&)> build;
        bool touching;
    };
    const std::vector<Case> cases{
        {"balls just touching",
         [](Stage& t) {
             // The distance of 1.0 equals the two radii together, 0.5 + 0.5, and touching counts
             // as contact.
             t.actor("A", {0.0f, 0.0f, 0.0f}, {0.5f});
             t.actor("B", {1.0f, 0.0f, 0.0f}, {0.5f});
         },
         true},
        {"balls apart",
         [](Stage& t) {
             // A gap of 0.01 beyond the summed radii is enough to part them.
             t.actor("A", {0.0f, 0.0f, 0.0f}, {0.5f});
             t.actor("B", {1.01f, 0.0f, 0.0f}, {0.5f});
         },
         false},
        {"balls whose boxes meet but not the balls",
         [](Stage& t) {
             // On each axis the centres are 0.9 apart, less than 1.0, so the bounding boxes
             // overlap. The real distance is about 1.27, so a test of boxes alone would report a
             // false contact.
             t.actor("A", {0.0f, 0.0f, 0.0f}, {0.5f});
             t.actor("B", {0.9f, 0.9f, 0.0f}, {0.5f});
         },
         false},
        {"ball near a box corner, out of reach",
         [](Stage& t) {
             // The nearest corner is at 0.5 on each axis, 0.4 away on all three. That makes about
             // 0.69, more than the radius of 0.5.
             t.block("Box", {0.0f, 0.0f, 0.0f}, {{1.0f, 1.0f, 1.0f}});
             t.actor("Ball", {0.9f, 0.9f, 0.9f}, {0.5f});
         },
         false},
        {"ball on a box face",
         [](Stage& t) {
             // The face is at x = 0.5, so the centre is 0.45 from it, within the radius.
             t.block("Box", {0.0f, 0.0f, 0.0f}, {{1.0f, 1.0f, 1.0f}});
             t.actor("Ball", {0.95f, 0.0f, 0.0f}, {0.5f});
         },
         true},
        {"boxes side by side",
         [](Stage& t) {
             // The half sizes add up to 1.0 and the centres are 1.2 apart.
             t.block("A", {0.0f, 0.0f, 0.0f}, {{1.0f, 1.0f, 1.0f}});
             t.block("B", {0.0f, 0.0f, 1.2f}, {{1.0f, 1.0f, 1.0f}});
         },
         false},
        {"box centre offset reaches the other",
         [](Stage& t) {
             // The same boxes as before, but the offset moves A to z 0.5 to 1.5, which overlaps B
             // at 0.7 to 1.7.
             t.block("A", {0.0f, 0.0f, 0.0f}, {{1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 1.0f}});
             t.block("B", {0.0f, 0.0f, 1.2f}, {{1.0f, 1.0f, 1.0f}});
         },
         true},
        {"ball grown by its parent's scale",
         [](Stage& t) {
             // The child's radius grows to 1.5, and with B's 0.5 it reaches 2.0, more than the
             // distance of 1.9. Without the parent's scale the reach would be only 1.0.
             SceneObject& parent = t.scene.createObject("floor");
             parent.setLocalScale(glm::vec3(3.0f));
             SceneObject& child = t.scene.createObject("zombie", &parent);
             child.addComponent<Collider>(Collider::Sphere{0.5f});
             child.addComponent<ContactLog>();
             t.actor("B", {1.9f, 0.0f, 0.0f}, {0.5f});
         },
         true},
        {"two volumes of one object never pair",
         [](Stage& t) {
             // Both volumes lie in the same place, so only their common owner keeps them from
             // being a contact.
             SceneObject& both = t.actor("A", {0.0f, 0.0f, 0.0f});
             both.addComponent<Collider>(Collider::Box{});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new stage for each case, so contactCount can hold nothing but the pair built here.
        Stage fresh;
        c.build(fresh);
        fresh.scene.step(kThirtiethOfASecond);
        EXPECT_EQ(fresh.scene.system<engine::Physics>().contactCount(), c.touching ? 1u : 0u);
    }
}

TEST_F(PhysicsTest, SweepFindsTheSamePairsAsCheckingEveryPair) {
    // Balls scattered over stacked floors and jostled each step; every step the contact count
    // must match a check of every pair.
    std::mt19937 random(5);
    // The generator has a fixed seed, so a failing step can be reproduced with the same standard
    // library.
    std::uniform_real_distribution<float> along(0.0f, 12.0f), height(0.0f, 25.0f), nudge(-0.4f, 0.4f);
    std::vector<SceneObject*> balls;
    std::vector<float> radii;
    for (int i = 0; i < 300; ++i) {
        // Five radii from 0.2 to 0.6. Mixed sizes matter to a sweep, since a large ball can reach
        // past small ones that lie closer in the order.
        const float radius = 0.2f + 0.1f * static_cast<float>(i % 5);
        SceneObject& ball = scene.createObject("ball");
        ball.setPosition({along(random), height(random), along(random) * 0.1f});
        ball.addComponent<Collider>(Collider::Sphere{radius});
        balls.push_back(&ball);
        radii.push_back(radius);
    }
    for (int stepIndex = 0; stepIndex < 20; ++stepIndex) {
        for (SceneObject* ball : balls)
            ball->setPosition(ball->position() + glm::vec3(nudge(random), nudge(random), 0.0f));
        scene.step(kThirtiethOfASecond);
        // Starting j after i counts each of the 44,850 possible pairs once. The comparison
        // includes equality, as contacts do.
        std::size_t expected = 0;
        for (std::size_t i = 0; i < balls.size(); ++i)
            for (std::size_t j = i + 1; j < balls.size(); ++j)
                if (glm::distance(balls[i]->position(), balls[j]->position()) <= radii[i] + radii[j]) ++expected;
        ASSERT_EQ(scene.system<engine::Physics>().contactCount(), expected) << "step " << stepIndex;
    }
}

TEST_F(PhysicsTest, ACrowdOnOneFloorIsSweptAcrossItAndFindsTheSamePairs) {
    // A room seen from above: every ball at one height, spread over x and z. Then the same
    // balls stacked up as a building again: the sweep turns back to the height.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(-4.0f, 4.0f), nudge(-0.3f, 0.3f), height(0.0f, 60.0f);
    std::vector<SceneObject*> balls;
    for (int i = 0; i < 200; ++i) {
        SceneObject& ball = scene.createObject("ball");
        ball.setPosition({across(random), 1.0f, across(random)});
        ball.addComponent<Collider>(Collider::Sphere{0.35f});
        balls.push_back(&ball);
    }
    // All radii are 0.35, so two balls meet at a distance of 0.7 or less. It reads the positions
    // at the time of the call, so it must run after the nudges of that step.
    const auto expectedPairs = [&] {
        std::size_t pairs = 0;
        for (std::size_t i = 0; i < balls.size(); ++i)
            for (std::size_t j = i + 1; j < balls.size(); ++j)
                if (glm::distance(balls[i]->position(), balls[j]->position()) <= 0.7f) ++pairs;
        return pairs;
    };
    for (int stepIndex = 0; stepIndex < 30; ++stepIndex) {
        // Halfway through, x shrinks to a fifth, z becomes 0 and the heights spread over 0 to 60.
        // From then on height separates the balls best.
        if (stepIndex == 15)
            for (SceneObject* ball : balls) ball->setPosition({ball->position().x * 0.2f, height(random), 0.0f});
        // The nudges leave the heights alone. In the first half all balls share y = 1, where
        // sorting by height would tell no two apart and leave all 19,900 pairs to check.
        for (SceneObject* ball : balls)
            ball->setPosition(ball->position() + glm::vec3(nudge(random), 0.0f, nudge(random)));
        scene.step(kThirtiethOfASecond);
        ASSERT_EQ(scene.system<engine::Physics>().contactCount(), expectedPairs()) << "step " << stepIndex;
    }
}

TEST_F(PhysicsTest, RayHitsTheNearestEnabledVolumeWithinItsLength) {
    actor("Far", {0.0f, 0.0f, 10.0f}, {1.0f});
    SceneObject& nearBox = block("Near", {0.0f, 0.0f, 5.0f}, {{2.0f, 2.0f, 2.0f}});
    actor("Aside", {3.0f, 0.0f, 2.0f}, {0.5f});
    // Distances must come out in world units, not in multiples of this direction: the near box is
    // hit at 4, not at 2.
    const Ray forward{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f}};  // not of unit length on purpose

    struct Case {
        const char* name;
        Ray ray;
        float maxDistance;
        const char* expectedTag;  // nullptr: no hit
        float expectedDistance;
    };
    // The near box is 2 deep around z = 5, so its front is at 4. The side ball at x = 3 with
    // radius 0.5 is met at 2.5, and a ray 0.6 above its centre misses it. A start inside a volume
    // counts as a hit at distance 0, and a zero direction hits nothing.
    const std::vector<Case> cases{
        {"nearest of two in line", forward, 100.0f, "Near", 4.0f},
        {"length short of the first", forward, 3.9f, nullptr, 0.0f},
        {"length reaching the first exactly", forward, 4.0f, "Near", 4.0f},
        {"pointing away", {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}}, 100.0f, nullptr, 0.0f},
        {"ball from the side", {{0.0f, 0.0f, 2.0f}, {1.0f, 0.0f, 0.0f}}, 100.0f, "Aside", 2.5f},
        {"grazing past the ball", {{0.0f, 0.6f, 2.0f}, {1.0f, 0.0f, 0.0f}}, 100.0f, nullptr, 0.0f},
        {"starting inside the box", {{0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 1.0f}}, 100.0f, "Near", 0.0f},
        {"zero direction", {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}, 100.0f, nullptr, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<RaycastHit> hit = scene.system<engine::Physics>().raycast(c.ray, c.maxDistance);
        if (!c.expectedTag) {
            EXPECT_FALSE(hit);
            // The rest reads the hit, and it also normalises the direction, which the zero
            // direction must not reach.
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->tag(), c.expectedTag);
        EXPECT_NEAR(hit->distance, c.expectedDistance, 1e-4f);
        const glm::vec3 expectedPoint = c.ray.origin + glm::normalize(c.ray.direction) * c.expectedDistance;
        EXPECT_NEAR(glm::distance(hit->point, expectedPoint), 0.0f, 1e-4f);
    }

    // No step follows: the change counts for the very next ray. Behind the box, the far ball of
    // radius 1 around z = 10 is met at 9.
    nearBox.getComponent<Collider>()->setEnabled(false);
    const std::optional<RaycastHit> past = scene.system<engine::Physics>().raycast(forward, 100.0f);
    ASSERT_TRUE(past) << "a disabled volume lets the ray through";
    EXPECT_EQ(past->collider->tag(), "Far");
    EXPECT_NEAR(past->distance, 9.0f, 1e-4f);
}

// An icon drawn in screen pixels hangs under a node scaled (1/60, 1/60, 1): its ball of 48
// pixels is 0.8 units across the screen and 48 deep. Taken as the ball of the largest axis it
// would be 96 units across and take every tap on the screen.
TEST_F(PhysicsTest, ASphereUnderAnUnevenScaleIsAnEllipsoidForRaysAndItsBoxForContacts) {
    SceneObject& pixels = scene.createObject("Pixels");
    pixels.setPosition({0.0f, 0.0f, 5.0f});
    pixels.setLocalScale({1.0f / 60.0f, 1.0f / 60.0f, 1.0f});
    SceneObject& icon = scene.createObject("Icon", &pixels);
    icon.setTag("Icon");
    icon.setLocalPosition({60.0f, 0.0f, 0.0f});  // one unit right of the node
    // Radius and offset are in the node's pixels. The offset of 12 becomes 12 / 60 = 0.2, and 60
    // to the right becomes 1, so the centre lies at (1, 0.2, 5) in the world.
    Collider& badge = icon.addComponent<Collider>(Collider::Sphere{48.0f, {0.0f, 12.0f, 0.0f}});
    icon.addComponent<ContactLog>();
    EXPECT_NEAR(glm::distance(badge.worldCentre(), glm::vec3(1.0f, 0.2f, 5.0f)), 0.0f, 1e-5f);
    // 48 / 60 = 0.8 across and up, while the unscaled depth stays 48.
    EXPECT_NEAR(glm::distance(badge.worldHalfExtents(), glm::vec3(0.8f, 0.8f, 48.0f)), 0.0f, 1e-4f);

    struct Case {
        const char* name;
        Ray ray;
        bool hits;
        float distance;
    };
    const glm::vec3 ahead{0.0f, 0.0f, 1.0f};
    // The ellipsoid runs from z = -43 to 53, so a ray through its middle from z = -10 starts
    // inside and gives 0. At x = 1.79 the offset is 0.79 / 0.8 = 0.9875 of the half width, which
    // leaves sqrt(1 - 0.9875²) = 0.1576190 of the depth: the surface is met at about 7.43. At
    // (1.6, 0.8) both offsets are 0.6, together about 0.85 and so beyond 0.8. Half way up, sqrt(1
    // - 0.5²) = 0.8660254 narrows the ellipse in the same way.
    const std::vector<Case> cases{
        {"through the middle, from inside its depth", {{1.0f, 0.2f, -10.0f}, ahead}, true, 0.0f},
        {"just inside the rim, where it is thin", {{1.79f, 0.2f, -10.0f}, ahead}, true, 15.0f - 48.0f * 0.1576190f},
        {"just outside the rim, inside the wrong ball", {{1.81f, 0.2f, -10.0f}, ahead}, false, 0.0f},
        {"far from it, inside the wrong ball", {{-3.0f, 4.0f, -10.0f}, ahead}, false, 0.0f},
        {"outside the rim's circle, inside its box", {{1.6f, 0.8f, -10.0f}, ahead}, false, 0.0f},
        {"across the screen through the middle", {{-4.0f, 0.2f, 5.0f}, {1.0f, 0.0f, 0.0f}}, true, 4.2f},
        {"across, half way up the ellipse",
         {{-4.0f, 0.6f, 5.0f}, {1.0f, 0.0f, 0.0f}},
         true,
         4.2f + 0.8f * (1.0f - 0.8660254f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit = scene.system<engine::Physics>().raycast(c.ray, 100.0f);
        ASSERT_EQ(hit.has_value(), c.hits);
        if (hit) {
            EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        }
    }

    // A ball beside the ellipse, within the wrong ball's reach, touches nothing; one inside the
    // ellipse's box does.
    SceneObject& beside = actor("Beside", {2.3f, 0.2f, 5.0f}, {0.4f});
    scene.step(kThirtiethOfASecond);
    EXPECT_TRUE(log(beside).empty());
    beside.setPosition({2.1f, 0.2f, 5.0f});
    scene.step(kThirtiethOfASecond);
    EXPECT_EQ(log(beside), (Lines{"enter:Icon"}));
}

// A finger covers more than its point: with a margin, a ray that meets nothing takes the volume
// it passes nearest by, within the margin, but a volume exactly under it always wins.
TEST_F(PhysicsTest, ARayWithAMarginTakesAVolumeBesideItOnlyWhenNoneIsUnderIt) {
    actor("Ball", {0.0f, 0.0f, 2.0f}, {0.5f});
    block("Box", {3.0f, 0.0f, 8.0f}, {{2.0f, 2.0f, 1.0f}});  // x from 2 to 4, farther away
    struct Case {
        const char* name;
        float x, y, margin;
        const char* expectedTag;  // nullptr: no hit
    };
    // The rays run along z, so the gap to a volume is measured across x: at 0.6 the ball's rim is
    // 0.1 away, at 0.7 it is 0.2, past the margin of 0.15. At 2.05 the ball is within the margin
    // and closer along the ray, but the box is hit directly and wins. At 1.3 both are only beside
    // the ray; the box's edge is 0.7 away and the ball 0.8, yet the ball wins because it comes
    // first along the ray.
    const std::vector<Case> cases{
        {"beside the ball, no margin", 0.6f, 0.0f, 0.0f, nullptr},
        {"beside the ball, within the margin", 0.6f, 0.0f, 0.15f, "Ball"},
        {"beside the ball, past the margin", 0.7f, 0.0f, 0.15f, nullptr},
        {"beside the box's edge, within the margin", 1.9f, 0.0f, 0.15f, "Box"},
        {"on the box, within the ball's margin too", 2.05f, 0.0f, 1.6f, "Box"},
        {"on the ball, within the box's margin too", 0.4f, 0.0f, 1.7f, "Ball"},
        {"beside both: the nearer along the ray", 1.3f, 0.0f, 0.9f, "Ball"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit =
            scene.system<engine::Physics>().raycast(Ray{{c.x, c.y, -10.0f}, {0.0f, 0.0f, 1.0f}}, 100.0f, c.margin);
        if (!c.expectedTag) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->tag(), c.expectedTag);
    }
}

TEST(Physics, LayersDecideWhichVolumesMeetAndARayOnlyVolumeMeetsNoneYetIsHit) {
    Stage stage;
    // Each layer is one bit, and a contact mask holds the bits of the layers a volume will meet.
    constexpr std::uint32_t cops = 1u << 0, zombies = 1u << 1;
    SceneObject& cop = stage.actor("Cop", {0.0f, 0.0f, 0.0f});
    SceneObject& walker = stage.actor("Zombie", {0.6f, 0.0f, 0.0f});
    SceneObject& runner = stage.actor("Zombie", {0.7f, 0.0f, 0.0f});
    cop.getComponent<Collider>()->setLayer(cops);
    for (SceneObject* zombie : {&walker, &runner}) {
        zombie->getComponent<Collider>()->setLayer(zombies);
        // The walker and the runner are only 0.1 apart, so nothing but this mask keeps them from
        // reporting each other.
        zombie->getComponent<Collider>()->setContactMask(cops);  // zombies pass through each other
    }
    SceneObject& tapArea = stage.block("Lane", {0.0f, 0.0f, 0.0f}, Collider::Box{glm::vec3(4.0f)});
    // An empty mask keeps the lane out of all contacts, although it encloses the other three
    // volumes.
    tapArea.getComponent<Collider>()->setContactMask(0);
    stage.scene.step(kThirtiethOfASecond);

    // Both zombies carry the same tag, so the order in which they are reported does not matter.
    EXPECT_EQ(Stage::log(cop), (Lines{"enter:Zombie", "enter:Zombie"}));
    EXPECT_EQ(Stage::log(walker), (Lines{"enter:Cop"}));
    EXPECT_EQ(Stage::log(runner), (Lines{"enter:Cop"}));
    EXPECT_TRUE(Stage::log(tapArea).empty());
    // At y = 1.5 the ray passes above the balls, which end at 0.5, and meets only the lane, which
    // reaches up to 2.
    const auto hit =
        stage.scene.system<engine::Physics>().raycast(Ray{{0.0f, 1.5f, -10.0f}, {0.0f, 0.0f, 1.0f}}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->object(), &tapArea);

    // Turning the cop's mask off ends his contacts like a parting.
    cop.getComponent<Collider>()->setContactMask(0);
    stage.scene.step(kThirtiethOfASecond);
    EXPECT_EQ(Stage::log(cop), (Lines{"enter:Zombie", "enter:Zombie", "exit:Zombie", "exit:Zombie"}));
}

// The contact step keeps its own copy of each volume's shape and layers: every change made
// while the volume is in play must reach it, and a shape changed while off counts when back on.
TEST_F(PhysicsTest, ShapesAndLayersChangedInPlayCountFromTheNextStep) {
    // The balls are 1.0 apart and reach 0.2 each, so nothing touches at first.
    SceneObject& zombie = actor("Zombie", {0.0f, 0.0f, 0.0f}, {0.2f});
    SceneObject& cop = actor("Cop", {1.0f, 0.0f, 0.0f}, {0.2f});
    Collider& reach = *zombie.getComponent<Collider>();
    scene.step(kThirtiethOfASecond);
    EXPECT_TRUE(log(zombie).empty());

    // 0.9 + 0.2 = 1.1 now covers the distance of 1.0.
    reach.setSphere({0.9f});  // now reaches the cop's ball
    scene.step(kThirtiethOfASecond);
    EXPECT_EQ(log(zombie), (Lines{"enter:Cop"}));

    // The box replaces the ball altogether and lies at x -2.1 to -1.9, while the cop's ball begins
    // at 0.8.
    reach.setBox({glm::vec3(0.2f), {-2.0f, 0.0f, 0.0f}});  // a small box far to the other side
    scene.step(kThirtiethOfASecond);
    EXPECT_EQ(log(cop), (Lines{"enter:Zombie", "exit:Zombie"}));

    reach.setEnabled(false);
    // Set while the volume is off, this box covers x -0.5 to 1.5 and so includes the cop at 1.0.
    reach.setBox({glm::vec3(2.0f), {0.5f, 0.0f, 0.0f}});
    reach.setEnabled(true);
    reach.setLayer(1u << 3);
    // The cop now accepts only this one bit, the layer the zombie's volume was just moved to.
    cop.getComponent<Collider>()->setContactMask(1u << 3);
    scene.step(kThirtiethOfASecond);
    EXPECT_EQ(log(cop).back(), "enter:Zombie") << "the box set while off, and the new layers";
}

// Volumes for rays only stay out of the contact step; one that turns ray-only and back between
// two steps is one volume still, not two.
TEST_F(PhysicsTest, AVolumeTurnedRayOnlyAndBackBetweenStepsKeepsItsOnePairing) {
    SceneObject& zombie = actor("Zombie", {0.0f, 0.0f, 0.0f});
    SceneObject& cop = actor("Cop", {0.5f, 0.0f, 0.0f});
    Collider& reach = *cop.getComponent<Collider>();
    scene.step(kThirtiethOfASecond);
    // With no step between the two calls the contact must simply go on. An Exit with a new Enter,
    // or a second Enter, would mean that the volume had been taken out or entered twice.
    reach.setContactMask(0);
    reach.setContactMask(~0u);
    scene.step(kThirtiethOfASecond);
    EXPECT_EQ(log(zombie), (Lines{"enter:Cop", "stay:Cop"}));
    // This time a step runs while the mask is empty, so the contact really ends and later begins
    // anew.
    reach.setContactMask(0);
    scene.step(kThirtiethOfASecond);
    reach.setContactMask(~0u);
    scene.step(kThirtiethOfASecond);
    EXPECT_EQ(log(zombie), (Lines{"enter:Cop", "stay:Cop", "exit:Cop", "enter:Cop"}));
    // One pair, not two: coming back into the contact step leaves no double entry of the cop's
    // volume.
    EXPECT_EQ(scene.system<engine::Physics>().contactCount(), 1u);
}
