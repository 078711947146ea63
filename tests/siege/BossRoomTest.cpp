/*
 * Plays whole boss fights on a running scene and checks the squad's entry, the zombie stream, the
 * volleys, the countdown, the van and the player's view. A test opens a building, changes the
 * room's tuning where it needs to, switches the fight on, then steps time to a moment or a
 * condition and reads the room's state. SwitchFight is a toggle: the first call enters the room
 * and the next one leaves it. Event listeners are created just before the stretch they watch, so
 * earlier events stay out of their counts. The parameterised classes take their cases from the
 * tables below them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "actors/Cop.hpp"
#include "actors/Zombie.hpp"
#include "actors/ZombieSpawner.hpp"
#include "core/Balance.hpp"
#include "core/EventsManager.hpp"
#include "core/GameManager.hpp"
#include "core/SceneContext.hpp"
#include "floors/Lane.hpp"
#include "platform/drawing/Camera.hpp"
#include "platform/drawing/RenderTarget.hpp"
#include "platform/drawing/WorldText.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/SceneObject.hpp"
#include "siege/BossRoom.hpp"
#include "support/BossRoomFixture.hpp"
#include "support/CaseName.hpp"

namespace {

using game::EventsType;
using test::EventCounter;

// Records which cops fired, in order.
struct ShotLog {
    // Declared before the connection, so the list exists before the listener is added and is
    // destroyed after the connection is.
    std::vector<game::ICop*> shooters;
    void Hear(game::ICop* cop) { shooters.push_back(cop); }
    // The handler is bound to this object's address, so a log must stay where it was built while
    // it listens. The tests keep it as a local variable for that reason.
    explicit ShotLog(engine::Scene& scene)
        : connection(
              game::EventsManager::Of(scene).AddListener(EventsType::CopShot, game::HandlerOf<&ShotLog::Hear>(this))) {}
    game::EventConnection connection;
};

class BossRoomTest : public test::BossRoomFixture {
protected:
    // Spawns through the room's own spawner, aimed at whatever target the room gives at that
    // moment, then takes the last entry of the room's list as the new zombie. That holds only
    // while new zombies are appended at the end. The position is set after the spawn, so the place
    // the spawner chose does not matter to the caller.
    game::Zombie& SpawnZombieAt(glm::vec3 where) {
        game::BossRoom& room = Room();
        Spawner().Spawn(room, 0.0f, *room.ZombieTarget());
        auto* zombie = static_cast<game::Zombie*>(room.Zombies().back());
        zombie->object().setPosition(where);
        return *zombie;
    }
    // The marker the posts are scattered around. Distances from it are measured in x and z only,
    // so height plays no part in them.
    glm::vec3 Centre() const { return Object("CopPosition").position(); }
    const std::string& Label() const { return Room().ZombieCounter->text; }
};

// --- the squad -------------------------------------------------------------------------------

TEST_F(BossRoomTest, OneCopForEveryBuiltFloorWalksInOneAfterAnotherAndTheBattleWaitsForAll) {
    OpenBuilding(3);
    SwitchFight();
    game::BossRoom& room = Room();
    EXPECT_TRUE(room.ZombieCounter->object().activeInHierarchy()) << "the label shows while the room is on";
    EXPECT_EQ(room.Cops().size(), 1u) << "the first comes in at once";
    // The squad grows by one in each of these two steps of 0.15 seconds, and the full second after
    // them would show a fourth cop if the count were not tied to the three floors.
    Play(0.15f);
    EXPECT_EQ(room.Cops().size(), 2u);
    Play(0.15f);
    EXPECT_EQ(room.Cops().size(), 3u);
    Play(1.0f);
    EXPECT_EQ(room.Cops().size(), 3u) << "one cop per floor, no more";
    EXPECT_TRUE(room.Zombies().empty()) << "no zombie before every cop stands";
    PlayUntilBattle();
    EXPECT_EQ(room.CopsInPosition(), 3);
    // Each stands within the posts' disc (and the half unit at which a runner counts as there).
    for (const game::Cop* cop : room.Cops()) {
        const glm::vec3 offset = cop->object().position() - Centre();
        // The allowance is the root of 0.5, about 0.71 units: half a unit is meant as a squared
        // distance. A cop may stop that far short of his post, and the post itself may lie on the
        // rim of the disc.
        EXPECT_LE(glm::length(glm::vec2(offset.x, offset.z)), room._copsSpawnRadius + std::sqrt(0.5f));
        EXPECT_FALSE(cop->IsRunning());
    }
    // Stops 0.05 seconds short of the delay, and the next 0.1 seconds end 0.05 past it, so the
    // group's arrival is pinned between the two checks.
    Play(room._firstZombieDelay - 0.05f);
    EXPECT_TRUE(room.Zombies().empty()) << "the squad gets its breath at the posts";
    Play(0.1f);
    EXPECT_FALSE(room.Zombies().empty()) << "then the initial group comes";
}

TEST_F(BossRoomTest, PostsAreScatteredOverTheDiscAroundTheCentre) {
    OpenBuilding(40);
    SwitchFight();
    PlayUntilBattle();
    float farthest = 0.0f;
    std::set<std::pair<int, int>> cells;  // tenths of a unit: posts do not pile up on one spot
    for (const game::Cop* cop : Room().Cops()) {
        const glm::vec3 offset = cop->object().position() - Centre();
        farthest = std::max(farthest, glm::length(glm::vec2(offset.x, offset.z)));
        // The cast cuts towards zero, so offsets of 0.34 and 0.37 share cell 3, and everything
        // between -0.1 and 0.1 falls into cell 0. With 40 cops, more than 30 cells leaves room for
        // up to nine chance meetings.
        cells.insert({static_cast<int>(offset.x * 10.0f), static_cast<int>(offset.z * 10.0f)});
    }
    EXPECT_LE(farthest, Room()._copsSpawnRadius + std::sqrt(0.5f));
    EXPECT_GT(farthest, 1.0f);
    EXPECT_GT(cells.size(), 30u);
}

TEST_F(BossRoomTest, LeavingAndEnteringAgainGivesAFreshSquadAndCountsEachArrivalOnce) {
    OpenBuilding(3);
    SwitchFight();
    PlayUntilBattle();
    Play(2.0f);
    SwitchFight();
    // Lets at least one frame end after the player leaves, since destroyed objects go at the end
    // of a frame and the spawner's children are counted below.
    Play(0.1f);
    game::BossRoom& room = Room();
    EXPECT_TRUE(room.Cops().empty());
    EXPECT_TRUE(room.Zombies().empty());
    EXPECT_FALSE(room.ZombieCounter->object().activeInHierarchy());
    EXPECT_TRUE(Object("ZombieSpawner", "BossRoom").children().empty()) << "the room's zombies are gone";
    SwitchFight();
    EXPECT_FLOAT_EQ(room.EventDurationLeft(), 60.0f) << "a new countdown";
    PlayUntilBattle();
    EXPECT_EQ(room.Cops().size(), 3u);
    // Gives surplus arrivals time to be counted. If the handlers of the first visit were still
    // connected, three cops would be counted as six.
    Play(1.0f);
    EXPECT_EQ(room.CopsInPosition(), 3) << "handlers are added once per enabling";
}

TEST_F(BossRoomTest, ZombiesAreNeverSentAtTheLastCopWhileTwoOrMoreStand) {
    OpenBuilding(3);
    Quiet();
    SwitchFight();
    PlayUntilBattle();
    game::BossRoom& room = Room();
    std::set<engine::SceneObject*> targets;
    // The target may differ from call to call, so it is asked for 300 times and the set keeps each
    // distinct answer once. With three cops standing, the answers must come to exactly the first
    // two.
    for (int i = 0; i < 300; ++i) targets.insert(room.ZombieTarget());
    EXPECT_EQ(targets.count(&room.Cops().back()->object()), 0u);
    EXPECT_EQ(targets.size(), 2u) << "both of the others";
    // One cop left: every zombie goes for him; none left: the entry point (no van yet).
    room.OnCopIsKilled(room.Cops()[0]);
    // The same index names a different cop each time: the room takes a killed cop off its list at
    // once, and the next one moves to the front.
    room.OnCopIsKilled(room.Cops()[0]);
    EXPECT_EQ(room.ZombieTarget(), &room.Cops()[0]->object());
    room.OnCopIsKilled(room.Cops()[0]);
    EXPECT_EQ(room.ZombieTarget(), &Object("CopSpawner"));
}

TEST_F(BossRoomTest, AZombieWhoseCopHasGoneWalksAtTheNextTarget) {
    OpenBuilding(3);
    Quiet();
    SwitchFight();
    PlayUntilBattle();
    game::BossRoom& room = Room();
    game::Zombie& zombie = SpawnZombieAt(Centre() + glm::vec3(3.0f, 0.0f, 0.0f));
    // Its target is one of the first two cops; both go, so the third is the only one left.
    room.OnCopIsKilled(room.Cops()[0]);
    room.OnCopIsKilled(room.Cops()[0]);
    Play(0.1f);  // the killed cops are destroyed at the end of the frame
    const glm::vec3 last = room.Cops()[0]->object().position();
    // Measured to where the last cop stands after the other two are gone. The zombie must come
    // more than 0.1 units closer in half a second, so one still walking at a vanished target would
    // fail.
    const float before = glm::distance(zombie.object().position(), last);
    Play(0.5f);
    EXPECT_LT(glm::distance(zombie.object().position(), last), before - 0.1f);
}

TEST_F(BossRoomTest, TheRoomsZombiesAreDrawnFromAboveAndComeBackFromTheRoomsOwnPools) {
    OpenBuilding(1);
    Quiet();
    SwitchFight();
    PlayUntilBattle();
    game::Zombie& first = SpawnZombieAt(Centre() + glm::vec3(3.0f, 0.0f, 0.0f));
    EXPECT_NE(first.object().findChild("TopDownFigure"), nullptr);
    EXPECT_EQ(first.object().findChild("Figure"), nullptr) << "not the building's side view";
    first.ReceiveDamage(1e9f, 0.0f);
    Play(1.5f);  // the death clip plays through
    EXPECT_EQ(Spawner().RoomPooledCount(first.Type()), 1u);
    EXPECT_EQ(Spawner().PooledCount(first.Type()), 0u) << "the floors' pools take none of the room's";
    bool reused = false;
    // Pools are counted by zombie type and the spawn call here names no type, so the next zombie
    // need not come from the pool that holds the first one. Up to 60 spawns are tried, and the
    // address tells whether the same object came back. The checks after the loop show that it
    // returns active, alive and at full health.
    for (int i = 0; i < 60 && !reused; ++i) reused = &SpawnZombieAt(Centre()) == &first;
    ASSERT_TRUE(reused);
    EXPECT_TRUE(first.object().activeSelf());
    EXPECT_FALSE(first.IsDead());
    EXPECT_FLOAT_EQ(first.Health(), 11.0f);
}

// The room's zombies, switched off with the room as the player leaves, go back to the room's
// pool and are destroyed with it; back in the floors' pool, the floors would take them up and
// keep them after their end.
TEST_F(BossRoomTest, TheRoomsZombiesNeverComeBackOnAFloor) {
    OpenBuilding(3);
    SwitchFight();
    PlayUntilBattle();
    Quiet();
    for (int i = 0; i < 4; ++i) SpawnZombieAt(Centre() + glm::vec3(3.0f, 0.0f, static_cast<float>(i)));
    // Fetched while the fight is on and kept for comparing addresses: a zombie on a floor whose
    // parent is this object would have come from the room.
    engine::SceneObject& roomZombies = Object("ZombieSpawner", "BossRoom");
    SwitchFight();
    Play(8.0f);  // the floors spawn again
    int walking = 0;
    for (int floor = 0; floor < 3; ++floor)
        for (const game::IZombie* zombie : Floor(floor).Zombies()) {
            EXPECT_NE(zombie->SceneObject().parent(), &roomZombies) << "floor " << floor;
            ++walking;
        }
    EXPECT_GT(walking, 0);
    for (int floor = 0; floor < 3; ++floor) Floor(floor).LaneClicked();  // each floor shoots at its first zombie
}

TEST_F(BossRoomTest, ASecondRoomRemovesItselfAndTheFirstStaysInCharge) {
    OpenBuilding(2);
    SwitchFight();
    engine::SceneObject& copy = scene->createObject("BossRoom (copy)");
    // The handle can still be asked after the object is destroyed, whereas the plain reference
    // must not be used once the frame below has run.
    const engine::ObjectHandle handle(&copy);
    copy.addComponent<game::BossRoom>();
    Play(kFrame);
    EXPECT_FALSE(handle);
    EXPECT_EQ(game::BossRoom::Instance(*scene), &Room());
    PlayUntilBattle();
    EXPECT_EQ(Room().CopsInPosition(), 2) << "one room counts the arrivals";
}

// --- the battle ------------------------------------------------------------------------------

struct RampCase {
    std::string name;
    float seconds;
    float interval;
};

class BossRoomRampTest : public test::BossRoomFixture, public testing::WithParamInterface<RampCase> {};

// The ramp starts when the squad stands, however long twelve cops take to walk in.
TEST_P(BossRoomRampTest, TheStreamQuickensOverItsRampFromTheBattlesStart) {
    OpenBuilding(12);
    // The tuning is written before the fight is switched on. Both delays and the ramp time are set
    // here, so the expected intervals do not depend on the values in the scene.
    Room()._zombieSpawnDelay = 2.0f;  // the component's own values; the scene's room is gentler
    Room()._maximumZombieSpawnDelay = 0.5f;
    Room()._timeToReachMaximumZombieSpawnDelay = 20.0f;
    SwitchFight();
    PlayUntilBattle();
    Play(GetParam().seconds);
    // The interval falls in a straight line from 2.0 to 0.5 over 20 seconds and then stays there.
    // After 10 seconds, half the drop of 1.5 is done: 2.0 - 0.75 = 1.25. At 30 seconds it is still
    // 0.5.
    EXPECT_NEAR(Room().StreamInterval(), GetParam().interval, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Siege, BossRoomRampTest,
                         testing::Values(RampCase{"AtTheStart", 0.0f, 2.0f}, RampCase{"After10Seconds", 10.0f, 1.25f},
                                         RampCase{"After20Seconds", 20.0f, 0.5f},
                                         RampCase{"After30Seconds", 30.0f, 0.5f}),
                         test::CaseName{});

TEST_F(BossRoomTest, StreamedZombiesComeAtTheRampsInterval) {
    OpenBuilding(1);
    Room()._zombieSpawnDelay = 2.0f;
    Room()._maximumZombieSpawnDelay = 0.5f;
    Room()._timeToReachMaximumZombieSpawnDelay = 20.0f;
    SwitchFight();
    // Set after the fight is switched on but before the squad stands, which is when the initial
    // group would start to wait for its turn. With none of them, the objects counted below come
    // from the stream.
    Room()._initialZombiesAmount = 0;
    PlayUntilBattle();
    Play(25.0f);  // past the ramp: one every half second
    // Counts the objects under the spawner before and after a stretch of five seconds. At one
    // every half second that makes 10, and the tolerance of one covers where in its wait the
    // stream happens to be at either end.
    const std::size_t spawnedBefore = Object("ZombieSpawner", "BossRoom").children().size();
    Play(5.0f);
    EXPECT_NEAR(static_cast<double>(Object("ZombieSpawner", "BossRoom").children().size() - spawnedBefore), 10.0, 1.0);
}

// No streamed zombie comes with the squad's arrival: the first one waits a whole start interval
// after the last cop has reached his post, in a first fight and in one restarted halfway
// through the stream's wait (the wait of the last fight is not carried into the next).
class BossRoomFirstStreamedTest : public test::BossRoomFixture, public testing::WithParamInterface<bool> {};

TEST_P(BossRoomFirstStreamedTest, TheFirstStreamedZombieComesAFullIntervalAfterTheSquadStands) {
    const bool restarted = GetParam();
    OpenBuilding(3);
    Room()._initialZombiesAmount = 0;
    // Both ends of the ramp get the same value, so the interval is 4 seconds at any moment and the
    // expected wait does not depend on how far the ramp has run.
    Room()._zombieSpawnDelay = Room()._maximumZombieSpawnDelay = 4.0f;
    SwitchFight();
    if (restarted) {
        PlayUntilBattle();
        Play(3.0f);  // three quarters of the wait, then a restart as the retry makes one
        ASSERT_TRUE(Room().Zombies().empty());
        // The first call leaves the room and the second enters it again. Had the 3 seconds already
        // waited been kept, the first zombie would come about 1 second after the new squad stands
        // instead of 4.
        SwitchFight();
        SwitchFight();
    }
    PlayUntilBattle();
    const double battle = scene->time().unscaledTime();
    ASSERT_TRUE(PlayUntil([this] { return !Room().Zombies().empty(); }, 6.0f)) << "no zombie came";
    // PlayUntilBattle and PlayUntil both notice a change only between frames, hence the tolerance
    // of two frames.
    EXPECT_NEAR(scene->time().unscaledTime() - battle, 4.0, 2.0 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(Siege, BossRoomFirstStreamedTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& tested) {
                             return tested.param ? "AfterARestart" : "InAFirstFight";
                         });

TEST_F(BossRoomTest, AVolleyFiresEveryCopInOrderWithinShotDuration) {
    OpenBuilding(4);
    Quiet();
    SwitchFight();
    PlayUntilBattle();
    game::BossRoom& room = Room();
    SpawnZombieAt(Centre() + glm::vec3(0.0f, 0.0f, 3.0f));
    ShotLog log{*scene};
    ASSERT_TRUE(PlayUntil([&] { return !log.shooters.empty(); }, 3.0f)) << "no volley started";
    // PlayUntil stops at the volley's first shot, so one shot duration from there covers the
    // remaining turns. The extra 0.02 seconds admits a last shot that falls just after a frame
    // boundary. The wait has to end before the next volley, or cops would appear in the log twice.
    Play(room.shotDuration + 0.02f);
    // Copied into a list of the interface type, so that it can be compared with the log element by
    // element, order included.
    std::vector<game::ICop*> squad(room.Cops().begin(), room.Cops().end());
    EXPECT_EQ(log.shooters, squad) << "every cop once, in the order they came in";
}

TEST_F(BossRoomTest, AVolleyOfABigSquadStillTakesShotDuration) {
    OpenBuilding(100);
    Quiet();
    SwitchFight();
    PlayUntilBattle();
    game::BossRoom& room = Room();
    SpawnZombieAt(Centre() + glm::vec3(0.0f, 0.0f, 3.0f));
    ShotLog log{*scene};
    ASSERT_TRUE(PlayUntil([&] { return !log.shooters.empty(); }, 3.0f));
    // A hundred turns within one shot duration are shorter than a frame, so several cops must fire
    // in the same step. Firing one cop per frame would take 100 frames and leave the log short.
    Play(room.shotDuration + 2.0f * kFrame);
    EXPECT_EQ(log.shooters.size(), 100u) << "turns shorter than a frame fire together";
}

// In each row the number of cops times the damage per shot gives 2: four cops take 0.5 each, and
// one cop takes the whole 2.0.
struct DamageCase {
    std::string name;
    int cops;
    float perShot;
};

class BossRoomDamageTest : public test::BossRoomFixture, public testing::WithParamInterface<DamageCase> {};

TEST_P(BossRoomDamageTest, AVolleyTakesTwoHealthOffTheOldestZombieHoweverManyFire) {
    OpenBuilding(GetParam().cops);
    Quiet();
    SwitchFight();
    PlayUntilBattle();
    game::BossRoom& room = Room();
    Spawner().Spawn(room, 0.0f, *room.ZombieTarget());
    auto& oldest = static_cast<game::Zombie&>(*room.Zombies().back());
    Spawner().Spawn(room, 0.0f, *room.ZombieTarget());
    auto& younger = static_cast<game::Zombie&>(*room.Zombies().back());
    const glm::vec3 centre = Object("CopPosition").position();
    // The two stand 3 units from the centre on opposite sides, so neither is nearer to it and the
    // order of spawning is what sets them apart.
    oldest.object().setPosition(centre + glm::vec3(0.0f, 0.0f, 3.0f));
    younger.object().setPosition(centre + glm::vec3(0.0f, 0.0f, -3.0f));
    const float health = oldest.Health();
    EXPECT_FLOAT_EQ(health, 11.0f) << "every room zombie";
    // Reports a single shot to the room directly instead of waiting for a volley, so exactly one
    // share of damage is expected: with four cops, 11 becomes 10.5.
    room.OnCopShot(room.Cops()[0]);
    Play(kFrame);  // the hit lands in the next frame
    EXPECT_FLOAT_EQ(oldest.Health(), health - GetParam().perShot);
    EXPECT_FLOAT_EQ(younger.Health(), 11.0f) << "only the oldest is fired at";
}

INSTANTIATE_TEST_SUITE_P(Siege, BossRoomDamageTest,
                         testing::Values(DamageCase{"FourCops", 4, 0.5f}, DamageCase{"OneCop", 1, 2.0f}),
                         test::CaseName{});

TEST_F(BossRoomTest, AZombieTouchingAStandingCopKillsHimAndTheLastOneLosesTheFightOnce) {
    OpenBuilding(2);
    Quiet();
    SwitchFight();
    PlayUntilBattle();
    game::BossRoom& room = Room();
    EventCounter failed(EventsType::BossFailed, *scene);
    // After this cop is killed the pointer serves only for comparing addresses and is not followed
    // again.
    const game::Cop* first = room.Cops()[0];
    SpawnZombieAt(first->object().position());
    Play(2.0f * kFrame);
    ASSERT_EQ(room.Cops().size(), 1u);
    EXPECT_NE(room.Cops()[0], first);
    EXPECT_EQ(failed.count, 0);
    SpawnZombieAt(room.Cops()[0]->object().position());
    Play(2.0f * kFrame);
    EXPECT_TRUE(room.Cops().empty());
    EXPECT_TRUE(room.IsGameOver());
    // By now the squad is empty and the fight is lost. The extra second would show a failure that
    // is announced again in later frames.
    Play(1.0f);
    EXPECT_EQ(failed.count, 1);
    room.OnCopIsKilled(nullptr);
    EXPECT_EQ(failed.count, 1) << "a cop who is not the room's changes nothing";
}

TEST_F(BossRoomTest, TheFightStandsStillBehindAVideo) {
    OpenBuilding(2);
    SwitchFight();
    PlayUntilBattle();
    game::BossRoom& room = Room();
    Play(1.0f);
    const float left = room.EventDurationLeft();
    const float ramp = room.CurrentZombieSpawnTimer();
    const float shot = room.CurrentShotDelay();
    game::SceneContext::Of(*scene).IsAdPlaying = true;
    Play(2.0f);
    // Compared for exact equality on purpose: a paused timer is not touched at all, so even a tiny
    // step taken behind the video must fail the test.
    EXPECT_EQ(room.EventDurationLeft(), left);
    EXPECT_EQ(room.CurrentZombieSpawnTimer(), ramp);
    EXPECT_EQ(room.CurrentShotDelay(), shot);
    game::SceneContext::Of(*scene).IsAdPlaying = false;
    Play(0.5f);
    EXPECT_LT(room.EventDurationLeft(), left);
}

// --- the countdown ---------------------------------------------------------------------------

struct LengthCase {
    std::string name;
    int level;
    float fixed;
    float seconds;
};

class BossFightLengthTest : public testing::TestWithParam<LengthCase> {};

TEST_P(BossFightLengthTest, TheFightLastsLongerEveryFiveLevelsUpToItsMaximum) {
    // Each full five levels add 30 seconds to the base of 60. Level 4 has none and stays at 60,
    // level 7 has one and gets 90, and level 23 has four, which gives 60 + 120 = 180, just the
    // maximum. A fixed length above zero replaces the result at any level, as 45 does at level 23;
    // zero means there is none.
    EXPECT_FLOAT_EQ(game::balance::BossFightSeconds(GetParam().level, 60.0f, 30.0f, 180.0f, GetParam().fixed),
                    GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(Siege, BossFightLengthTest,
                         testing::Values(LengthCase{"Level0", 0, 0.0f, 60.0f}, LengthCase{"Level4", 4, 0.0f, 60.0f},
                                         LengthCase{"Level7", 7, 0.0f, 90.0f}, LengthCase{"Level23", 23, 0.0f, 180.0f},
                                         LengthCase{"Fixed45AtLevel0", 0, 45.0f, 45.0f},
                                         LengthCase{"Fixed45AtLevel23", 23, 45.0f, 45.0f}),
                         test::CaseName{});

TEST_F(BossRoomTest, TheCountdownStartsFromThePlayersLevel) {
    OpenBuilding(1, 7);
    SwitchFight();
    EXPECT_FLOAT_EQ(Room().EventDurationLeft(), 90.0f);
    EXPECT_EQ(Label(), "Survive for 90 seconds");
}

struct LabelCase {
    std::string name;
    float timeLeft;
    std::string text;
};

class BossRoomLabelTest : public test::BossRoomFixture, public testing::WithParamInterface<LabelCase> {};

TEST_P(BossRoomLabelTest, TheLabelSaysTheSecondsLeftRoundedThenTheSentence) {
    OpenBuilding(1);
    SwitchFight();
    // Hands the remaining time straight to the room, so values such as -0.01 can be tested without
    // playing a fight down to them.
    Room().UpdateEventDuration(GetParam().timeLeft);
    EXPECT_EQ(Room().ZombieCounter->text, GetParam().text);
}

// The sign is looked at before rounding: -0.01 would round to 0, yet it must give the closing
// sentence, while 0.4 and exact zero still show the number 0.
INSTANTIATE_TEST_SUITE_P(Siege, BossRoomLabelTest,
                         testing::Values(LabelCase{"Rounded", 59.6f, "Survive for 60 seconds"},
                                         LabelCase{"RoundedDown", 0.4f, "Survive for 0 seconds"},
                                         LabelCase{"Zero", 0.0f, "Survive for 0 seconds"},
                                         LabelCase{"BelowZero", -0.01f, "Time to cop out of here!"}),
                         test::CaseName{});

TEST_F(BossRoomTest, ExactlyZeroLeftKeepsTheNumberAndCallsTheVanInThatFrame) {
    OpenBuilding(1);
    // Eight frames of a sixteenth of a second run a half-second fight down to exactly 0.
    Room()._eventDuration = 0.5f;
    SwitchFight();
    // A sixteenth and a half are both exact in binary, so the subtractions leave no rounding
    // error. Seven frames leave 0.0625 seconds and the eighth leaves exactly 0, which is why the
    // check below can use plain equality.
    for (int frame = 0; frame < 7; ++frame) scene->step(0.0625f);
    EXPECT_FALSE(Room().IsCopOut());
    scene->step(0.0625f);
    EXPECT_EQ(Room().EventDurationLeft(), 0.0f);
    EXPECT_TRUE(Room().IsCopOut());
    EXPECT_NE(Room().CurrentVan(), nullptr);
    EXPECT_EQ(Label(), "Survive for 0 seconds");
    // One more tick of the countdown would take the time below zero and swap the label for the
    // closing sentence, so a second of play shows that the ticking has ended.
    Play(1.0f);
    EXPECT_EQ(Label(), "Survive for 0 seconds") << "the countdown stops with the van";
}

TEST_F(BossRoomTest, NoVolleyAndNoZombieAfterTheVanIsCalled) {
    OpenBuilding(3);
    Room()._eventDuration = 8.0f;
    Room()._zombieSpawnDelay = 0.3f;
    Room()._maximumZombieSpawnDelay = 0.3f;
    SwitchFight();
    game::BossRoom& room = Room();
    ASSERT_TRUE(PlayUntil([&] { return room.IsCopOut(); }, 10.0f));
    EXPECT_LT(room.EventDurationLeft(), 0.0f + 1e-6f);
    EXPECT_NE(room.CurrentVan(), nullptr) << "called in the frame the time ran out";
    ShotLog log{*scene};
    // Taken after the van has been called. At an interval of 0.3 seconds, a stream still running
    // would add about ten zombies in the 3 seconds that follow.
    const std::size_t zombies = Object("ZombieSpawner", "BossRoom").children().size();
    Play(3.0f);
    EXPECT_TRUE(log.shooters.empty());
    EXPECT_EQ(Object("ZombieSpawner", "BossRoom").children().size(), zombies);
}

// --- the van ---------------------------------------------------------------------------------

TEST_F(BossRoomTest, TheVanStopsAtItsMarkerTheSquadBoardsAndTheWinComesThreeSecondsLater) {
    OpenBuilding(2);
    Room()._eventDuration = 3.0f;
    Quiet();
    SwitchFight();
    game::BossRoom& room = Room();
    EventCounter landed(EventsType::VanHasLanded, *scene);
    EventCounter won(EventsType::BossKilled, *scene);
    ASSERT_TRUE(PlayUntil([&] { return room.IsVanReady(); }, 20.0f)) << "the van never reached its marker";
    EXPECT_EQ(landed.count, 1);
    const glm::vec3 stopped = room.CurrentVan()->position();
    Play(0.2f);
    for (const game::Cop* cop : room.Cops()) EXPECT_TRUE(cop->IsRunning()) << "the squad runs to the van";
    EXPECT_LT(glm::distance(room.CurrentVan()->position(), stopped), 1e-4f) << "it waits";
    ASSERT_TRUE(PlayUntil([&] { return room.Cops().empty(); }, 10.0f)) << "the squad never boarded";
    const double boarded = scene->time().unscaledTime();
    EXPECT_EQ(won.count, 0);
    // Starts from the frame in which the last cop boarded. The counter keeps the time of the
    // event, so the wait is measured to the win itself and not to the end of this loop.
    ASSERT_TRUE(PlayUntil([&] { return won.count > 0; }, 5.0f));
    EXPECT_NEAR(won.lastTime - boarded, 3.0, 0.1);
    Play(2.0f);
    EXPECT_EQ(won.count, 1) << "the win comes once";
    EXPECT_EQ(room.CurrentVan(), nullptr) << "the van has gone";
}

// The win screen counts the men the van got out of the squad that went in.
TEST_F(BossRoomTest, TheWinScreenSaysHowManyOfTheSquadTheVanGotOut) {
    OpenBuilding(3);
    Room()._eventDuration = 6.0f;
    Quiet();
    SwitchFight();
    PlayUntilBattle();
    game::BossRoom& room = Room();
    // One of the three falls as a zombie's touch makes him fall.
    game::EventsManager::Of(*scene).Broadcast<game::Cop*>(EventsType::CopIsKilled, room.Cops().front());
    ASSERT_EQ(room.Cops().size(), 2u);
    // Connected after the loss of one cop and before the van comes, so the wait below ends on this
    // fight's win. The popup must then show the two who boarded out of the three who went in.
    EventCounter won(EventsType::BossKilled, *scene);
    ASSERT_TRUE(PlayUntil([&] { return won.count > 0; }, 30.0f));
    ASSERT_TRUE(Shown("BossWinPopUp"));
    EXPECT_EQ(Object("Saved", "BossWinPopUp").getComponent<engine::Text>()->text, "\u2605 2 OF 3 COPS SAVED \u2605");
}

TEST_F(BossRoomTest, TheLeavingVanSpeedsUpLinearlyToFullSpeed) {
    OpenBuilding(1);
    Room()._eventDuration = 1.0f;
    Quiet();
    SwitchFight();
    game::BossRoom& room = Room();
    // An empty squad with the van still present marks the moment the van starts to leave. Asking
    // for the van as well matters because its position is read without a check below.
    ASSERT_TRUE(PlayUntil([&] { return room.Cops().empty() && room.CurrentVan(); }, 20.0f));
    std::vector<float> speeds;
    glm::vec3 last = room.CurrentVan()->position();
    for (int frame = 0; frame < 60; ++frame) {
        scene->step(kFrame);
        // Speed comes from the distance covered in one frame divided by the frame's length, so it
        // measures the motion itself and not a speed the room reports.
        speeds.push_back(glm::distance(room.CurrentVan()->position(), last) / kFrame);
        last = room.CurrentVan()->position();
    }
    const float gain = room._vanSpeed * kFrame / room.timeToFullSpeed;  // per frame while speeding up
    // Differences between samples ten frames apart cancel any constant offset from the frame in
    // which the van set off. Two equal gains in a row mean a straight ramp; a curved one would
    // give different gains.
    EXPECT_NEAR(speeds[20] - speeds[10], 10.0f * gain, 0.02f) << "a straight ramp";
    EXPECT_NEAR(speeds[30] - speeds[20], 10.0f * gain, 0.02f);
    // Sample 44 is the 45th frame of the departure. The ramp must be over by then, and sample 59
    // shows that the speed does not climb further.
    EXPECT_NEAR(speeds[44], room._vanSpeed, 0.05f);
    EXPECT_NEAR(speeds[59], room._vanSpeed, 0.05f) << "then steady";
}

TEST_F(BossRoomTest, AZombieTouchingTheVanDies) {
    OpenBuilding(1);
    Room()._eventDuration = 1.0f;
    Quiet();
    SwitchFight();
    game::BossRoom& room = Room();
    ASSERT_TRUE(PlayUntil([&] { return room.CurrentVan() != nullptr; }, 5.0f));
    // The zombie is put right on the van, so the touch happens within the next few frames. It must
    // be dead and also off the room's list, where it could otherwise still be picked as the oldest
    // target.
    game::Zombie& zombie = SpawnZombieAt(room.CurrentVan()->position());
    Play(3.0f * kFrame);
    EXPECT_TRUE(zombie.IsDead());
    EXPECT_TRUE(std::find(room.Zombies().begin(), room.Zombies().end(), &zombie) == room.Zombies().end());
}

// --- the camera and the sniper's taps ----------------------------------------------------------

TEST_F(BossRoomTest, TheBossCameraIsTheMainCameraOnAnUprightRig) {
    OpenBuilding(1);
    SwitchFight();
    const engine::Camera* camera = engine::Camera::main(*scene);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->object().parent(), &Object("CameraBoss"));
    // The quaternion's arguments run w, x, y, z, so this is the identity: the downward tilt has to
    // come from the camera object below the rig.
    EXPECT_EQ(Object("CameraBoss").rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) << "the rig is not turned";
    // A dot product above 0.999 allows a tilt of about 2.6 degrees from straight down.
    EXPECT_GT(glm::dot(camera->object().forward(), glm::vec3(0.0f, -1.0f, 0.0f)), 0.999f) << "the camera looks down";
    SwitchFight();
    EXPECT_EQ(engine::Camera::main(*scene)->object().name(), "CameraGameField");
}

TEST_F(BossRoomTest, ARayFromTheBossCameraThroughAZombieHitsIt) {
    OpenBuilding(1);
    Quiet();
    SwitchFight();
    PlayUntilBattle();
    game::Zombie& zombie = SpawnZombieAt(Centre() + glm::vec3(1.5f, 0.0f, 2.0f));
    const engine::Camera* camera = engine::Camera::main(*scene);
    // The point is projected and cast back through a view of the same size, so the ray runs
    // through the zombie's position. A different size in either call would send it elsewhere.
    const glm::vec3 screen = camera->view(glm::vec2(engine::layoutSize)).worldToScreen(zombie.object().position());
    const auto hit = scene->system<engine::Physics>().raycast(
        camera->view(glm::vec2(engine::layoutSize)).screenToWorldRay({screen.x, screen.y}), 1000.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_TRUE(hit->collider->object().compareTag("Zombie"));
    const game::IZombie* hitZombie = hit->collider->object().getComponent<game::IZombie>();
    // The cast turns the zombie into its interface pointer before the comparison, because that is
    // the type the collider's object is asked for.
    EXPECT_EQ(hitZombie, static_cast<const game::IZombie*>(&zombie));
}

TEST_F(BossRoomTest, TheSnipersTapOnARoomZombieKillsIt) {
    OpenBuilding(1);
    Quiet();
    SwitchFight();
    PlayUntilBattle();
    game::Zombie& zombie = SpawnZombieAt(Centre() + glm::vec3(-1.5f, 0.0f, 2.5f));
    // Goes from the zombie's place in the world to a point on the screen and taps there, so the
    // kill depends on the tap finding the zombie and not on a direct call to it.
    Tap(ScreenOf(zombie.object().position()));
    EXPECT_TRUE(zombie.IsDead());
}

}  // namespace

namespace {

// The room's clean-up frees its walking zombies as the player leaves: they must go back to the
// room's pools, not to the floors', whose next zombie would be one destroyed under its floor.
TEST_F(BossRoomTest, LeavingTheRoomHandsNoneOfItsZombiesToTheFloors) {
    OpenBuilding(1);
    Quiet();
    SwitchFight();
    PlayUntilBattle();
    // Only the type number is kept, because the zombie itself is destroyed once the player has
    // left and must not be read afterwards.
    const int type = SpawnZombieAt(Centre() + glm::vec3(3.0f, 0.0f, 0.0f)).Type();
    SwitchFight();  // out: the zombie is freed now and destroyed at the end of the frame
    // Checked before another frame runs, while the freed zombie still exists: this is the moment
    // at which it would show up in the floors' pool.
    EXPECT_EQ(Spawner().PooledCount(type), 0u);
    Play(0.05f);
    // Neither count can be negative, so a sum of zero means that both pools are empty.
    EXPECT_EQ(Spawner().PooledCount(type) + Spawner().RoomPooledCount(type), 0u) << "and gone from every pool";
}

}  // namespace
