// The running-man chase and the lone event zombie, on the game's own scene, headless: the pack,
// the runs back and forth, the win, the loss, the reminder, the boss fight's interruption, the
// lone zombie's reward, and the two cases the chase has to settle for itself (a pack zombie that
// runs off the street, and one killed while the survivors are being brought back).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "actors/Zombie.hpp"
#include "core/EventsManager.hpp"
#include "core/GameManager.hpp"
#include "core/IBuilding.hpp"
#include "core/ILane.hpp"
#include "core/SceneContext.hpp"
#include "culling/CulledLook.hpp"
#include "events/EventZombie.hpp"
#include "events/IEventScreens.hpp"
#include "events/RunningMan.hpp"
#include "events/RunningManManager.hpp"
#include "platform/base/Log.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "support/RecordingAudio.hpp"
#include "support/UiFlowFixture.hpp"

using game::EventsManager;
using game::EventsType;
using game::IZombie;
using game::RunningManManager;
using game::SceneContext;

namespace {

/// The HUD's two screens of the chase, counted.
struct CountedScreens : game::IEventScreens {
    int wins = 0;
    int reminders = 0;
    void ShowEventPopUp(float) override { ++wins; }
    void ShowEventReminderPopUp() override { ++reminders; }
};

/// A floor that only earns: the lone zombie's reward is read from the floors' incomes.
struct EarningFloor : game::ILane {
    explicit EarningFloor(engine::SceneObject& object, float income) : object_(&object), income_(income) {}
    engine::SceneObject& SceneObject() const override { return *object_; }
    float DamagePerShot() const override { return 0.0f; }
    float RewardPerZombie() const override { return 0.0f; }
    float UpgradeCost() const override { return 0.0f; }
    float ZombieHP() const override { return 0.0f; }
    float LaneIncomePerSecond() const override { return income_; }
    engine::SceneObject& ZombieParent() override { return *object_; }
    int CurrentUpgradeLevel() const override { return 0; }
    void CurrentUpgradeLevel(int) override {}
    int Floor() const override { return 0; }
    void Floor(int) override {}
    void Init(const game::LaneDefinition&) override {}
    void AddZombie(IZombie&) override {}
    void LaneClicked() override {}
    void UpgradeLane() override {}

    engine::SceneObject* object_;
    float income_;
};

struct EarningBuilding : game::IBuilding {
    std::vector<game::ILane*> lanes;
    const std::vector<game::ILane*>& Lanes() const override { return lanes; }
    void StartGameField() override {}
    void GenerateLane() override {}
    void SetShown(bool) override {}
};

/// Puts `replacement` in the scene's place of T (whatever held it before is forgotten).
template <class T>
void Replace(engine::Scene& scene, T& replacement) {
    SceneContext& context = SceneContext::Of(scene);
    if (T* existing = context.Instance<T>()) context.Release(*existing);
    context.Claim<T>(replacement);
}

class RunningManManagerTest : public test::UiFlowFixture {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }

    void SetUp() override {
        // The game state's timers stay out of the way: each test starts what it looks at.
        settings = SettingsWith(
            R"({"RunningManEventDelay": 100000, "SoloZombieSpawnDelay": 100000, "ZombieAmbientSoundIntervals": 100000})");
        Open(Saved(0, 1));
        sounds = &test::RecordingBackend::Install(*scene);
        Replace<game::IEventScreens>(*scene, screens);
    }

    RunningManManager& Chase() const { return *RunningManManager::Instance(*scene); }
    /// The construction values of the chase (the scene's street sets a smaller pack).
    void UseDefaultPack() {
        Chase()._zombiesAmount = 6;
        Chase()._zombieHealth = 6;
    }
    std::vector<IZombie*> Pack() const { return Chase().Pack(); }
    static game::Zombie& AsZombie(IZombie* zombie) { return *zombie->SceneObject().getComponent<game::Zombie>(); }
    static bool Active(IZombie* zombie) { return zombie->SceneObject().activeInHierarchy(); }

