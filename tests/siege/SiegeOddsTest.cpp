// Whether a player can win the siege: a bot plays whole fights on the real scene, headless,
// tapping the zombie nearest to a cop whenever the sniper is ready (or a moment later, as a
// person would), and another player lets the squad fight alone. The first must win the first
// levels' fights, the second lose them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "audio/AudioManager.hpp"
#include "core/EventsType.hpp"
#include "core/IZombie.hpp"
#include "platform/drawing/Fonts.hpp"
#include "platform/drawing/HeadlessSurface.hpp"
#include "platform/drawing/Renderer.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/system/Random.hpp"
#include "siege/BossRoom.hpp"
#include "support/BossRoomFixture.hpp"
#include "ui/UIManager.hpp"

namespace {

using game::EventsType;
using test::EventCounter;

enum class Outcome { Won, Lost, Undecided };

class SiegeOddsTest : public test::BossRoomFixture {
protected:
    /// The living zombie of the room nearest to any standing cop, or none.
    game::IZombie* Nearest() const {
        game::IZombie* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (game::IZombie* zombie : Room().Zombies()) {
            const glm::vec3 at = zombie->SceneObject().position();
            for (const game::Cop* cop : Room().Cops()) {
                const glm::vec3 offset = at - cop->object().position();
                const float distance = offset.x * offset.x + offset.z * offset.z;
                if (distance < best) best = distance, nearest = zombie;
            }
        }
        return nearest;
    }

    /// One fight from entering the room to its outcome, the sniper tapping when `snipes`,
    /// `reaction` seconds after he has reloaded.
    Outcome Fight(bool snipes, float reaction = 0.0f, const std::function<void()>& everyFrame = {}) {
        EventCounter won(EventsType::BossKilled, *scene);
        EventCounter lost(EventsType::BossFailed, *scene);
        game::UIManager::Instance(*scene)->StartBossFight(false);  // as FIGHT does
        const game::AudioManager& audio = *game::AudioManager::Instance(*scene);
        const double end = scene->time().unscaledTime() + Room().EventDuration() + 30.0;
        double readySince = scene->time().unscaledTime();
        while (won.count == 0 && lost.count == 0 && scene->time().unscaledTime() < end) {
            if (everyFrame) everyFrame();
            if (!audio.IsSniperShotReady()) readySince = scene->time().unscaledTime();
            const bool reacted = scene->time().unscaledTime() - readySince >= reaction - 1e-6;
            game::IZombie* target = snipes && audio.IsSniperShotReady() && reacted ? Nearest() : nullptr;
            if (target)
                Tap(ScreenOf(target->SceneObject().position()));
            else
                scene->step(kFrame);
        }
        if (everyFrame) everyFrame();
        // Back to the building through the screen, the room cleaned for the next fight.
        const Outcome outcome = won.count > 0 ? Outcome::Won : lost.count > 0 ? Outcome::Lost : Outcome::Undecided;
        if (outcome == Outcome::Won)
            TapWidget("BackToBuilding", "BossWinPopUp");
        else if (outcome == Outcome::Lost)
            TapWidget("Leave", "BossFailPopUp");
        else
            game::UIManager::Instance(*scene)->StartBossFight(true);
        return outcome;
    }

