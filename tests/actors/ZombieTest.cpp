/*
 * Takes single zombies through a life: hits that land after a delay, death with its reward text
 * and sound, contact with a cop, and the return to the pool at the end of the death clip. Alone()
 * creates a zombie and calls Init, which sets health, speed, reward and behaviours for one life.
 * Hits are applied by routines in later frames, so a test must step after ReceiveDamage before it
 * reads the health. The scene's ad and boss fight flags are shared by all its zombies and change
 * what they do.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "actors/ZombieMeleeBehaviour.hpp"
#include "actors/ZombieMoveBehaviour.hpp"
#include "ads/AdManager.hpp"
#include "core/SceneContext.hpp"
#include "core/Utils.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/drawing/WorldText.hpp"
#include "sounds/AudioManager.hpp"
#include "support/FloorFixture.hpp"

using game::GameManager;
using game::IZombie;
using game::Zombie;

namespace {

class ZombieTest : public test::FloorFixture {
protected:
    ZombieTest() { Build(); }

    // A zombie standing alone at `place`, facing +x, set up for one life.
    Zombie& Alone(float health = 10.0f, float speed = 1.0f, glm::vec3 place = {0.0f, 0.0f, 0.0f}) {
        // Turned by 90 degrees about y, so that its forward direction is +x.
        Zombie& zombie =
            ZombieTemplate(0).instantiate(scene, place, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
        zombie.Init(health, speed, 10.0f, settings->ZombieRewardLifetime(), 0,
                    std::make_shared<game::ZombieMoveBehaviour>(zombie),
                    std::make_shared<game::ZombieMeleeBehaviour>(zombie));
        return zombie;
    }

    static bool Melee(const Zombie& zombie) {
        return zombie.object().getComponent<engine::Animator>()->getBool("Melee");
    }
};

TEST_F(ZombieTest, AHitLandsAfterItsDelayInTheRoutineStepOfALaterFrame) {
    struct Case {
        float delay;
        int framesBefore;  // frames after which the hit has not landed yet
        int framesToLand;  // frames after which it has
    };
    // At 60 frames per second a delay of 0.25 s is 15 frames: health is still 10 after 14 of them
    // and 7 after the next. A delay of 0 still needs one frame.
    for (const Case c : {Case{0.0f, 0, 1}, Case{0.25f, 14, 15}, Case{0.5f, 29, 30}}) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay);
        Zombie& zombie = Alone();
        zombie.ReceiveDamage(3.0f, c.delay);
        Step(c.framesBefore);
        EXPECT_FLOAT_EQ(zombie.Health(), 10.0f);
        Step(c.framesToLand - c.framesBefore);
        EXPECT_FLOAT_EQ(zombie.Health(), 7.0f);
    }
}

TEST_F(ZombieTest, AHitThatLeavesExactlyNoHealthKills) {
    Zombie& zombie = Alone();
    test::BusRecorder bus{scene};
    // 4 + 6 is exactly the 10 health it has, so death must come at 0 and not just below it.
    zombie.ReceiveDamage(4.0f, 0.0f);
    zombie.ReceiveDamage(6.0f, 0.0f);
    Step();
    EXPECT_TRUE(zombie.IsDead());
    EXPECT_EQ(bus.zombiesDied, std::vector<IZombie*>{&zombie});
    EXPECT_TRUE(zombie.object().getComponent<engine::Animator>()->getBool("Dead"));
}

TEST_F(ZombieTest, TheKillingHitCancelsTheHitsStillInFlight) {
    Zombie& zombie = Alone();
    test::BusRecorder bus{scene};
    zombie.ReceiveDamage(10.0f, 0.1f);
    zombie.ReceiveDamage(10.0f, 0.1f);
    // Still under way when the hits at 0.1 s land. Had it or the second hit been applied after the
    // first, health would fall below 0 or the death be reported twice.
    zombie.ReceiveDamage(5.0f, 0.3f);
    Run(0.5f);
    EXPECT_EQ(bus.zombiesDied.size(), 1u);
    EXPECT_FLOAT_EQ(zombie.Health(), 0.0f);
}

TEST_F(ZombieTest, ADeadZombieTakesNoMoreHitsAndDiesOnce) {
    Zombie& shot = Alone();
    Zombie& struck = Alone();
    test::BusRecorder bus{scene};
    shot.ReceiveDamage(10.0f, 0.0f);
    Step();
    // Struck after its death: health stays at 0 instead of dropping to -5.
    shot.ReceiveDamage(5.0f, 0.0f);
    Step();
    EXPECT_FLOAT_EQ(shot.Health(), 0.0f);

    // Killed some other way while a hit was in flight.
    struck.ReceiveDamage(20.0f, 0.1f);
    struck.Die();
    Run(0.2f);
    // Die() ends the life without touching health, so 10 shows that the pending hit of 20 was
    // dropped.
    EXPECT_FLOAT_EQ(struck.Health(), 10.0f);
    EXPECT_EQ(bus.zombiesDied, (std::vector<IZombie*>{&shot, &struck}));
}

TEST_F(ZombieTest, TheRewardTextRisesOnlyOutsideBossFights) {
    struct Case {
        const char* what;
        bool bossFight;
        float rewardSeconds;
        bool hasText;
        bool rises;
    };
    for (const Case c : {Case{"on a floor", false, 0.8f, true, true}, Case{"in a boss fight", true, 0.8f, true, false},
                         Case{"no rise time", false, 0.0f, true, false}, Case{"no text", false, 0.8f, false, false}}) {
        SCOPED_TRACE(c.what);
        game::SceneContext::Of(scene).isBossFight = c.bossFight;
        Zombie& zombie = Alone();
        // No behaviours are passed, since the zombie is killed before it would have to walk or
        // fight. The fourth value is how long the reward text rises; 0 means it is not shown.
        zombie.Init(10.0f, 1.0f, 1500.0f, c.rewardSeconds, 0, nullptr, nullptr);
        // Kept in a local, because the case without text clears the zombie's own pointer and the
        // object must still be checked.
        engine::WorldText* text = zombie._deathReward;
        if (!c.hasText) zombie._deathReward = nullptr;
        const float restY = text->object().localPosition().y;
        test::BusRecorder bus{scene};

        zombie.ReceiveDamage(10.0f, 0.0f);
        Step();
        // Checked in each case: a missing text or rise time must not keep the death from being
        // reported.
        EXPECT_EQ(bus.zombiesDied.size(), 1u);
        EXPECT_EQ(text->object().activeSelf(), c.rises);
        if (!c.rises) continue;
        EXPECT_EQ(text->text, "$ " + game::Utils::StringFromNumber(zombie.Reward()));
        Run(c.rewardSeconds / 2);
        EXPECT_GT(text->object().localPosition().y, restY);
        // The second half of the rise plus two frames, enough for the text to be switched off and
        // put back.
        Run(c.rewardSeconds / 2 + 2 * kFrame);
        EXPECT_FALSE(text->object().activeSelf());
        EXPECT_NEAR(text->object().localPosition().y, restY, 1e-4f) << "back at rest for the next life";
    }
    // Cleared for whatever runs later in the same scene.
    game::SceneContext::Of(scene).isBossFight = false;
}

TEST_F(ZombieTest, EachZombiePaysWithinAFifthOfItsFloorsRewardForItsWholeLife) {
    std::set<float> rewards;
    for (int i = 0; i < 200; ++i) {
        Zombie& zombie = Alone();
        zombie.Init(10.0f, 1.0f, 100.0f, 0.5f, 0, nullptr, nullptr);
        // A fifth either way of the base reward of 100 gives 80 to 120.
        EXPECT_GE(zombie.Reward(), 80.0f);
        EXPECT_LE(zombie.Reward(), 120.0f);
        rewards.insert(zombie.Reward());
    }
    // The reward is drawn anew for each zombie; a few equal draws are allowed for.
    EXPECT_GT(rewards.size(), 150u);
    Zombie& zombie = Alone();
    const float reward = zombie.Reward();
    // Neither the killing hit nor the death draws the reward again, so the sum shown and the sum
    // paid agree.
    zombie.ReceiveDamage(10.0f, 0.0f);
    Run(0.3f);
    EXPECT_EQ(zombie.Reward(), reward);
}

TEST_F(ZombieTest, AnAdFreezesZombiesButHitsInFlightStillLand) {
    Zombie& zombie = Alone(10.0f, 1.0f);
    Step();
    const glm::vec3 before = zombie.object().position();
    game::SceneContext::Of(scene).IsAdPlaying = true;
    zombie.ReceiveDamage(3.0f, 0.1f);
    zombie.ReceiveDamage(7.0f, 0.2f);
    // At 0.15 s the hit due at 0.1 s has landed, leaving 10 - 3 = 7, and the one due at 0.2 s has
    // not.
    Run(0.15f);
    EXPECT_EQ(zombie.object().position(), before) << "no zombie walks behind an ad";
    EXPECT_FLOAT_EQ(zombie.Health(), 7.0f) << "the first hit landed at its time";
    Run(0.1f);
    EXPECT_TRUE(zombie.IsDead()) << "and the second killed, the ad still playing";
    game::SceneContext::Of(scene).IsAdPlaying = false;
    Step();
    EXPECT_EQ(zombie.object().position(), before) << "a dead zombie walks no more";
}

TEST_F(ZombieTest, TouchingACopStopsTheZombieOnTheFirstContactAndLeavingHimLetsItWalkOn) {
    game::Cop& cop = CopTemplate().instantiate(scene, {2.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
    // It starts 2 units from the cop at speed 3 and has 1.3 to walk until they touch, which takes
    // about 0.43 s of the 2 s allowed.
    Zombie& zombie = Alone(10.0f, 3.0f);
    // Walk until the two volumes overlap (0.35 + 0.35 apart); the next contact step stops it.
    ASSERT_TRUE(
        RunUntil([&] { return glm::distance(zombie.object().position(), cop.object().position()) <= 0.7f; }, 2.0f));
    const glm::vec3 touching = zombie.object().position();
    Step();
    EXPECT_TRUE(Melee(zombie));
    EXPECT_EQ(zombie.object().position(), touching) << "not one more step into the cop";
    Run(0.5f);
    EXPECT_TRUE(Melee(zombie)) << "staying in contact keeps it fighting";
    EXPECT_EQ(zombie.object().position(), touching);

    // Moves the cop out of reach without removing him, so the contact ends by distance. The first
    // frame ends the fight and the next one lets the zombie walk.
    cop.object().setPosition({10.0f, 0.0f, 5.0f});
    Step();
    EXPECT_FALSE(Melee(zombie));
    Step();
    EXPECT_GT(zombie.object().position().x, touching.x);
}

TEST_F(ZombieTest, TheEndOfTheDeathClipReturnsTheZombieToItsPoolOnce) {
    Zombie& zombie = Alone();
    zombie.ReceiveDamage(10.0f, 0.0f);
    // Shortly before the clip ends it must still be active, or the fall would be cut off.
    Run(kDeathClipSeconds - 0.1f);
    EXPECT_TRUE(zombie.object().activeSelf()) << "still falling";
    Run(0.2f);
    EXPECT_FALSE(zombie.object().activeSelf());
    // Both paths call for the release, so the pool has to ignore the second one.
    EXPECT_EQ(spawner->PooledCount(0), 1u) << "the end call and the deactivation both free it";
}

TEST_F(ZombieTest, ReturningFromThePoolMakesTheZombieNewAgain) {
    Zombie& zombie = Alone();
    zombie.ReceiveDamage(10.0f, 0.0f);
    Run(0.3f);
    ASSERT_TRUE(zombie._deathReward->object().activeSelf());
    // Switching it off and on imitates a stay in the pool. It happens 0.3 s after the hit, with
    // the reward text still rising, so the reset has to clear a half finished death.
    zombie.object().setActive(false);
    zombie.object().setActive(true);
    EXPECT_FALSE(zombie.IsDead());
    EXPECT_FALSE(zombie.object().getComponent<engine::Animator>()->getBool("Dead"));
    EXPECT_FALSE(Melee(zombie));
    EXPECT_FALSE(zombie._deathReward->object().activeSelf());
    // Activation clears the signs of death, but health and the other values of the new life come
    // from Init.
    zombie.Init(10.0f, 1.0f, 10.0f, 0.5f, 0, nullptr, nullptr);
    zombie.ReceiveDamage(4.0f, 0.0f);
    Step();
    EXPECT_FLOAT_EQ(zombie.Health(), 6.0f) << "a new life takes hits again";
}

TEST_F(ZombieTest, TheDeathSoundPlaysUnlessEffectsAreOff) {
    EnableSoundEffects();
    for (const bool muted : {false, true}) {
        SCOPED_TRACE(muted ? "effects off" : "effects on");
        // Muting goes through the shared sound component, so it applies to the zombie created
        // next.
        game::AudioManager::Instance(scene)->Sounds()->setMute(muted);
        Zombie& zombie = Alone();
        zombie.ReceiveDamage(10.0f, 0.0f);
        Step();
        EXPECT_EQ(zombie._audioSource->isPlaying(), !muted);
    }
}

}  // namespace