    /// Plays until every zombie of the pack is on the street (and at least one frame).
    void PlayUntilPackIsOut() {
        scene->step(kFrame);
        for (int frame = 0; frame < 300; ++frame) {
            const auto pack = Pack();
            if (!pack.empty() && std::all_of(pack.begin(), pack.end(), Active)) return;
            scene->step(kFrame);
        }
        FAIL() << "the pack never came out";
    }
    /// Plays until the civilian of this run has reached its end (the next run, if any, starts
    /// in that frame).
    void PlayUntilRunEnds() {
        const engine::SceneObject* civilian = Chase().Civilian();
        const int run = Chase().Runs();
        int frame = 0;
        for (; frame < 60 * 10 && Chase().Civilian() == civilian && Chase().Runs() == run; ++frame) scene->step(kFrame);
        ASSERT_LT(frame, 60 * 10) << "the run never ended";
    }
    /// One sniper hit, as a tap with a ready sniper gives it; it lands in the next frame.
    void Hit(IZombie* zombie, int times = 1) {
        for (int i = 0; i < times; ++i) {
            zombie->ReceiveDamage(1.0f, 0.0f);
            scene->step(kFrame);
        }
    }
    /// Event zombies still under the chase's object (destroyed ones are gone at the end of
    /// their frame).
    int EventZombiesInScene() const {
        std::vector<game::EventZombie*> all;
        Chase().object().getComponentsInChildren(all);
        return static_cast<int>(std::count_if(
            all.begin(), all.end(), [](game::EventZombie* zombie) { return !zombie->object().destroyRequested(); }));
    }
    float X(const engine::SceneObject* object) const { return object->position().x; }

    CountedScreens screens;
    test::RecordingBackend* sounds = nullptr;
};

// --- the street's templates -------------------------------------------------------------------

TEST_F(RunningManManagerTest, TheStreetsTemplatesCarryWhatTheChaseNeeds) {
    ASSERT_GE(Chase()._runningMen.size(), 3u);
    ASSERT_GE(Chase()._eventZombies.size(), 2u);
    const engine::SceneObject* trigger = Chase().object().findChild("RunningManTrigger");
    ASSERT_NE(trigger, nullptr);
    const auto* marker = trigger->getComponent<engine::Collider>();
    ASSERT_NE(marker, nullptr);
    for (const auto& civilian : Chase()._runningMen) {
        SCOPED_TRACE(civilian.name());
        engine::SceneObject& root = civilian.instantiate(*scene).object();
        const auto* volume = root.getComponent<engine::Collider>();
        ASSERT_NE(volume, nullptr);
        EXPECT_TRUE((volume->contactMask() & marker->layer()) && (marker->contactMask() & volume->layer()))
            << "he meets the street's markers";
        EXPECT_NE(root.findChild("Figure")->getComponent<game::CulledLook>(), nullptr) << "a look, culled off screen";
        scene->destroy(root);
    }
    for (const auto& kind : Chase()._eventZombies) {
        SCOPED_TRACE(kind.name());
        game::EventZombie& zombie = kind.instantiate(*scene);
        engine::SceneObject& root = zombie.object();
        EXPECT_EQ(root.tag(), "Zombie");
        EXPECT_TRUE(static_cast<IZombie&>(zombie).EventZombie()) << "the sniper may hit it";
        const auto* volume = root.getComponent<engine::Collider>();
        ASSERT_NE(volume, nullptr);
        EXPECT_TRUE((volume->contactMask() & marker->layer()) && (marker->contactMask() & volume->layer()));
        EXPECT_NE(root.findChild("Figure")->getComponent<game::CulledLook>(), nullptr);
        // The death clip ends in OnDied, which takes the zombie away for good.
        zombie.Die();
        const engine::ObjectId id = root.id();
        Play(1.2f);
        EXPECT_FALSE(scene->isAlive(id));
    }
}

// --- the pack ----------------------------------------------------------------------------------

