// One frame runs its steps in a fixed order; the game's timing rules (a hit that lands when
// the bullet arrives, a zombie that stops on contact) lean on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/Tweens.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

using namespace engine;

namespace {

// Writes down in which part of the frame each of its callbacks was reached. The journal pointer
// starts null and is followed without a check, so a test has to set it before the first step.
struct Probe : Component {
    std::vector<std::string>* journal = nullptr;
    void update(float) override {
        // The touch is read from inside the update, so the longer label can only appear if the
        // frame has taken in its input before the updates begin.
        journal->push_back(scene().system<engine::Input>().touchCount() > 0 ? "update (touch seen)" : "update");
    }
    void onTriggerEnter(Collider&) override { journal->push_back("contact"); }
    Routine routine() {
        // The wait keeps the entry out of startRoutine, which runs the body at once up to here.
        // The entry is then made from inside the step, where its place among the others can be
        // seen.
        co_await NextFrame{};
        journal->push_back("routine");
    }
};

}  // namespace

TEST(FrameOrder, InputContactsUpdatesRoutinesAnimationsThenDelayedCallsAndDestroys) {
    Scene scene;
    std::vector<std::string> journal;
    SceneObject& a = scene.createObject("a");
    a.addComponent<Collider>(Collider::Sphere{1.0f});
    Probe& probe = a.addComponent<Probe>();
    probe.journal = &journal;
    scene.createObject("b").addComponent<Collider>(Collider::Sphere{1.0f});
    probe.startRoutine(probe.routine());
    SceneObject& doomed = scene.createObject("doomed");
    // A tween of zero length still has to wait for the animation part of the step to complete. Its
    // callback reaches through the reference to the doomed object, which holds only as long as
    // destroys come after animations.
    scene.system<engine::Tweens>().moveLocalY(scene.createObject("label"), 1.0f, 0.0f).onComplete([&] {
        journal.push_back("animation");
        journal.push_back(doomed.scene().isAlive(doomed.id()) ? "doomed alive" : "doomed gone");
    });
    scene.invoke(0.0f, [&] { journal.push_back("delayed call"); });
    // The id is copied out now because the reference no longer names a live object after the step,
    // while an id can still be asked about.
    const ObjectId doomedId = doomed.id();
    // Asked for before the step begins, yet the object has to last through it: the journal expects
    // "doomed alive" from the animation callback, and the id reads dead once the step returns.
    scene.destroy(doomed);
    scene.system<engine::Input>().feedTouchDown(0, {10.0f, 10.0f});

    scene.step(0.1f);

    EXPECT_EQ(journal, (std::vector<std::string>{"contact", "update (touch seen)", "routine", "animation",
                                                 "doomed alive", "delayed call"}));
    EXPECT_FALSE(scene.isAlive(doomedId)) << "destroys come last";
}

TEST(FrameOrder, ApplicationNoticesReachEveryLiveComponent) {
    struct Listener : Component {
        std::vector<std::string> heard;
        void onApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
        void onApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
        void onApplicationQuit() override { heard.push_back("quit"); }
    };
    Scene scene;
    Listener& live = scene.createObject("live").addComponent<Listener>();
    SceneObject& sleeping = scene.createObject("sleeping");
    Listener& inactive = sleeping.addComponent<Listener>();
    // The component is added while its object is still active and put to sleep afterwards, so its
    // empty list shows that the notices go by activity at the time they are sent.
    sleeping.setActive(false);
    scene.notifyApplicationFocus(false);
    scene.notifyApplicationPause(true);
    scene.notifyApplicationPause(false);
    scene.notifyApplicationQuit();
    EXPECT_EQ(live.heard, (std::vector<std::string>{"blur", "pause", "resume", "quit"}));
    EXPECT_TRUE(inactive.heard.empty());
}

TEST(FrameOrder, AStepTakesItsStageWhenItsSystemIsMadeAndStepsOfAStageKeepTheirOrder) {
    Scene scene;
    std::vector<std::string> journal;
    Probe& probe = scene.createObject("a").addComponent<Probe>();
    probe.journal = &journal;
    // The stages are registered out of order on purpose: animations first, then input, then
    // contacts. The expected journal follows the stages instead, with the probe's own update
    // between contacts and animations.
    scene.runEachFrame(FrameStage::Animations, [&](float) { journal.push_back("animations"); });
    // Each run of this step registers one more late step, so a second frame would add to the
    // journal again. The test makes a single step for that reason.
    scene.runEachFrame(FrameStage::Input, [&](float) {
        journal.push_back("input");
        // Made during its own stage: its step runs in this frame, after this one.
        scene.runEachFrame(FrameStage::Input, [&](float) { journal.push_back("input, made late"); });
    });
    scene.runEachFrame(FrameStage::Contacts, [&](float) { journal.push_back("contacts"); });

    scene.step(0.1f);

    EXPECT_EQ(journal, (std::vector<std::string>{"input", "input, made late", "contacts", "update", "animations"}));
}
