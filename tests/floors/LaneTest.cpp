/*
 * Plays single floors of the building through taps, shots, deaths, upgrades and lessons, mostly
 * over simulated frames. A tap or the floor's own timer makes the cop fire; the bullet lands
 * later, a death is announced on the event bus, and the floor then brings in a replacement. Shared
 * state sits in the scene context (boss fight, ad and training flags, and the claimed services),
 * so tests set these before the step that should notice them. Most tests start from a quiet floor,
 * where a shot happens only when asked for.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/AdManager.hpp"
#include "core/EventsManager.hpp"
#include "core/SceneContext.hpp"
#include "core/TrainingSteps.hpp"
#include "floors/ILaneUpgradeOpener.hpp"
#include "platform/drawing/WorldText.hpp"
#include "support/FloorFixture.hpp"
#include "tutorial/TrainingManager.hpp"
#include "ui/UIManager.hpp"

using game::EventsManager;
using game::EventsType;
using game::GameManager;
using game::ICop;
using game::IZombie;
using game::Lane;
using game::TrainingSteps;

namespace {

class LaneTest : public test::FloorFixture {
protected:
    // A floor whose cop never fires on his own and whose four zombies are all in by the third frame.
    Lane& QuietFloor(nlohmann::json changes = {}) {
        // A delay of 1000 seconds keeps the cop's timer out of short tests. These two settings are
        // written last and override the caller's values for the same keys.
        changes["CopAttackDelay"] = 1000;
        changes["ZombiesSpawnDelay"] = 0;
        Build(SettingsWith(changes));
        Lane& floor = AddFloor();
        // One zombie comes in when spawning starts and one more on each of the three frames, which
        // makes four.
        Step(3);
        return floor;
    }

    int FlyingBullets() const {
        // Spent bullets stay among the children but are switched off, so only active ones count as
        // flying.
        const auto& all = bullets->object().children();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [](auto* b) { return b->activeSelf(); }));
    }

    bool IsStepDone(TrainingSteps step) const { return gameManager->IsTrainingStepDone(static_cast<int>(step)); }
};

TEST_F(LaneTest, OneKillFromTheShotToTheReplacementInTheSameFrame) {
    Lane& floor = QuietFloor();
    ASSERT_EQ(floor.Zombies().size(), 4u);
    test::BusRecorder bus{scene};
    // The pointer outlives the zombie's place in the floor's list, because a dead zombie is pooled
    // and not destroyed.
    IZombie* first = floor.Zombies().front();
    game::Zombie& target = AsZombie(first);

    floor.LaneClicked();
    // The shot is announced within the tap itself, before any frame passes.
    EXPECT_EQ(bus.copShots, std::vector<ICop*>{floor._cop});
    EXPECT_EQ(FlyingBullets(), 1);
    EXPECT_FLOAT_EQ(target.Health(), 10.0f) << "the hit lands when the bullet arrives";
    Run(settings->BulletLifetime());
    // One hit of 5 takes the health from 10 to 5, so the second tap is the one that kills.
    EXPECT_FLOAT_EQ(target.Health(), 5.0f);
    Step();  // the bullet's own countdown, summed frame by frame, may end a frame later
    EXPECT_EQ(FlyingBullets(), 0);

    floor.LaneClicked();
    ASSERT_TRUE(RunUntil([&] { return !bus.zombiesDied.empty(); }, 1.0f));
    EXPECT_EQ(bus.zombiesDied, std::vector<IZombie*>{first});
    EXPECT_EQ(floor.Zombies().size(), 4u) << "the replacement comes in the frame of the death";
    // The dead zombie leaves the list at once, though its body is still playing the death clip. A
    // size of 4 alone would not show that it had been exchanged for another.
    EXPECT_EQ(std::count(floor.Zombies().begin(), floor.Zombies().end(), first), 0);
    EXPECT_EQ(FlyingBullets(), 0);

    Run(kDeathClipSeconds + 0.1f);
    // Only after the clip has run out is the body hidden and returned to the pool.
    EXPECT_FALSE(first->SceneObject().activeSelf());
    EXPECT_EQ(spawner->PooledCount(first->Type()), 1u);
    // Neither the end of the clip nor the pooling may announce the death again.
    EXPECT_EQ(bus.zombiesDied.size(), 1u);
    EXPECT_EQ(floor.Zombies().size(), 4u);
}

TEST_F(LaneTest, AShotAndADeathConcernOnlyTheFloorTheyHappenOn) {
    Lane& ground = QuietFloor();
    Lane& upstairs = AddFloor();
    Step(3);
    // Copies of both lists, not references, so that they still show the earlier zombies after the
    // floors have changed.
    const std::vector<IZombie*> groundBefore = ground.Zombies();
    const std::vector<IZombie*> upstairsBefore = upstairs.Zombies();
    ASSERT_EQ(upstairsBefore.size(), 4u);

    ground.LaneClicked();
    EXPECT_EQ(FlyingBullets(), 1);
    Run(settings->BulletLifetime());
    EXPECT_FLOAT_EQ(AsZombie(groundBefore.front()).Health(), 5.0f);
    // The bullet passes through one event bus shared by both floors, so the upper floor must keep
    // full health.
    for (IZombie* zombie : upstairsBefore) EXPECT_FLOAT_EQ(AsZombie(zombie).Health(), upstairs.ZombieHP());

    AsZombie(upstairsBefore[1]).ReceiveDamage(100.0f, 0.0f);
    Step();
    // The same zombies in the same order: a death upstairs must not cause a spawn downstairs.
    EXPECT_EQ(ground.Zombies(), groundBefore);
    ASSERT_EQ(upstairs.Zombies().size(), 4u);
    EXPECT_EQ(std::count(upstairs.Zombies().begin(), upstairs.Zombies().end(), upstairsBefore[1]), 0);

    // Hidden for a boss fight and shown again, each floor hears the deaths of its new zombies.
    game::SceneContext::Of(scene).isBossFight = true;
    // The boss fight flag is set before the building is hidden and cleared before it is shown, so
    // the floors find the right mode when they are switched.
    generator->object().setActive(false);
    Step();
    game::SceneContext::Of(scene).isBossFight = false;
    generator->object().setActive(true);
    Step(3);
    ASSERT_EQ(ground.Zombies().size(), 4u);
    // Taken after the return, since hiding the building dropped the zombies held in the earlier
    // lists.
    IZombie* fresh = ground.Zombies().front();
    AsZombie(fresh).ReceiveDamage(100.0f, 0.0f);
    Step();
    EXPECT_EQ(ground.Zombies().size(), 4u);
    EXPECT_EQ(std::count(ground.Zombies().begin(), ground.Zombies().end(), fresh), 0);
    EXPECT_EQ(upstairs.Zombies().size(), 4u);
}

TEST_F(LaneTest, KeepsItsZombieAmountWalkingWhileItsCopKillsThem) {
    Build();  // the real balance: a shot a second, two shots a zombie
    Lane& floor = AddFloor();
    test::BusRecorder bus{scene};
    Run(20.0f);
    // Twenty shots at two per zombie give about ten kills at best. Asking for five leaves room for
    // the late first shot and the first spawns.
    EXPECT_GE(bus.zombiesDied.size(), 5u);
    EXPECT_EQ(floor.Zombies().size(), static_cast<std::size_t>(settings->ZombiesAmount()));
}

TEST_F(LaneTest, TheCopFiresEveryAttackDelayAfterAStaggeredFirstShot) {
    // Health of a billion keeps the zombies alive, so no death or replacement disturbs the rhythm.
    Build(SettingsWith({{"ZombiesSpawnDelay", 0}, {"ZombiesHP", 1e9}}));
    AddFloor();
    test::BusRecorder bus{scene};
    ASSERT_TRUE(RunUntil([&] { return !bus.copShots.empty(); }, 2.5f + kFrame))
        << "the first shot comes at most an interval and a half late";
    Run(10.0f);
    // Sixty frames of 1/60 s may sum to a hair under a second, so an interval may take a frame more.
    EXPECT_GE(bus.copShots.size(), 10u);
    // The recorder already holds the first shot, so ten further seconds bring the count to 11, or
    // 10 if the last interval ends a frame late.
    EXPECT_LE(bus.copShots.size(), 11u);
}

TEST_F(LaneTest, TheShotTimerRunsOnWithoutZombiesAndFiresNothing) {
    Build(SettingsWith({{"ZombiesAmount", 0}}));
    Lane& floor = AddFloor();
    test::BusRecorder bus{scene};
    Run(3.0f);
    EXPECT_TRUE(bus.copShots.empty());

    // Had the timer kept counting past its interval, the shot would come in the very next frame.
    spawner->Spawn(floor);
    int frames = 0;
    // The comma counts a frame on each check and then returns whether a shot has been heard.
    ASSERT_TRUE(RunUntil([&] { return ++frames, !bus.copShots.empty(); }, floor.CopAttackDelay() + kFrame));
    EXPECT_GT(frames, 1);
}

TEST_F(LaneTest, NothingFiresBehindAnAdOrBeforeTheWelcomeIsOver) {
    Build(SettingsWith({{"CopAttackDelay", 0.5}}));
    AddFloor();
    test::BusRecorder bus{scene};
    // One row per obstacle. In each of them the other two conditions allow firing, so silence can
    // be put down to that obstacle alone.
    struct Phase {
        const char* what;
        bool adPlaying;
        bool welcomeOver;
        bool gameStateExists;
    };
    for (const Phase phase : {Phase{"an ad plays", true, true, true}, Phase{"welcome still up", false, false, true},
                              Phase{"no game state", false, true, false}}) {
        SCOPED_TRACE(phase.what);
        game::SceneContext::Of(scene).IsAdPlaying = phase.adPlaying;
        gameManager->SetWelcomeOver(phase.welcomeOver);
        if (phase.gameStateExists) {
            game::SceneContext::Of(scene).Claim(*gameManager);
        } else {
            // Releasing the game manager leaves the scene without a game state, although the
            // object itself lives on.
            game::SceneContext::Of(scene).Release(*gameManager);
        }
        // Two seconds hold four attack intervals of 0.5, enough for a shot to show if the timer
        // were not held back.
        Run(2.0f);
        EXPECT_TRUE(bus.copShots.empty());
    }
    // With the three obstacles removed the same floor does fire, which proves that the silence
    // above came from them.
    game::SceneContext::Of(scene).IsAdPlaying = false;
    gameManager->SetWelcomeOver(true);
    game::SceneContext::Of(scene).Claim(*gameManager);
    Run(2.0f);
    EXPECT_FALSE(bus.copShots.empty());
}

TEST_F(LaneTest, ATapFiresAndTeachesTheTapExceptDuringABossFight) {
    Lane& floor = QuietFloor();
    test::BusRecorder bus{scene};

    game::SceneContext::Of(scene).isBossFight = true;
    floor.LaneClicked();
    // During a boss fight the tap must neither fire nor count as the lesson learnt.
    EXPECT_TRUE(bus.copShots.empty());
    EXPECT_FALSE(IsStepDone(TrainingSteps::TapToShoot));

    game::SceneContext::Of(scene).isBossFight = false;
    floor.LaneClicked();
    EXPECT_EQ(bus.copShots.size(), 1u);
    EXPECT_TRUE(IsStepDone(TrainingSteps::TapToShoot));
}

TEST_F(LaneTest, TheCopTurnsToTheFirstZombieBeforeHeFires) {
    Lane& floor = QuietFloor();
    engine::SceneObject& cop = floor._cop->object();
    const glm::vec3 zombie = floor.Zombies().front()->SceneObject().position();
    floor.LaneClicked();
    // The turn takes time, so it is given a tenth of a second and one frame more to finish.
    Run(0.1f + kFrame);
    const glm::vec3 toZombie = glm::normalize(zombie - cop.position());
    // A dot product above 0.999 means the cop faces within about 2.6 degrees of the zombie's
    // position at the tap.
    EXPECT_GT(glm::dot(cop.forward(), toZombie), 0.999f);
}

TEST_F(LaneTest, ThePlatesShowWhetherTheNextUpgradeIsAffordable) {
    Lane& floor = QuietFloor();
    ASSERT_FLOAT_EQ(floor.UpgradeCost(), 50.0f);
    struct Case {
        float money;
        bool affordable;
    };
    // The price itself, 50, is enough, while 49.99 is not. The last row drops from a million to 49
    // to show that the plates also switch back.
    for (const Case c :
         {Case{0.0f, false}, Case{49.99f, false}, Case{50.0f, true}, Case{1e6f, true}, Case{49.0f, false}}) {
        SCOPED_TRACE(testing::Message() << "money " << c.money);
        SetMoney(c.money);
        Step();
        EXPECT_EQ(floor._parts.upgradeAvailable->activeSelf(), c.affordable);
        EXPECT_EQ(floor._parts.upgradeNonavailable->activeSelf(), !c.affordable);
    }
}

TEST_F(LaneTest, UpgradeLaneGrowsEveryValueByItsPerUpgradeFactor) {
    Lane& floor = QuietFloor({{"ZombiesHPGrowthLevel", 1.1},
                              {"ZombiesRewardGrowthLevel", 1.1},
                              {"CopDamageGrowthLevel", 1.1},
                              {"CopAttackDelayGrowthLevel", 1.1},
                              {"UpgradeCostGrowthLevel", 1.1}});
    Step();
    // The shown rank is the upgrade level plus one, so a new floor at level 0 reads Rank 1.
    EXPECT_EQ(floor._parts.rankText->text, "Rank 1");
    // Picked before the upgrade, to compare a zombie already on the floor with one spawned
    // afterwards.
    IZombie* walking = floor.Zombies().front();
    const float spawnDelay = floor.ZombieSpawnDelay();

    floor.UpgradeLane();
    Step();
    EXPECT_EQ(floor.CurrentUpgradeLevel(), 1);
    EXPECT_EQ(floor._parts.rankText->text, "Rank 2");
    // Each value is its base times 1.1: health 10 to 11, reward 4 to 4.4, damage 5 to 5.5, delay
    // 1000 to 1100, cost 50 to 55. The spawn delay has no such factor and stays.
    EXPECT_FLOAT_EQ(floor.ZombieHP(), 11.0f);
    EXPECT_FLOAT_EQ(floor.RewardPerZombie(), 4.4f);
    EXPECT_FLOAT_EQ(floor.DamagePerShot(), 5.5f);
    EXPECT_FLOAT_EQ(floor.CopAttackDelay(), 1100.0f);
    EXPECT_FLOAT_EQ(floor.UpgradeCost(), 55.0f);
    EXPECT_FLOAT_EQ(floor.ZombieSpawnDelay(), spawnDelay);

    EXPECT_FLOAT_EQ(AsZombie(walking).Health(), 10.0f) << "zombies already walking keep their health";
    spawner->Spawn(floor);
    // New zombies join at the end of the list, so the last one is the one just spawned.
    EXPECT_FLOAT_EQ(AsZombie(floor.Zombies().back()).Health(), 11.0f);
}

TEST_F(LaneTest, IncomePerSecondMultipliesByTheAttackDelayAndIgnoresDoubleDamage) {
    struct Case {
        float damage, attackDelay, hp, reward, income;
    };
    // In these rows health is twice the damage, and the figures come to reward * delay / 8: 4 * 1
    // / 8 = 0.5, 4 * 2 / 8 = 1 and 10 * 0.5 / 8 = 0.625.
    for (const Case c : {Case{5, 1, 10, 4, 0.5f}, Case{5, 2, 10, 4, 1.0f}, Case{8, 0.5f, 16, 10, 0.625f}}) {
        SCOPED_TRACE(testing::Message() << "damage " << c.damage << ", delay " << c.attackDelay);
        // Made without the generator, so the definition passed to Init is the sole source of the
        // floor's values.
        Lane& floor = scene.createObject("Floor").addComponent<Lane>();
        floor.Init(game::LaneDefinition{.name = "Floor",
                                        .rewardPerZombie = c.reward,
                                        .damagePerShot = c.damage,
                                        .zombieHP = c.hp,
                                        .shotDelay = c.attackDelay,
                                        .upgradeCost = 50.0f});
        EXPECT_FLOAT_EQ(floor.LaneIncomePerSecond(), c.income);
        // Calls the handler directly instead of broadcasting, which limits the change to this one
        // floor.
        floor.OnDoubleDamage(true);
        EXPECT_FLOAT_EQ(floor.LaneIncomePerSecond(), c.income);
    }
}

TEST_F(LaneTest, DuringDoubleDamageEachHitTakesTwiceTheDamage) {
    Lane& floor = QuietFloor();
    EventsManager::Of(scene).Broadcast<bool>(EventsType::DoubleDamage, true);
    // Taken before the shot, because the floor's list drops this zombie when it dies.
    game::Zombie& first = AsZombie(floor.Zombies().front());
    floor.LaneClicked();
    Run(settings->BulletLifetime());
    EXPECT_TRUE(first.IsDead()) << "10 damage against 10 health";

    EventsManager::Of(scene).Broadcast<bool>(EventsType::DoubleDamage, false);
    // The front is now another zombie with full health. With the bonus over, one hit leaves 10 - 5
    // = 5.
    game::Zombie& next = AsZombie(floor.Zombies().front());
    floor.LaneClicked();
    Run(settings->BulletLifetime());
    EXPECT_FLOAT_EQ(next.Health(), 5.0f);
}

TEST_F(LaneTest, TheFirstUpgradeLessonShowsWhenAnUpgradeBecomesAffordable) {
    Lane& floor = QuietFloor();
    struct Case {
        const char* what;
        float money;
        bool stepDone;
        bool otherHintShowing;
        bool handShown;
    };
    for (const Case c : {Case{"affordable", 50, false, false, true}, Case{"another hint first", 50, false, true, false},
                         Case{"too dear", 49, false, false, false}, Case{"already learnt", 50, true, false, false}}) {
        SCOPED_TRACE(c.what);
        SetMoney(c.money);
        // Clears the learnt steps, so that a lesson marked done in one row does not carry into the
        // next. The training flag and the two hint objects are reset below for the same reason.
        gameManager->TrainingStages().assign(game::TrainingStepsCount, false);
        if (c.stepDone) gameManager->MarkTrainingStepDone(static_cast<int>(TrainingSteps::LaneUpgrade1));
        game::SceneContext::Of(scene).IsTrainingInProgress = c.otherHintShowing;
        floor._parts.trainingHand->setActive(false);
        floor._parts.trainingOverlay->setActive(false);
        Step();
        EXPECT_EQ(floor._parts.trainingHand->activeSelf(), c.handShown);
        EXPECT_EQ(floor._parts.trainingOverlay->activeSelf(), c.handShown);
        // Showing the hand claims the shared training flag, and a hint already on screen must keep
        // it.
        EXPECT_EQ(game::SceneContext::Of(scene).IsTrainingInProgress, c.handShown || c.otherHintShowing);
    }
}

TEST_F(LaneTest, HidingTheBuildingDropsItsZombiesAndShowingItStartsSpawningAfresh) {
    Lane& floor = QuietFloor();
    IZombie* doomed = floor.Zombies().front();
    AsZombie(doomed).ReceiveDamage(100.0f, 0.0f);
    Run(kDeathClipSeconds + 0.1f);
    // Read while the zombie still exists, since hiding the building destroys the pooled ones.
    const int type = doomed->Type();
    ASSERT_EQ(spawner->PooledCount(type), 1u);
    const engine::ObjectHandle pooled(&doomed->SceneObject());

    game::SceneContext::Of(scene).isBossFight = true;
    generator->object().setActive(false);
    // The list empties within the switch itself, but the objects are checked only after a step,
    // when their destruction has taken effect.
    EXPECT_TRUE(floor.Zombies().empty());
    Step();
    EXPECT_TRUE(floor._parts.zombieParent->children().empty());
    EXPECT_FALSE(pooled) << "pooled zombies go too";
    EXPECT_EQ(spawner->PooledCount(type), 0u);

    game::SceneContext::Of(scene).isBossFight = false;
    generator->object().setActive(true);
    // The first zombie arrives as the building is switched on, and the next three frames bring the
    // other three.
    EXPECT_EQ(floor.Zombies().size(), 1u) << "spawning restarts from zero";
    Step(3);
    EXPECT_EQ(floor.Zombies().size(), 4u);
}

// Stands in for the HUD: remembers which floor asked for its upgrade popup.
struct UpgradeOpenerStandIn : game::ILaneUpgradeOpener {
    // Null until a floor asks; a later request overwrites an earlier one.
    Lane* opened = nullptr;
    void UpgradeLane(Lane& lane) override { opened = &lane; }
};

TEST_F(LaneTest, TappingTheCopOpensTheUpgradeOfHisOwnFloor) {
    UpgradeOpenerStandIn hud;
    // Claimed under the interface type, which is how a floor finds its opener, and done before the
    // floors are built.
    game::SceneContext::Of(scene).Claim<game::ILaneUpgradeOpener>(hud);
    QuietFloor();
    Lane& upstairs = AddFloor();
    // Both floors hear this event. The ground floor has to see that the cop is not its own and
    // stay out of it.
    EventsManager::Of(scene).Broadcast<ICop*>(EventsType::CopClicked, upstairs._cop);
    EXPECT_EQ(hud.opened, &upstairs);
    EXPECT_FALSE(upstairs._parts.copCamera->activeSelf()) << "a tap on the cop opens the popup without the cop camera";
}

TEST_F(LaneTest, TheUpgradeButtonShowsTheCopCameraUntilThePopupCloses) {
    UpgradeOpenerStandIn hud;
    game::SceneContext::Of(scene).Claim<game::ILaneUpgradeOpener>(hud);
    Lane& floor = QuietFloor();
    floor.UpgradeOnClick();
    EXPECT_TRUE(floor._parts.copCamera->activeSelf());
    EXPECT_EQ(hud.opened, &floor);
    EventsManager::Of(scene).Broadcast<>(EventsType::UpgradePopUpclosed);
    EXPECT_FALSE(floor._parts.copCamera->activeSelf());
}

}  // namespace
