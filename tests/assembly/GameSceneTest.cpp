// The game's own scene, headless: the building as a player starts it, on a real saved game.
#include "assembly/GameScene.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <optional>

#include "assembly/GameContext.hpp"
#include "core/GameManager.hpp"
#include "core/ILane.hpp"
#include "core/SavedGame.hpp"
#include "core/Settings.hpp"
#include "floors/Lane.hpp"
#include "floors/LaneGenerator.hpp"
#include "platform/base/ManualClock.hpp"
#include "platform/base/Random.hpp"
#include "platform/drawing/WorldText.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/store/SqliteStore.hpp"
#include "platform/system/DateTimeText.hpp"
#include "support/FrameTime.hpp"
#include "support/ShippedAssets.hpp"
#include "support/TempDir.hpp"

using game::GameManager;
using game::LaneGenerator;

namespace {

using test::kFrame;

// Builds the game scene over a SQLite file in a temporary folder, with the shipped settings and a
// clock that moves only by hand, then steps it one frame at a time. Open builds the scene from
// whatever the store holds at that moment, and Close destroys it, which writes the last save, so
// Close followed by Open acts as a second start of the same game. Store, clock and random source
// outlive the scene, so a test can change them between the two calls.
class GameSceneTest : public ::testing::Test {
protected:
    void Open() {
        scene = std::make_unique<engine::Scene>(random);
        game::GameScene::build(*scene,
                               game::GameContext{testing_support::shippedAssets(settings), store, dir.path(), clock});
        scene->step(kFrame);  // the saved game loads before this first frame
    }
    void Close() { scene.reset(); }
    void Play(float seconds) {
        // Steps whole frames, so the time played is rounded up to the next frame.
        for (float t = 0.0f; t < seconds; t += kFrame) scene->step(kFrame);
    }
    // Plays until the welcome picture has gone; the seconds it took.
    float PlayThroughWelcome() {
        float seconds = 0.0f;
        // The five-second cap turns a welcome that never ends into a wrong number instead of a
        // test that hangs.
        while (!game::GameManager::Instance(*scene)->IsWelcomeOver() && seconds < 5.0f) {
            scene->step(kFrame);
            seconds += kFrame;
        }
        return seconds;
    }

    test::TempDir dir;
    engine::SqliteStore store{dir / "savegame.db"};
    engine::ManualClock clock{std::chrono::sys_days{std::chrono::year{2025} / 6 / 1} + std::chrono::hours{9}};
    std::shared_ptr<const game::Settings> settings = game::Settings::Load(testing_support::shippedFolder());
    engine::Random random{engine::Random::unpredictableSeed()};  // every scene of a test draws from it in turn
    // Declared last, so it is destroyed first: the scene saves on its way out and still needs the
    // store, the clock and the settings declared above it.
    std::unique_ptr<engine::Scene> scene;
};

}  // namespace

TEST_F(GameSceneTest, ANewGameStartsWithTheFirstFloorAndTheLockedFloorAboveIt) {
    Open();
    // Asserted, because the next check reads the first element.
    ASSERT_EQ(game::LaneGenerator::Instance(*scene)->Lanes().size(),
              static_cast<std::size_t>(settings->NumberOfStartingLanes()));
    EXPECT_EQ(game::LaneGenerator::Instance(*scene)->Lanes()[0]->SceneObject().name(), "Floor 1");
    ASSERT_NE(game::LaneGenerator::Instance(*scene)->LockedLane(), nullptr);
    // Floors stand one spacing apart from height zero, so the locked one sits at the spacing times
    // the number of open floors: one open floor puts it at one spacing, three at three.
    EXPECT_FLOAT_EQ(game::LaneGenerator::Instance(*scene)->LockedLane()->position().y,
                    settings->LaneSpacing() * static_cast<float>(settings->NumberOfStartingLanes()));
    EXPECT_EQ(game::GameManager::Money(*scene), 0.0f);
    // Two frames of tolerance cover the step Open has already taken, which is not counted in the
    // result, and the rounding to whole frames.
    EXPECT_NEAR(PlayThroughWelcome(), 0.75f, 2 * kFrame);
}

TEST_F(GameSceneTest, TheFirstKillComesWithinTwoSecondsOfTheWelcomePicture) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        // The seed is set before Open, so that everything the new scene draws comes from this
        // seed.
        random.setSeed(seed);
        // Empties the save left by the previous seed's Close. Otherwise its money would be loaded
        // and the loop below would end before a single kill.
        store.replaceAll({});
        Open();
        PlayThroughWelcome();
        float seconds = 0.0f;
        while (game::GameManager::Money(*scene) <= 0.0f && seconds < 5.0f) {
            scene->step(kFrame);
            seconds += kFrame;
        }
        // The loop counts whole frames, so a kill right at two seconds may be counted one frame
        // late.
        EXPECT_LE(seconds, 2.0f + kFrame);
        Close();
    }
}

