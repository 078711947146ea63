/*
 * Drives one cop through shooting, running to a post, contact with a zombie, taps, turning and
 * dressing, and reads the results from the message bus, the animator and the sound source. Whether
 * he runs decides most outcomes: Run(post, true) sets him moving and blocks shots, taps and death
 * by contact, while Run(post, false) leaves him standing. The dressing tests rely on state shared
 * through the scene, since floor cops record their looks in floor order and the boss room reads
 * those records back.
 */
#include <gtest/gtest.h>

#include "ads/AdManager.hpp"
#include "core/SceneContext.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "sounds/AudioManager.hpp"
#include "support/FloorFixture.hpp"

using game::Cop;
using game::GameManager;
using game::ICop;

namespace {

class CopTest : public test::FloorFixture {
protected:
    CopTest() { Build(); }

    // A member initialiser, so he is created before the constructor's body calls Build().
    Cop& cop = CopTemplate().instantiate(scene, {0.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));

    bool ShootTriggerSet() const { return cop.object().getComponent<engine::Animator>()->getBool("Shoot"); }

    // The index of the one active part of `parts`, -1 for none, -2 for several.
    static int Worn(const std::vector<engine::SceneObject*>& parts) {
        // The first active part stores its index and a further one turns the result into -2, where
        // it stays: active parts 1 and 3 give -1, 1, then -2.
        int worn = -1;
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (parts[i]->activeSelf()) worn = worn == -1 ? static_cast<int>(i) : -2;
        return worn;
    }
};

TEST_F(CopTest, AShotBroadcastsCopShotUnlessHeRuns) {
    EnableSoundEffects();
    test::BusRecorder bus{scene};
    // His post is 10 units away, so he is still running when the shot is asked for.
    cop.Run({10.0f, 0.0f, 0.0f}, true);
    cop.Shoot();
    EXPECT_TRUE(bus.copShots.empty());
    EXPECT_FALSE(ShootTriggerSet());
    EXPECT_FALSE(cop._audioSource->isPlaying());

    // Passing false ends the run, and the same call to Shoot() now goes through.
    cop.Run({10.0f, 0.0f, 0.0f}, false);
    cop.Shoot();
    EXPECT_EQ(bus.copShots, std::vector<ICop*>{&cop});
    EXPECT_TRUE(ShootTriggerSet());
    EXPECT_TRUE(cop._audioSource->isPlaying());
}

TEST_F(CopTest, AShotSoundStillPlayingIsNotStartedAgain) {
    EnableSoundEffects();
    test::BusRecorder bus{scene};
    cop.Shoot();
    Run(0.15f);
    cop.Shoot();
    EXPECT_EQ(bus.copShots.size(), 2u);
    // Time since the first shot is now the clip's length plus 0.03 s. A sound restarted by the
    // second shot at 0.15 s would have another 0.12 s to play.
    Run(kShotClipSeconds - 0.15f + 0.03f);
    EXPECT_FALSE(cop._audioSource->isPlaying()) << "the first sound ran out; a restart would still play";
}

TEST_F(CopTest, WithEffectsOffShotsAreSilentButStillCount) {
    test::BusRecorder bus{scene};
    cop.Shoot();  // no sound component at all
    // From here the sound component exists but is muted, the second way for effects to be off; the
    // broadcast must go out in both cases.
    EnableSoundEffects();
    game::AudioManager::Instance(scene)->Sounds()->setMute(true);
    cop.Shoot();
    EXPECT_FALSE(cop._audioSource->isPlaying());
    EXPECT_EQ(bus.copShots.size(), 2u);
}

TEST_F(CopTest, ARunningCopStopsNearHisPostAndReportsItOnce) {
    test::BusRecorder bus{scene};
    const glm::vec3 post{5.0f, 0.0f, 0.0f};
    cop.Run(post, true);
    EXPECT_GT(cop.object().forward().x, 0.999f) << "he turns to his post at once";
    Run(0.5f);
    // Distance is time times speed: 0.5 s at twice the zombies' speed, with 0.05 allowed for whole
    // frames.
    EXPECT_NEAR(cop.object().position().x, 0.5f * 2.0f * settings->ZombieSpeed(), 0.05f) << "twice the zombies' speed";
    ASSERT_TRUE(RunUntil([&] { return !cop.IsRunning(); }, 5.0f));
    // He counts as arrived within a squared distance of 0.5, about 0.71 units, so he halts short
    // of the exact post.
    EXPECT_LT(glm::distance(cop.object().position(), post), std::sqrt(0.5f));
    const glm::vec3 stopped = cop.object().position();
    // Another second of frames would show a repeated report or a further step.
    Run(1.0f);
    EXPECT_EQ(bus.copsInPosition, 1);
    EXPECT_EQ(cop.object().position(), stopped);
}

TEST_F(CopTest, RunWithoutRunningOnlyStoresThePost) {
    // Kept to show that, unlike a real run, this call does not turn him toward the post.
    const glm::quat facing = cop.object().rotation();
    cop.Run({5.0f, 0.0f, 0.0f}, false);
    Run(0.5f);
    EXPECT_FALSE(cop.IsRunning());
    EXPECT_EQ(cop.object().rotation(), facing);
    EXPECT_EQ(cop.object().position(), glm::vec3(0.0f));
}

TEST_F(CopTest, AnAdHoldsARunningCop) {
    cop.Run({5.0f, 0.0f, 0.0f}, true);
    game::SceneContext::Of(scene).IsAdPlaying = true;
    Run(0.5f);
    EXPECT_EQ(cop.object().position(), glm::vec3(0.0f));
    // The ad pauses the run but does not cancel it.
    EXPECT_TRUE(cop.IsRunning());
}

TEST_F(CopTest, AZombieReachingHimKillsHimOnlyWhileHeStands) {
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running ? "running" : "standing");
        test::BusRecorder bus{scene};
        // A post 100 units off keeps him from arriving during the running case; in the standing
        // case it is merely stored.
        cop.Run(cop.object().position() + glm::vec3(0.0f, 0.0f, 100.0f), running);
        game::SceneContext::Of(scene).IsAdPlaying = true;  // keep everyone where they are
        game::Zombie& zombie = ZombieTemplate(0).instantiate(scene, cop.object().position() + glm::vec3(0.5f, 0, 0),
                                                             glm::quat(1, 0, 0, 0));
        // The zombie is put 0.5 units from him, close enough to touch, so one frame is enough for
        // the contact to be reported.
        Step();
        EXPECT_EQ(bus.copsKilled, running ? std::vector<Cop*>{} : std::vector<Cop*>{&cop});
        // Removed before the next case, so that its contact cannot count there.
        scene.destroy(zombie.object());
        Step();
    }
}