TEST_F(RunningManManagerTest, ADefaultPackTakesThirtySixHitsAndItsSurvivorsComeBackWhole) {
    UseDefaultPack();
    Chase().StartEvent();
    PlayUntilPackIsOut();
    ASSERT_EQ(Pack().size(), 6u);
    for (IZombie* zombie : Pack()) {
        EXPECT_EQ(AsZombie(zombie).Health(), 6.0f);
        EXPECT_EQ(zombie->Reward(), 0.0f) << "pack zombies pay nothing";
        EXPECT_TRUE(zombie->EventZombie()) << "the sniper may hit it";
    }
    for (IZombie* zombie : Pack()) Hit(zombie, 5);  // all left on 1 point
    PlayUntilRunEnds();
    EXPECT_EQ(screens.wins, 0);

    ASSERT_EQ(Chase().Runs(), 2);
    PlayUntilPackIsOut();
    ASSERT_EQ(Pack().size(), 6u);
    for (IZombie* zombie : Pack()) EXPECT_EQ(AsZombie(zombie).Health(), 6.0f) << "back at full health";

    const std::vector<IZombie*> pack = Pack();
    for (std::size_t i = 0; i + 1 < pack.size(); ++i) Hit(pack[i], 6);
    Hit(pack.back(), 5);  // 35 hits in this run
    ASSERT_EQ(Pack().size(), 1u);
    ASSERT_NE(Chase().Civilian(), nullptr);
    EXPECT_EQ(screens.wins, 0);

    Hit(pack.back());  // the 36th
    EXPECT_EQ(screens.wins, 1) << "the win popup";
    EXPECT_EQ(Chase().Civilian(), nullptr) << "the civilian leaves at once";
    EXPECT_TRUE(Pack().empty());
    Play(1.5f);  // the last death clip plays out
    EXPECT_EQ(sounds->Count("CivilianDeath"), 0);
    EXPECT_EQ(EventZombiesInScene(), 0) << "every pack zombie is gone";
    EXPECT_EQ(screens.wins, 1);
}

// A new pack is listed whole before its first zombie runs: killing the first ones while the
// others are still to come does not win the chase.
TEST_F(RunningManManagerTest, KillingTheFirstZombiesBeforeTheOthersComeWinsNothing) {
    Chase().StartEvent();
    for (int frame = 0; frame < 120 && (Pack().empty() || !Active(Pack().front())); ++frame) scene->step(kFrame);
    const std::vector<IZombie*> pack = Pack();
    ASSERT_EQ(pack.size(), static_cast<std::size_t>(Chase()._zombiesAmount));
    ASSERT_FALSE(Active(pack.back())) << "the last is still to come";
    pack.front()->ReceiveDamage(100.0f, 0.0f);
    scene->step(kFrame);
    EXPECT_EQ(screens.wins, 0);
    PlayUntilPackIsOut();
    EXPECT_EQ(Pack().size(), pack.size() - 1);
    EXPECT_NE(Chase().Civilian(), nullptr);
}

TEST_F(RunningManManagerTest, TheThirdRunWithZombiesLeftLosesTheCivilianAndRunsAlternate) {
    logged.clear();
    Chase().StartEvent();
    std::vector<engine::SceneObject*> starts;
    std::vector<std::string> civilians;
    for (int run = 1; run <= 3; ++run) {
        PlayUntilPackIsOut();
        ASSERT_EQ(Chase().Runs(), run);
        starts.push_back(Chase().Start());
        civilians.push_back(Chase().Civilian()->name());
        // Everybody runs from the start toward the finish.
        const float toward = X(Chase().Finish()) - X(Chase().Start());
        EXPECT_LT(std::abs(X(Chase().Civilian()) - X(Chase().Start())), std::abs(toward));
        EXPECT_GT(Chase().Civilian()->forward().x * toward, 0.0f);
        for (IZombie* zombie : Pack()) EXPECT_GT(zombie->SceneObject().forward().x * toward, 0.0f);
        EXPECT_EQ(sounds->Count("CivilianDeath"), 0);
        PlayUntilRunEnds();
    }
    EXPECT_NE(starts[0], starts[1]);
    EXPECT_EQ(starts[0], starts[2]);
    EXPECT_EQ(civilians[0], civilians[1]) << "one civilian for the whole chase";
    EXPECT_EQ(civilians[0], civilians[2]);
    const auto recent = logged.lines();
    EXPECT_EQ(std::count_if(recent.begin(), recent.end(),
                            [](const auto& line) { return line.text == "Regenerete running man"; }),
              1);

    EXPECT_EQ(sounds->Count("CivilianDeath"), 1);
    EXPECT_EQ(screens.wins, 0);
    EXPECT_TRUE(Pack().empty());
    Play(0.5f);
    EXPECT_EQ(sounds->Count("CivilianDeath"), 1) << "once";
    EXPECT_EQ(EventZombiesInScene(), 0);
    EXPECT_EQ(Chase().Runs(), 3) << "no fourth run";

    // A lone zombie after the chase goes the other way from its last run.
    Chase().SpawnSoloZombie();
    ASSERT_NE(Chase().SoloZombie(), nullptr);
    EXPECT_EQ(Chase().Start(), starts[1]);
    EXPECT_GT(Chase().SoloZombie()->forward().x * (X(Chase().Finish()) - X(Chase().Start())), 0.0f);
}