TEST_F(GameSceneTest, KillsPayMoneyAndTheSameExperienceAndTheFloorKeepsItsZombies) {
    Open();
    Play(12.0f);
    EXPECT_GT(game::GameManager::Money(*scene), 0.0f);
    // Both start at zero in a new game and nothing is spent here, so the totals must match as well
    // as the single rewards.
    EXPECT_FLOAT_EQ(game::GameManager::Instance(*scene)->CurrentExp(), game::GameManager::Money(*scene));
    auto& floor = static_cast<game::Lane&>(*game::LaneGenerator::Instance(*scene)->Lanes()[0]);
    // The count is checked after kills have been paid, so the dead must not leave the floor with
    // fewer zombies.
    EXPECT_EQ(floor.Zombies().size(), static_cast<std::size_t>(settings->ZombiesAmount()));
}

TEST_F(GameSceneTest, ClosingSavesAndTheNextStartPaysTheTimeAwayAtAShareOfThePlayIncome) {
    Open();
    Play(20.0f);
    Close();  // the last save happens on the way out
    const int moneyAtClose = store.getInt("Money");
    EXPECT_GT(moneyAtClose, 0);
    EXPECT_EQ(store.getInt("LanesQuantity"), 1);
    EXPECT_EQ(store.getString("Time"), engine::DateTimeText::format(clock.now()));

    const std::optional<double> playIncome = game::SavedGame::ReadRate(store, game::SavedGame::PlayIncomeKey);
    ASSERT_TRUE(playIncome) << "what the building earned in play is kept";

    // These 100 seconds are the factor 100.0 in the expected payment below.
    clock.advance(std::chrono::seconds(100));
    Open();
    const float awayIncome = settings->OfflineIncomeFactor() * static_cast<float>(*playIncome);
    // The payment drops the fraction only after multiplying by the time: 2.345 a second over 100
    // seconds gives 234.5 and pays 234, where cutting the rate first would pay 200.
    const float expected = static_cast<float>(std::trunc(static_cast<double>(awayIncome) * 100.0));
    // The wide margin shows that the payment comes from the income kept from play; one based on
    // the passive income would be far smaller.
    EXPECT_GT(expected, 4.0f * game::GameManager::PassiveIncome(*scene) * 100.0f) << "far beyond the offline estimate";
    EXPECT_FLOAT_EQ(game::GameManager::Money(*scene), static_cast<float>(moneyAtClose) + expected);
}

TEST_F(GameSceneTest, ASavedBuildingComesBackWithEachFloorsUpgradesOnItsRankPlate) {
    // Only the middle floor has a level key, so the outer two must come back at level 0. The saved
    // time equals the clock, so no time away is involved.
    store.replaceAll({engine::StoreEntry::ofInt("Save", 2), engine::StoreEntry::ofInt("Seed", 5),
                      engine::StoreEntry::ofInt("LanesQuantity", 3), engine::StoreEntry::ofInt("Lane1Level", 4),
                      engine::StoreEntry::ofString("Time", engine::DateTimeText::format(clock.now()))});
    Open();
    PlayThroughWelcome();  // the plates show the floors' state once the game has begun
    scene->step(kFrame);
    ASSERT_EQ(game::LaneGenerator::Instance(*scene)->Lanes().size(), 3u);
    const int levels[] = {0, 4, 0};
    for (int floor = 0; floor < 3; ++floor) {
        auto& lane =
            static_cast<game::Lane&>(*game::LaneGenerator::Instance(*scene)->Lanes()[static_cast<std::size_t>(floor)]);
        EXPECT_EQ(lane.CurrentUpgradeLevel(), levels[floor]);
        // The plate counts from one while the level counts from zero: level 4 reads "Rank 5".
        EXPECT_EQ(lane._parts.rankText->text, "Rank " + std::to_string(levels[floor] + 1));
    }
    EXPECT_FLOAT_EQ(game::LaneGenerator::Instance(*scene)->LockedLane()->position().y, 3.0f * settings->LaneSpacing());
}

TEST_F(GameSceneTest, SentToTheBackgroundTheGameSavesAtOnce) {
    Open();
    Play(3.0f);
    // Moves the clock away from the moment of any earlier save, so the time checked below can only
    // have been written by the pause.
    clock.advance(std::chrono::seconds(7));
    scene->notifyApplicationPause(true);
    EXPECT_EQ(store.getString("Time"), engine::DateTimeText::format(clock.now()));
    EXPECT_EQ(store.getInt("Save"), 2);
}
