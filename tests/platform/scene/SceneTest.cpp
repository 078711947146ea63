/*
 * Checks the scene as a whole: the life of objects and components, their order of updates, parents
 * and placement, handles, game time, delayed calls, looks, random numbers and systems. Most tests
 * put small components on objects, move the scene on with step, and compare a journal or counters
 * with what the order of the frame demands. Creating and activating call hooks at once, whereas
 * start and update wait for a step, and a plain destroy takes effect at the end of one. Journals
 * are often cleared after setup so that only the later hooks are compared.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include <string>
#include <vector>

#include "platform/input/Input.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/Handle.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

using namespace engine;

namespace {

// Records every hook it receives into a shared journal.
struct Recorder : Component {
    explicit Recorder(std::vector<std::string>& sharedJournal, std::string ownLabel = "c")
        : journal(sharedJournal), label(std::move(ownLabel)) {}
    // The journal is held by reference and has to outlive the component. Each test declares it
    // before the scene, and locals are destroyed in reverse order, so the scene and its components
    // go first.
    std::vector<std::string>& journal;
    std::string label;
    void onCreate() override { journal.push_back(label + ":create"); }
    void onEnable() override { journal.push_back(label + ":enable"); }
    void onDisable() override { journal.push_back(label + ":disable"); }
    void start() override { journal.push_back(label + ":start"); }
    void update(float) override { journal.push_back(label + ":update"); }
    void onDestroy() override { journal.push_back(label + ":destroy"); }
};

}  // namespace

TEST(Scene, HooksRunInLifecycleOrder) {
    std::vector<std::string> journal;
    Scene scene;
    SceneObject& object = scene.createObject("zombie");
    object.addComponent<Recorder>(journal);
    scene.step(0.1f);
    scene.step(0.1f);
    object.setActive(false);
    scene.step(0.1f);  // inactive: no update
    object.setActive(true);
    // The object was just made active again, so it still gets a full update in the next step
    // before it is disabled and destroyed. Start does not come a second time: it belongs to the
    // first step of a component's life, not to each activation.
    scene.destroy(object);
    EXPECT_EQ(scene.objectCount(), 1u) << "destroy waits for the end of the frame";
    scene.step(0.1f);
    EXPECT_EQ(scene.objectCount(), 0u);
    const std::vector<std::string> expected{"c:create",  "c:enable", "c:start",  "c:update",  "c:update",
                                            "c:disable", "c:enable", "c:update", "c:disable", "c:destroy"};
    EXPECT_EQ(journal, expected);
}

TEST(Scene, InactiveObjectIsCreatedOnFirstActivation) {
    std::vector<std::string> journal;
    Scene scene;
    SceneObject& room = scene.createObject("room");
    // The order matters: the object is put to sleep before the component is added. On an active
    // object addComponent would call the create and enable hooks at once.
    room.setActive(false);
    room.addComponent<Recorder>(journal);
    scene.step(0.1f);
    EXPECT_TRUE(journal.empty());
    room.setActive(true);
    // No step follows the activation, so both hooks must have run inside setActive. Start is
    // missing because it waits for a step.
    EXPECT_EQ(journal, (std::vector<std::string>{"c:create", "c:enable"}));
}

TEST(Scene, DeactivatingAParentDisablesTheWholeTree) {
    std::vector<std::string> journal;
    Scene scene;
    SceneObject& building = scene.createObject("building");
    SceneObject& floor = scene.createObject("floor", &building);
    floor.addComponent<Recorder>(journal, "floor");
    // Drops the create and enable entries of the setup, leaving the two that the parent's switch
    // causes.
    journal.clear();
    building.setActive(false);
    // The floor's own switch is still on while its hierarchy reads inactive. Because the two are
    // kept apart, switching the building back on restores the floor without anyone having to
    // remember its state.
    EXPECT_FALSE(floor.activeInHierarchy());
    EXPECT_TRUE(floor.activeSelf());
    building.setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"floor:disable", "floor:enable"}));
}

TEST(Scene, UpdatesRunInCreationOrderAndNewComponentsWaitForTheNextFrame) {
    std::vector<std::string> journal;
    Scene scene;
    struct Spawner : Component {
        // Has no initial value, and update follows it without a check, so it is set right after
        // the component is added and before the first step.
        std::vector<std::string>* journal;
        bool spawned = false;
        void update(float) override {
            journal->push_back("spawner:update");
            if (!spawned) {
                spawned = true;
                // Adds to the scene's list of components while that list is being walked. The new
                // one is created and enabled inside the call, but its start and first update are
                // left to the next frame, even though its place lies after the spawner's.
                scene().createObject("late").addComponent<Recorder>(*journal, "late");
            }
        }
    };
    scene.createObject("a").addComponent<Recorder>(journal, "a");
    scene.createObject("s").addComponent<Spawner>().journal = &journal;
    journal.clear();
    scene.step(0.1f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a:start", "a:update", "spawner:update", "late:create", "late:enable"}));
    journal.clear();
    scene.step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:update", "spawner:update", "late:start", "late:update"}));
}

// A component without an update of its own (a shape) still starts, and leaving the update list
// after that disturbs neither the order of the others nor destroying it later.
TEST(Scene, ComponentsWithoutAnUpdateStartOnceAndKeepTheOthersInOrder) {
    std::vector<std::string> journal;
    Scene scene;
    struct Quiet : Component {
        std::vector<std::string>* journal;
        void start() override { journal->push_back("quiet:start"); }
    };
    scene.createObject("a").addComponent<Recorder>(journal, "a");
    SceneObject& quiet = scene.createObject("q");
    quiet.addComponent<Quiet>().journal = &journal;
    scene.createObject("b").addComponent<Recorder>(journal, "b");
    // Three frames, so that a component left in the list and started again would show up as more
    // than one entry.
    for (int frame = 0; frame < 3; ++frame) scene.step(0.1f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "quiet:start"), 1);
    // The destroy falls at the end of the first of the two steps below, while "c" joins before it.
    // The order a, b, c must therefore hold both with the quiet object still there and after it
    // has gone.
    scene.destroy(quiet);
    scene.createObject("c").addComponent<Recorder>(journal, "c");
    journal.clear();
    scene.step(0.1f);
    scene.step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:update", "b:update", "c:start", "c:update", "a:update", "b:update",
                                                 "c:update"}));
}

// A tall building's update list runs to hundreds of thousands of entries, most asleep, with
// holes closed now and then: what updates stays exactly the live components, in creation order.
TEST(Scene, AcrossALongListWithSleepersAndClosedHolesOnlyTheLiveUpdateInOrder) {
    std::vector<std::string> journal;
    Scene scene;
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 300; ++i) {
        objects.push_back(&scene.createObject("o"));
        objects.back()->addComponent<Recorder>(journal, std::to_string(i));
    }
    // Gets the first update, and the start that goes with it, out of the way while all 300 objects
    // are awake.
    scene.step(0.1f);
    for (int i = 0; i < 300; ++i) {
        if (i % 3 == 1) objects[i]->setActive(false);           // asleep
        // Destroys 2, 5 and so on up to 197, which is 66 objects. With 100 more asleep, 134 are
        // left to update: the 100 multiples of three and the 34 from 200 to 299 that were spared.
        if (i % 3 == 2 && i < 200) scene.destroy(*objects[i]);  // holes enough to close them
    }
    scene.step(0.1f);  // the destroys happen at its end
    // Runs one frame and gives back the labels in the order they updated. Other hooks write to the
    // same journal, hence the test on the ending; stoi reads the number and stops at the colon, so
    // "64:update" gives 64.
    const auto updated = [&] {
        journal.clear();
        scene.step(0.1f);
        std::vector<int> labels;
        for (const std::string& entry : journal)
            if (entry.ends_with(":update")) labels.push_back(std::stoi(entry));
        return labels;
    };
    std::vector<int> expected;
    for (int i = 0; i < 300; ++i)
        if (i % 3 == 0 || (i % 3 == 2 && i >= 200)) expected.push_back(i);
    EXPECT_EQ(updated(), expected);

    // 64 leaves a remainder of one when divided by three, so it was among those put to sleep and
    // not destroyed.
    objects[64]->setActive(true);  // a sleeper across a word of flags wakes again
    objects[0]->setActive(false);
    expected.erase(expected.begin());
    // A woken component takes up its place by creation and does not go to the end of the list: 64
    // belongs between 63 and 66, as 65 was destroyed.
    expected.insert(std::lower_bound(expected.begin(), expected.end(), 64), 64);
    EXPECT_EQ(updated(), expected);
}

TEST(Scene, HandlesReadEmptyOnceTheObjectIsDestroyedEvenWhenTheSlotIsReused) {
    std::vector<std::string> journal;
    Scene scene;
    SceneObject& first = scene.createObject("first");
    Recorder& recorder = first.addComponent<Recorder>(journal);
    ObjectHandle objectHandle(first);
    // Copied before the destroy, since the object cannot be asked for its id afterwards.
    const auto firstIndex = first.id().index;
    Handle<Recorder> componentHandle(recorder);
    EXPECT_EQ(componentHandle.get(), &recorder);
    scene.destroyImmediate(first);
    EXPECT_FALSE(objectHandle);
    EXPECT_FALSE(componentHandle);
    SceneObject& second = scene.createObject("second");  // takes the freed slot
    // Makes sure that the case being tested has really come about. With the same index in use
    // again, the index alone cannot tell the old object from the new one, so the handle must go by
    // something more.
    EXPECT_EQ(second.id().index, firstIndex);
    EXPECT_FALSE(objectHandle) << "a reused slot must not revive an old handle";
}

TEST(Scene, DestroyingAParentDestroysItsChildrenAndDelayedDestroyWaitsGameTime) {
    Scene scene;
    SceneObject& parent = scene.createObject("parent");
    ObjectHandle child(scene.createObject("child", &parent));
    // The delay is 0.25 s: the second step reaches 0.2 s and the child is still there, the third
    // reaches 0.3 s and it is gone. Only the parent was named, yet the object count falls to zero.
    scene.destroy(parent, 0.25f);
    scene.step(0.1f);
    scene.step(0.1f);
    EXPECT_TRUE(child);
    scene.step(0.1f);
    EXPECT_FALSE(child);
    EXPECT_EQ(scene.objectCount(), 0u);
}

TEST(Scene, WorldPlacementFollowsTheParent) {
    Scene scene;
    SceneObject& building = scene.createObject("building");
    building.setLocalPosition({10.0f, 0.0f, 0.0f});
    SceneObject& floor = scene.createObject("floor", &building);
    floor.setLocalPosition({0.0f, 2.5f, 0.0f});
    EXPECT_EQ(floor.position(), glm::vec3(10.0f, 2.5f, 0.0f));
    // Setting a world position works back to a local one. The building stands at x = 10 without
    // turning, so world zero becomes a local x of 0 - 10 = -10.
    floor.setPosition({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(floor.localPosition(), glm::vec3(-10.0f, 0.0f, 0.0f));
    // With true the world place is kept and the local one is worked out anew. Keeping the local
    // -10 instead would make the floor jump to x = -10 as soon as it lost its parent.
    floor.setParent(nullptr, true);
    EXPECT_EQ(floor.position(), glm::vec3(0.0f));
    floor.lookAt({5.0f, 0.0f, 0.0f});
    // Compared with a tolerance because the direction comes out of a rotation, which need not give
    // exact ones and zeros in floats.
    EXPECT_NEAR(floor.forward().x, 1.0f, 1e-5f);
    EXPECT_NEAR(floor.forward().z, 0.0f, 1e-5f);
}

TEST(Scene, MoveTowardsNeverOvershoots) {
    // A step of 1 covers part of the distance of 3; a step of 5 would pass the target and ends on
    // it. In the last case the distance is zero, where dividing by the length to get a direction
    // would give no usable numbers.
    EXPECT_EQ(moveTowards({0, 0, 0}, {3, 0, 0}, 1.0f), glm::vec3(1, 0, 0));
    EXPECT_EQ(moveTowards({0, 0, 0}, {3, 0, 0}, 5.0f), glm::vec3(3, 0, 0));
    EXPECT_EQ(moveTowards({1, 1, 1}, {1, 1, 1}, 1.0f), glm::vec3(1, 1, 1));
}

TEST(Scene, FindsComponentsOnParentsAndChildren) {
    std::vector<std::string> journal;
    Scene scene;
    SceneObject& root = scene.createObject("root");
    Recorder& onRoot = root.addComponent<Recorder>(journal);
    SceneObject& leaf = scene.createObject("leaf", &scene.createObject("mid", &root));
    // The search climbs past "mid", which carries no recorder. Searching the children begins at
    // the object itself, which is why the root finds its own; plain getComponent looks at the one
    // object and gives null.
    EXPECT_EQ(leaf.getComponentInParent<Recorder>(), &onRoot);
    EXPECT_EQ(root.getComponentInChildren<Recorder>(), &onRoot);
    EXPECT_EQ(leaf.getComponent<Recorder>(), nullptr);
    EXPECT_EQ(root.findDescendant("leaf"), &leaf);
    EXPECT_EQ(scene.findAnywhere("leaf"), &leaf);
}

TEST(Scene, DelayedCallsRunInGameTimeAndStopWhileTimeIsScaledToZero) {
    Scene scene;
    int calls = 0;
    // The first step brings the clock to 0.1 s, the second adds nothing at scale zero, and the
    // third reaches 0.2 s, past 0.15 s.
    scene.invoke(0.15f, [&] { ++calls; });
    scene.step(0.1f);
    scene.time().setTimeScale(0.0f);
    scene.step(0.1f);
    EXPECT_EQ(calls, 0);
    scene.time().setTimeScale(1.0f);
    scene.step(0.1f);
    EXPECT_EQ(calls, 1);
}

TEST(Scene, FrameTimeIsClampedThenScaled) {
    Scene scene;
    scene.time().setTimeScale(0.5f);
    // Five seconds are cut to the longest allowed frame first, and the scale then halves that
    // limit. Code that reads the unscaled time is thus protected from a long stall as well.
    scene.step(5.0f);
    EXPECT_FLOAT_EQ(scene.time().unscaledDeltaTime(), scene.time().maxDeltaTime());
    EXPECT_FLOAT_EQ(scene.time().deltaTime(), scene.time().maxDeltaTime() * 0.5f);
}

TEST(Scene, AChildThatReordersItsSiblingsWhileWakingSkipsNoneOfThem) {
    struct FrontMost : Component {
        // Runs while the canvas is going through its children to wake them. The list a, b, c turns
        // into b, c, a under that walk, and one that simply went on to the second place would find
        // "c" and never wake "b".
        void onEnable() override { object().setAsLastSibling(); }  // a popup bringing itself forward
    };
    std::vector<std::string> journal;
    Scene scene;
    SceneObject& canvas = scene.createObject("canvas");
    // Put to sleep before the children are added, so that they are all woken by the one setActive
    // below.
    canvas.setActive(false);
    scene.createObject("a", &canvas).addComponent<FrontMost>();
    scene.createObject("b", &canvas).addComponent<Recorder>(journal, "b");
    scene.createObject("c", &canvas).addComponent<Recorder>(journal, "c");
    canvas.setActive(true);
    for (SceneObject* child : canvas.children()) EXPECT_TRUE(child->activeInHierarchy()) << child->name();
    EXPECT_EQ(journal, (std::vector<std::string>{"b:create", "b:enable", "c:create", "c:enable"}));
}

TEST(Scene, AComponentsDelayedCallNeverReachesItOnceItsObjectIsGone) {
    Scene scene;
    SceneObject& text = scene.createObject("reward text");
    int hides = 0;
    struct Hider : Component {};
    // The call belongs to a component, which ties it to the life of that component's object. Both
    // calls fall due in the second step at 0.2 s, and by then the text has been gone since the end
    // of the first, so one hide is left.
    text.addComponent<Hider>().invoke(0.15f, [&] { ++hides; });
    scene.createObject("other").addComponent<Hider>().invoke(0.15f, [&] { ++hides; });
    scene.destroy(text);  // gone at the end of the first frame
    scene.step(0.1f);
    scene.step(0.1f);
    EXPECT_EQ(hides, 1);
}

// A component may stop its own updates for a while (an animator looping one clip) and take them
// up again; its activity is untouched, and going inactive or coming back does not resume them.
TEST(Scene, PausedUpdatesStayPausedThroughActivityAndResumeOnlyOnALiveComponent) {
    std::vector<std::string> journal;
    Scene scene;
    // Makes the two calls public here, so that the test and another component can use them on the
    // sleeper from outside.
    struct Sleeper : Recorder {
        using Component::pauseUpdates;
        using Component::resumeUpdates;
        using Recorder::Recorder;
    };
    SceneObject& object = scene.createObject("sleeper");
    Sleeper& sleeper = object.addComponent<Sleeper>(journal, "s");
    struct Waker : Component {
        Sleeper* sleeper = nullptr;
        bool wake = false;
        void update(float) override {
            if (wake) sleeper->resumeUpdates();
        }
    };
    // Made later than the sleeper, and so later in each frame as well. The last part of the test
    // depends on this order.
    Waker& waker = scene.createObject("waker").addComponent<Waker>();  // updated after the sleeper
    waker.sleeper = &sleeper;
    scene.step(0.1f);
    sleeper.pauseUpdates();
    journal.clear();
    scene.step(0.1f);
    EXPECT_TRUE(journal.empty());
    // A paused component still counts as passed once the frame is over, though no update of its
    // own was made.
    EXPECT_TRUE(scene.updatePassed(sleeper)) << "between frames every update has been passed";

    object.setActive(false);
    object.setActive(true);
    scene.step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"s:disable", "s:enable"})) << "still paused";

    object.setActive(false);
    journal.clear();
    // Lifts the pause while the object is asleep. That alone wakes nothing, but it is remembered:
    // the later activation brings the updates back with no second call.
    sleeper.resumeUpdates();
    scene.step(0.1f);
    EXPECT_TRUE(journal.empty()) << "resumed while inactive: nothing until it is live again";
    object.setActive(true);
    scene.step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"s:enable", "s:update"}));

    sleeper.pauseUpdates();
    // The waker's turn comes after the sleeper's place in the frame, so the first step shows
    // nothing and the second shows one update. The flag stays set, so resume is called again in
    // that second step on a component already running, which adds no extra update.
    waker.wake = true;  // resumed by a later component: its place was passed, so next frame
    journal.clear();
    scene.step(0.1f);
    EXPECT_TRUE(journal.empty());
    scene.step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"s:update"}));
}

// Whether a component's update of this frame has been made, as seen from each step of a frame.
TEST(Scene, UpdatePassedTellsWhereTheFrameIsForEachComponent) {
    // Two components watch each other from places before and after their own. They share one
    // position with their colliders, so both also get a contact in the same step, ahead of the
    // updates.
    Scene scene;
    struct Watcher : Component {
        const Component* watched = nullptr;
        std::vector<bool> seen;
        void update(float) override { seen.push_back(scene().updatePassed(*watched)); }
        void onTriggerEnter(Collider&) override { seen.push_back(scene().updatePassed(*watched)); }
    };
    SceneObject& first = scene.createObject("first");
    Watcher& early = first.addComponent<Watcher>();
    first.addComponent<Collider>(Collider::Sphere{1.0f});
    SceneObject& second = scene.createObject("second");
    Watcher& late = second.addComponent<Watcher>();
    second.addComponent<Collider>(Collider::Sphere{1.0f});
    early.watched = &late;
    late.watched = &early;
    std::vector<bool> seenByInput;  // what arrives in the frame's input step (a button's press)
    // The feeder is called from inside the step, so it sees the frame at its input part. It holds
    // references to locals of this test, which the scene must not call on after they are gone.
    scene.system<engine::Input>().setFrameFeeder([&](double) { seenByInput.push_back(scene.updatePassed(early)); });
    EXPECT_TRUE(scene.updatePassed(early)) << "between frames";
    scene.step(0.1f);
    // Input and the contact step come before every update; then each sees the other from its turn.
    EXPECT_EQ(seenByInput, (std::vector<bool>{false}));
    // The first entry comes from the contact, the second from the update. The early one runs while
    // the late one's turn is still to come, so both are false.
    EXPECT_EQ(early.seen, (std::vector<bool>{false, false}));
    // The contact again comes too soon for either update, but by the late one's own turn the early
    // one has been updated, hence true.
    EXPECT_EQ(late.seen, (std::vector<bool>{false, true}));
}

namespace {

// A look: its update only places what is drawn. It counts its updates and the time they saw.
struct Pose : Component {
    // Being a look can be declared in the constructor, before the component has a place in the
    // scene, or later through markNow. Both ways have to end in the same treatment.
    explicit Pose(bool markedAtOnce = true) {
        if (markedAtOnce) markAsLook();
    }
    void markNow() { markAsLook(); }
    int updates = 0;
    // Starts at a value that no frame time takes, so a zero found later must come from a real
    // update with no time passing.
    float lastDeltaTime = -1.0f;
    void update(float deltaTime) override {
        ++updates;
        lastDeltaTime = deltaTime;
    }
};

struct Counter : Component {
    int updates = 0;
    void update(float) override { ++updates; }
};

}  // namespace

// Across words of flags and after holes are closed, an undrawn frame updates every component but
// the looks, and the frame that is to be drawn poses every live look once, with no time passing.
TEST(Scene, UndrawnFramesSkipTheLooksAndUpdateLooksPosesTheLiveOnesOnce) {
    // Of the 200 components 100 are looks, half of them marked late; 30 counters sit on doomed
    // objects, at 2 to 118, and 70 counters stay. The kinds alternate, so each stretch of the list
    // holds some of several.
    Scene scene;
    std::vector<Pose*> looks;
    std::vector<Counter*> others;
    std::vector<SceneObject*> doomed;
    for (int i = 0; i < 200; ++i) {
        SceneObject& object = scene.createObject("o");
        if (i % 4 == 0) {
            looks.push_back(&object.addComponent<Pose>());
        } else if (i % 4 == 1) {
            looks.push_back(&object.addComponent<Pose>(false));
            looks.back()->markNow();  // a look made one after it was added
        } else if (i % 4 == 2 && i < 120) {
            doomed.push_back(&object);
            object.addComponent<Counter>();
        } else {
            others.push_back(&object.addComponent<Counter>());
        }
    }
    // These destroys wait for the end of the first step, which is why that step still reports 200
    // updates.
    for (SceneObject* object : doomed) scene.destroy(*object);
    scene.step(0.1f);  // drawn: everyone
    EXPECT_TRUE(scene.drawn());
    EXPECT_EQ(scene.updatesLastFrame(), 200u);

    scene.setDrawn(false);
    scene.step(0.1f);  // the holes close at the end of the update step
    scene.step(0.1f);
    // The looks are left out and the doomed are gone, which leaves the 70 counters. They have now
    // run in three steps, while each look has had the one update of the drawn frame.
    EXPECT_EQ(scene.updatesLastFrame(), others.size());
    for (const Pose* look : looks) EXPECT_EQ(look->updates, 1);
    for (const Counter* other : others) EXPECT_EQ(other->updates, 3);

    // The second look is one of those marked after they were added. It sleeps from here on, so it
    // must miss the posing below and keep its single update.
    looks[1]->object().setActive(false);
    // Called between steps, so it moves no clock: the looks catch up with where things now stand
    // and are given a delta of zero.
    scene.updateLooks();
    for (std::size_t i = 0; i < looks.size(); ++i) {
        EXPECT_EQ(looks[i]->updates, i == 1 ? 1 : 2) << i;
        if (i != 1) {
            EXPECT_EQ(looks[i]->lastDeltaTime, 0.0f) << i;
        }
    }
    scene.setDrawn(true);
    scene.step(0.1f);
    // One update from the first drawn step, one from updateLooks and one from this step; the two
    // undrawn steps gave none. The total of this step is 70 counters and 99 looks, as one look is
    // asleep.
    EXPECT_EQ(looks[0]->updates, 3);
    EXPECT_EQ(scene.updatesLastFrame(), others.size() + looks.size() - 1);
}

TEST(Scene, EachSceneDrawsFromItsOwnGeneratorUnlessItsOwnerHandsOneIn) {
    Scene first, second;
    first.random().setSeed(5);
    second.random().setSeed(5);
    for (int i = 0; i < 10; ++i) first.random().value();  // draws in one scene...
    // Stands for what a generator seeded with 5 gives first. The second scene has to match it,
    // although the first scene, with the same seed, has already drawn ten numbers.
    Random fresh(5);
    EXPECT_EQ(second.random().range(0, 1 << 30), fresh.range(0, 1 << 30)) << "...leave the other's alone";

    Random run(9);
    {
        // The scene draws from the generator it was handed and not from a copy, so the draw below
        // moves "run" itself on. The generator therefore has to outlive each scene that uses it.
        Scene session(run);
        session.random().value();
    }
    Scene next(run);
    Random expected(9);
    // Throws away one value to match the single draw of the session, so that both generators stand
    // at their second number.
    expected.value();
    EXPECT_EQ(next.random().range(0, 1 << 30), expected.range(0, 1 << 30))
        << "the next scene goes on where the last stopped";
}

namespace {

struct Made {
    explicit Made(Scene&) {}
    // Grows by one for each asking system that is constructed, so it tells how often that
    // happened.
    int count = 0;
};
// A system that asks for another as it is made: the scene's list of systems grows under it.
struct AskingSystem {
    // Runs while the scene is still in the middle of making this system. A reference or position
    // into the list, held by the scene across this constructor, could be stale once the other
    // system has been added.
    explicit AskingSystem(Scene& scene) { ++scene.system<Made>().count; }
};

}  // namespace

TEST(Scene, ASystemThatMakesAnotherAsItIsMadeIsMadeOnce) {
    Scene scene;
    AskingSystem& asking = scene.system<AskingSystem>();
    // Asking again must return the same object and construct nothing. A second construction would
    // also raise the count checked below to two.
    EXPECT_EQ(&scene.system<AskingSystem>(), &asking);
    EXPECT_EQ(scene.findSystem<AskingSystem>(), &asking);
    EXPECT_EQ(scene.system<Made>().count, 1);
}