TEST_F(CopTest, ATapOnHimIsReportedUnlessHeRuns) {
    test::BusRecorder bus{scene};
    cop.Run({5.0f, 0.0f, 0.0f}, true);
    cop.CopClicked();
    EXPECT_TRUE(bus.copClicks.empty());
    cop.Run({5.0f, 0.0f, 0.0f}, false);
    cop.CopClicked();
    EXPECT_EQ(bus.copClicks, std::vector<ICop*>{&cop});
}

TEST_F(CopTest, LookAtTurnsHimTowardTheTargetInATenthOfASecond) {
    engine::SceneObject& target = scene.createObject("Target");
    target.setPosition({5.0f, 0.0f, 0.0f});
    // He starts out facing away from +x, the target's direction, so the turn can be followed
    // through forward().x.
    cop.LookAt(target);
    Run(0.05f);
    EXPECT_LT(cop.object().forward().x, 0.99f) << "still turning";
    // One frame beyond the tenth of a second leaves room for rounding in the summed frame times.
    Run(0.05f + kFrame);
    EXPECT_GT(cop.object().forward().x, 0.9999f);
}

TEST_F(CopTest, FloorCopsAreDressedInFloorOrderAndTheBossRoomSendsTheSameMen) {
    for (int i = 0; i < 3; ++i) AddFloor();
    ASSERT_EQ(game::Cop::UsedBodyParts(scene).size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(testing::Message() << "floor " << i);
        const Cop& floorCop = *FloorAt(i)._cop;
        // A look is three indexes, in the order body, head, gun; glasses are not part of it.
        const auto& look = game::Cop::UsedBodyParts(scene)[static_cast<std::size_t>(i)].BodyParts;
        EXPECT_EQ(Worn(floorCop._parts.bodies), look[0]);
        EXPECT_EQ(Worn(floorCop._parts.heads), look[1]);
        EXPECT_EQ(Worn(floorCop._parts.guns), look[2]);
        EXPECT_NE(Worn(floorCop._parts.glasses), -2) << "one pair of glasses at most";
    }

    game::SceneContext::Of(scene).isBossFight = true;
    const auto& second = game::Cop::UsedBodyParts(scene)[1].BodyParts;
    // Lane 1 picks the second recorded look, that of the cop on floor 1.
    cop.Lane(1);
    cop.GenerateBody();
    EXPECT_EQ(Worn(cop._parts.bodies), second[0]);
    EXPECT_EQ(Worn(cop._parts.heads), second[1]);
    EXPECT_EQ(Worn(cop._parts.guns), second[2]);
    // The record has no entry for glasses, so in the boss room he wears none.
    EXPECT_EQ(Worn(cop._parts.glasses), -1);
    EXPECT_EQ(game::Cop::UsedBodyParts(scene).size(), 3u) << "the boss room records nothing";
}

TEST_F(CopTest, ABossRoomCopWithoutARecordedLookIsLeftUndressed) {
    // One floor means one recorded look, at index 0, so asking for lane 1 finds nothing: an error
    // is logged and no body part is switched on.
    AddFloor();
    game::SceneContext::Of(scene).isBossFight = true;
    cop.Lane(1);
    cop.GenerateBody();
    EXPECT_EQ(Worn(cop._parts.bodies), -1);
    EXPECT_TRUE(logged.contains(engine::Log::Level::Error, "no recorded look"));
}

TEST_F(CopTest, AboutHalfTheFloorCopsWearGlasses) {
    int withGlasses = 0;
    for (int i = 0; i < 200; ++i) {
        Cop& dressed = CopTemplate().instantiate(scene);
        dressed.GenerateBody();
        if (Worn(dressed._parts.glasses) >= 0) ++withGlasses;
    }
    // With a chance of one half, 200 cops give 100 on average with a standard deviation of about
    // 7, so 25 is more than three deviations.
    EXPECT_NEAR(withGlasses, 100, 25);
}

}  // namespace