TEST_F(RunningManManagerTest, TheReminderAndTheHelpCallComeOnlyInTheFirstHalfOfARun) {
    Chase().StartEvent();
    PlayUntilPackIsOut();
    EXPECT_EQ(screens.reminders, 1) << "the civilian came into the view at the start of his run";
    EXPECT_EQ(sounds->Count("CivilianHelp"), 1);
    // In the second half of the run the same news is ignored.
    for (int frame = 0; frame < 600; ++frame) {
        const glm::vec3 at = Chase().Civilian()->position();
        if (glm::distance(at, Chase().Finish()->position()) < glm::distance(at, Chase().Start()->position())) break;
        scene->step(kFrame);
    }
    EventsManager::Of(*scene).Broadcast(EventsType::RunningManEntry);
    EXPECT_EQ(screens.reminders, 1);
    EXPECT_EQ(sounds->Count("CivilianHelp"), 1);
    PlayUntilRunEnds();
    PlayUntilPackIsOut();
    EXPECT_EQ(screens.reminders, 2) << "the next run comes into view too";
}

TEST_F(RunningManManagerTest, RoarsComeHalfToOneAndAHalfRoarDelaysApartWhileTheCivilianRuns) {
    Chase()._runsCap = 1;
    Chase().StartEvent();
    std::vector<double> roars;
    int heard = sounds->Count("ZombieAmbient");
    for (int frame = 0; frame < 600 && (frame < 2 || Chase().Civilian()); ++frame) {
        scene->step(kFrame);
        const int now = sounds->Count("ZombieAmbient");
        if (now > heard) roars.push_back(scene->time().time());
        heard = now;
    }
    ASSERT_GE(roars.size(), 2u);
    for (std::size_t i = 1; i < roars.size(); ++i) {
        EXPECT_GE(roars[i] - roars[i - 1], 0.5 - kFrame);
        EXPECT_LE(roars[i] - roars[i - 1], 1.5 + kFrame);
    }
    const int afterTheRun = sounds->Count("ZombieAmbient");
    Play(3.0f);
    EXPECT_EQ(sounds->Count("ZombieAmbient"), afterTheRun) << "no roars without a civilian";
}

// --- the boss fight ----------------------------------------------------------------------------

TEST_F(RunningManManagerTest, ABossFightInterruptsTheRunAndTheNextChaseReusesThePack) {
    Chase().StartEvent();
    PlayUntilPackIsOut();
    const std::vector<IZombie*> pack = Pack();
    Hit(pack.front());
    SceneContext::Of(*scene).isBossFight = true;
    Play(0.5f);
    EXPECT_EQ(Chase().Civilian(), nullptr);
    EXPECT_EQ(Pack(), pack) << "the pack stays listed";
    for (IZombie* zombie : pack) EXPECT_FALSE(Active(zombie));
    Chase().StartEvent();  // the game state starts none during a fight; nor would this
    Play(1.0f);
    EXPECT_EQ(Chase().Civilian(), nullptr);

    SceneContext::Of(*scene).isBossFight = false;
    Chase().StartEvent();
    PlayUntilPackIsOut();
    EXPECT_EQ(Pack(), pack) << "the same zombies, none new";
    EXPECT_EQ(EventZombiesInScene(), static_cast<int>(pack.size()));
    EXPECT_EQ(Chase().Runs(), 1);
    for (IZombie* zombie : pack) EXPECT_EQ(AsZombie(zombie).Health(), static_cast<float>(Chase()._zombieHealth));
}

