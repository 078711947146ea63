// Whether a player can win the siege: the simulator's person plays whole fights on the real
// scene, headless, tapping what the screen shows with a person's eyes and finger, and another
// player lets the squad fight alone. The first must win the fights of the first levels,
// with one cop and with a few, the second lose them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "core/EventsType.hpp"
#include "core/IZombie.hpp"
#include "platform/base/Random.hpp"
#include "platform/drawing/Fonts.hpp"
#include "platform/drawing/HeadlessSurface.hpp"
#include "platform/drawing/Renderer.hpp"
#include "platform/scene/SceneObject.hpp"
#include "siege/BossRoom.hpp"
#include "sim/HumanPlayer.hpp"
#include "support/BossRoomFixture.hpp"
#include "support/CaseName.hpp"
#include "ui/UIManager.hpp"

namespace {

using game::EventsType;
using test::EventCounter;

enum class Outcome { Won, Lost, Undecided };

class SiegeOddsTest : public test::BossRoomFixture {
protected:
    /// Who plays the fight: nobody (the squad alone), the fixture's sniper (who taps only when
    /// the sniper has reloaded) or the simulator's person (who taps what it sees as often as
    /// its finger and eyes allow, reloaded or not).
    enum class Player { Nobody, FixtureSniper, SimulatorPerson };

    /// One fight from entering the room to its outcome.
    Outcome Fight(Player player, const std::function<void()>& everyFrame = {}) {
        EventCounter won(EventsType::BossKilled, *scene);
        EventCounter lost(EventsType::BossFailed, *scene);
        game::UIManager::Instance(*scene)->Boss().StartBossFight(false);  // as FIGHT does
        const double end = scene->time().unscaledTime() + Room().EventDuration() + 30.0;
        const PersonSniper sniper;
        game::HumanPlayer person(++people_);
        while (won.count == 0 && lost.count == 0 && scene->time().unscaledTime() < end) {
            if (everyFrame) everyFrame();
            if (player == Player::FixtureSniper) {
                StepAsSniper(sniper);
                continue;
            }
            scene->step(kFrame);
            if (player == Player::SimulatorPerson) person.act(*scene);
        }
        if (everyFrame) everyFrame();
        // Back to the building through the screen, the room cleaned for the next fight.
        const Outcome outcome = won.count > 0 ? Outcome::Won : lost.count > 0 ? Outcome::Lost : Outcome::Undecided;
        if (outcome == Outcome::Won)
            TapWidget("BackToBuilding", "BossWinPopUp");
        else if (outcome == Outcome::Lost)
            TapWidget("Leave", "BossFailPopUp");
        else
            game::UIManager::Instance(*scene)->Boss().StartBossFight(true);
        return outcome;
    }

    /// Fights `fights` times with a building of `floors` floors at `level`; the share won.
    float WinShare(int floors, int level, Player player, int fights, unsigned seed) {
        OpenBuilding(floors, level);
        scene->random().setSeed(seed);
        int wins = 0;
        for (int i = 0; i < fights; ++i) wins += Fight(player) == Outcome::Won ? 1 : 0;
        return static_cast<float>(wins) / static_cast<float>(fights);
    }

    std::uint32_t people_ = 0;  // each fight's person has a seed of its own
};

struct SquadCase {
    const char* name;
    int floors;
    int level;
};

void PrintTo(const SquadCase& c, std::ostream* out) { *out << c.floors << " floors at level " << c.level; }

class SiegeOddsSquadTest : public SiegeOddsTest, public testing::WithParamInterface<SquadCase> {};

// Kept quick: a few fights each way. The first siege comes with one floor; four floors fight at
// level 16, two and a half minutes.
TEST_P(SiegeOddsSquadTest, APersonWhoSnipesWinsAndASquadLeftAloneLoses) {
    const SquadCase& c = GetParam();
    EXPECT_GE(WinShare(c.floors, c.level, Player::SimulatorPerson, 3, 11), 2.0f / 3.0f) << "a person who snipes wins";
    EXPECT_EQ(WinShare(c.floors, c.level, Player::Nobody, 2, 11), 0.0f) << "the squad alone does not hold out";
}

INSTANTIATE_TEST_SUITE_P(Siege, SiegeOddsSquadTest,
                         testing::Values(SquadCase{"OneCop", 1, 0}, SquadCase{"FourCopsAtLevel16", 4, 16}),
                         test::CaseName{});

// A cop's volume and a room zombie's meet from this far apart on the floor, at one chest height.
constexpr float kTouching = 0.6f;

TEST_F(SiegeOddsTest, ZombiesNeverAppearTouchingACop) {
    OpenBuilding(10);
    scene->random().setSeed(5);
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
    for (const SquadCase c : {SquadCase{"", 1, 0}, SquadCase{"", 3, 8}, SquadCase{"", 4, 16}, SquadCase{"", 10, 30}}) {
        const auto seed = static_cast<unsigned>(c.floors);
        const float person = WinShare(c.floors, c.level, Player::SimulatorPerson, kFights, 100 + seed);
        const float sniper = WinShare(c.floors, c.level, Player::FixtureSniper, kFights, 300 + seed);
        const float idle = WinShare(c.floors, c.level, Player::Nobody, kFights / 4, 200 + seed);
        std::printf(
            "%2d floors, level %2d: the simulator's person wins %3.0f%%, the fixture's sniper %3.0f%%, "
            "nobody %3.0f%% (%d, %d and %d fights)\n",
            c.floors, c.level, 100.0f * person, 100.0f * sniper, 100.0f * idle, kFights, kFights, kFights / 4);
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
    scene->random().setSeed(3);
    double vanStopped = -1.0;
    bool midFight = false, boarding = false;
    const Outcome outcome = Fight(Player::SimulatorPerson, [&] {
        const double now = scene->time().unscaledTime();
        if (!midFight && Room().EventDurationLeft() < 30.0f) midFight = (picture("sniped-mid-fight.png"), true);
        if (Room().IsVanReady() && vanStopped < 0.0) vanStopped = now;
        if (!boarding && vanStopped >= 0.0 && now > vanStopped + 0.4) boarding = (picture("sniped-boarding.png"), true);
        if (Shown("BossWinPopUp")) picture("sniped-won.png");
    });
    EXPECT_EQ(outcome, Outcome::Won);
}

}  // namespace