    /// Fights `fights` times with a building of `floors` floors; the share won.
    float WinShare(int floors, bool snipes, int fights, unsigned seed, float reaction = 0.0f) {
        OpenBuilding(floors);
        engine::Random::shared().setSeed(seed);
        int wins = 0;
        for (int i = 0; i < fights; ++i) wins += Fight(snipes, reaction) == Outcome::Won ? 1 : 0;
        return static_cast<float>(wins) / static_cast<float>(fights);
    }
};

// Kept quick: a few fights of three floors, each way.
TEST_F(SiegeOddsTest, ASnipingPlayerWinsTheFirstLevelsFightAndAnIdleOneLosesIt) {
    EXPECT_GE(WinShare(3, true, 3, 11), 2.0f / 3.0f) << "sniping well wins";
    EXPECT_EQ(WinShare(3, false, 3, 11), 0.0f) << "the squad alone does not hold out";
}

// A cop's volume and a room zombie's (scaled up with its figure) meet from this far apart on the
// floor, their chests standing at different heights.
constexpr float kTouching = 0.75f;

TEST_F(SiegeOddsTest, ZombiesNeverAppearTouchingACop) {
    OpenBuilding(10);
    engine::Random::shared().setSeed(5);
    Room()._zombieSpawnDelay = Room()._maximumZombieSpawnDelay = 0.1f;  // many zombies in a short fight
    SwitchFight();
    PlayUntilBattle();
    float nearest = std::numeric_limits<float>::max();
    int appeared = 0;
    for (int frame = 0; frame < 60 * 10; ++frame) {
        for (game::IZombie* zombie : Room().Zombies()) {
            ++appeared;
            for (const game::Cop* cop : Room().Cops()) {
                const glm::vec3 offset = zombie->SceneObject().position() - cop->object().position();
                nearest = std::min(nearest, std::hypot(offset.x, offset.z));
            }
            zombie->ReceiveDamage(1e9f, 0.0f);  // seen where it came in, and gone: the squad stays
        }
        scene->step(kFrame);
    }
    EXPECT_GT(appeared, 50);
    EXPECT_GT(nearest, kTouching + 0.5f);
}

// Not run with the suite: the figures for squads of 1, 3 and 10 floors.
//   ./build/deadrise_tests --gtest_also_run_disabled_tests --gtest_filter='SiegeOddsTest.DISABLED_*'
TEST_F(SiegeOddsTest, DISABLED_PrintsTheShareOfFightsWon) {
    constexpr int kFights = 20;
    for (int floors : {1, 3, 10}) {
        const float sniping = WinShare(floors, true, kFights, 100 + floors);
        const float slower = WinShare(floors, true, kFights, 300 + floors, 0.3f);
        const float idle = WinShare(floors, false, kFights, 200 + floors);
        std::printf("%2d floors: sniping wins %3.0f%%, 0.3 s slower %3.0f%%, idle %3.0f%% (%d fights each)\n", floors,
                    100.0f * sniping, 100.0f * slower, 100.0f * idle, kFights);
    }
}

// Pictures of a first-level fight of three floors won by sniping, for a designer to look at:
// set DEADRISE_ROOM_PICTURES to a folder and run `build/deadrise_tests
// --gtest_filter='SiegeOddsTest.Pictures*'`. Without it the test is skipped.
TEST_F(SiegeOddsTest, PicturesOfAFightWonBySniping) {
    const char* wanted = std::getenv("DEADRISE_ROOM_PICTURES");
    if (!wanted) GTEST_SKIP() << "set DEADRISE_ROOM_PICTURES to a folder to get the pictures";
    const std::filesystem::path folder = wanted;
    std::filesystem::create_directories(folder);
    engine::HeadlessSurface surface;
    engine::Fonts fonts;
    auto picture = [&](const std::string& name) {
        engine::Renderer renderer(surface, fonts);
        renderer.draw(*scene);
        EXPECT_TRUE(renderer.screenshot((folder / name).string())) << name;
    };
    OpenBuilding(3, 3);
    engine::Random::shared().setSeed(3);
    double vanStopped = -1.0;
    bool midFight = false, boarding = false;
    const Outcome outcome = Fight(true, 0.0f, [&] {
        const double now = scene->time().unscaledTime();
        if (!midFight && Room().EventDurationLeft() < 30.0f) midFight = (picture("sniped-mid-fight.png"), true);
        if (Room().IsVanReady() && vanStopped < 0.0) vanStopped = now;
        if (!boarding && vanStopped >= 0.0 && now > vanStopped + 0.4) boarding = (picture("sniped-boarding.png"), true);
        if (Shown("BossWinPopUp")) picture("sniped-won.png");
    });
    EXPECT_EQ(outcome, Outcome::Won);
}

}  // namespace