// --- the lone zombie ---------------------------------------------------------------------------

TEST_F(RunningManManagerTest, TheLoneZombieIsWorthFiveSecondsOfTheBestFloorsIncome) {
    EarningBuilding building;
    std::vector<std::unique_ptr<EarningFloor>> floors;
    for (float income : {10.0f, 25.0f, 40.0f}) {
        floors.push_back(std::make_unique<EarningFloor>(Chase().object(), income));
        building.lanes.push_back(floors.back().get());
    }
    game::IBuilding* real = SceneContext::Of(*scene).Instance<game::IBuilding>();
    Replace<game::IBuilding>(*scene, building);
    std::vector<float> rewards;
    for (int i = 0; i < 40; ++i) {
        Chase().SpawnSoloZombie();
        ASSERT_NE(Chase().SoloZombie(), nullptr);
        rewards.push_back(Chase().SoloZombie()->getComponent<game::Zombie>()->Reward());
        Chase().StartEvent();  // takes the lone zombie away
        Chase().EndEvent();
        scene->step(kFrame);
    }
    Replace<game::IBuilding>(*scene, *real);
    for (float reward : rewards) {
        EXPECT_GE(reward, 200.0f * 0.8f - 1e-3f);
        EXPECT_LE(reward, 200.0f * 1.2f + 1e-3f);
    }
    EXPECT_GT(*std::max_element(rewards.begin(), rewards.end()) - *std::min_element(rewards.begin(), rewards.end()),
              10.0f)
        << "each one draws its own share";
}

TEST_F(RunningManManagerTest, ALoneZombieSnipedByTapsPaysItsRewardAndOneLeftAloneRunsOffTheStreet) {
    Chase().SpawnSoloZombie();
    // The floors stop earning meanwhile, so that the money counts this zombie alone.
    SceneContext::Of(*scene).Instance<game::IBuilding>()->SetShown(false);
    engine::SceneObject* lone = Chase().SoloZombie();
    ASSERT_NE(lone, nullptr);
    const float reward = lone->getComponent<game::Zombie>()->Reward();
    EXPECT_GT(reward, 0.0f);
    // Into the view, then tapped whenever the sniper is ready.
    for (int frame = 0; frame < 120 && std::abs(X(lone)) > 3.5f; ++frame) scene->step(kFrame);
    const float before = game::GameManager::Instance(*scene)->Money();
    for (int shot = 0; shot < 20 && Chase().SoloZombie(); ++shot) {
        Tap(ScreenOf(*lone, {0.0f, 0.9f}));
        Play(0.85f);  // the reload
    }
    EXPECT_EQ(Chase().SoloZombie(), nullptr) << "shot dead";
    EXPECT_NEAR(game::GameManager::Instance(*scene)->Money() - before, reward, 1.0f);

    Chase().SpawnSoloZombie();
    ASSERT_NE(Chase().SoloZombie(), nullptr);
    Play(6.0f);  // across the street and into the far "Destructor"
    EXPECT_EQ(Chase().SoloZombie(), nullptr);
    EXPECT_EQ(EventZombiesInScene(), 0);
}

TEST_F(RunningManManagerTest, NoLoneZombieComesWhileACivilianRunsOrAnotherLoneZombieWalks) {
    Chase().SpawnSoloZombie();
    engine::SceneObject* first = Chase().SoloZombie();
    ASSERT_NE(first, nullptr);
    engine::SceneObject* start = Chase().Start();
    Chase().SpawnSoloZombie();
    EXPECT_EQ(Chase().SoloZombie(), first);
    EXPECT_EQ(Chase().Start(), start) << "not even the ends turn";
    EXPECT_EQ(EventZombiesInScene(), 1);

    Chase().StartEvent();  // takes the lone zombie away
    scene->step(kFrame);
    EXPECT_EQ(Chase().SoloZombie(), nullptr);
    PlayUntilPackIsOut();
    start = Chase().Start();
    Chase().SpawnSoloZombie();
    EXPECT_EQ(Chase().SoloZombie(), nullptr);
    EXPECT_EQ(Chase().Start(), start);
}

// --- the two cases the chase settles for itself -----------------------------------------------

// A pack zombie that reaches a "Destructor" volume would otherwise stay listed after its object
// is gone: it leaves the pack; the chase goes on with the others, and ends, neither won nor lost,
// when none is left.
TEST_F(RunningManManagerTest, APackZombieThatRunsOffTheStreetLeavesThePackAndTheLastOneEndsTheChaseQuietly) {
    Chase().StartEvent();
    PlayUntilPackIsOut();
    const engine::SceneObject* destructor = Chase().object().findChild("Destructor");
    ASSERT_NE(destructor, nullptr);
    const std::vector<IZombie*> pack = Pack();
    ASSERT_GE(pack.size(), 2u);
    pack.front()->SceneObject().setPosition(destructor->position());
    scene->step(kFrame);
    scene->step(kFrame);
    EXPECT_EQ(Pack().size(), pack.size() - 1);
    EXPECT_NE(Chase().Civilian(), nullptr) << "the chase goes on";

    for (IZombie* zombie : Pack()) zombie->SceneObject().setPosition(destructor->position());
    scene->step(kFrame);
    scene->step(kFrame);
    EXPECT_TRUE(Pack().empty());
    EXPECT_EQ(Chase().Civilian(), nullptr) << "nobody left to chase him";
    EXPECT_EQ(screens.wins, 0);
    EXPECT_EQ(sounds->Count("CivilianDeath"), 0);
    EXPECT_EQ(EventZombiesInScene(), 0);

    Chase().StartEvent();
    PlayUntilPackIsOut();
    EXPECT_EQ(Pack().size(), static_cast<std::size_t>(Chase()._zombiesAmount)) << "the next chase has a new pack";
}

// The survivors come back in list order; one killed meanwhile shrinks the list, and each of the
// others must still come back, once.
TEST_F(RunningManManagerTest, APackZombieKilledWhileTheSurvivorsComeBackSkipsNobody) {
    UseDefaultPack();
    Chase().StartEvent();
    PlayUntilPackIsOut();
    PlayUntilRunEnds();
    const std::vector<IZombie*> survivors = Pack();
    ASSERT_EQ(survivors.size(), 6u);
    for (int frame = 0; frame < 120 && !Active(survivors[1]); ++frame) scene->step(kFrame);
    ASSERT_TRUE(Active(survivors[1]));
    ASSERT_FALSE(Active(survivors[2]));
    survivors[0]->ReceiveDamage(100.0f, 0.0f);
    survivors[1]->ReceiveDamage(100.0f, 0.0f);

    // Each survivor, once placed at the start, only ever gets farther from it.
    const glm::vec3 start = Chase().Start()->position();
    std::vector<float> farthest(survivors.size(), -1.0f);
    for (int frame = 0; frame < 90; ++frame) {
        scene->step(kFrame);
        for (std::size_t i = 2; i < survivors.size(); ++i) {
            if (!Active(survivors[i])) continue;
            const float away = std::abs(survivors[i]->SceneObject().position().x - start.x);
            EXPECT_GE(away, farthest[i] - 1e-4f) << "survivor " << i << " was brought back twice";
            farthest[i] = away;
        }
    }
    EXPECT_EQ(Pack().size(), 4u);
    for (std::size_t i = 2; i < survivors.size(); ++i) EXPECT_TRUE(Active(survivors[i])) << "survivor " << i;
}

}  // namespace
