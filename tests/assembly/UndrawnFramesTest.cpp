// The game played headless without drawing its frames computes what it computes when every frame
// is drawn: the looks that such frames skip (poses, facing, culling, sprays, trails) are only
// looks, and they catch up before the frame that is drawn.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include <nlohmann/json.hpp>

#include "assembly/GameContext.hpp"
#include "assembly/GameScene.hpp"
#include "core/GameManager.hpp"
#include "core/Settings.hpp"
#include "floors/LaneGenerator.hpp"
#include "platform/base/ManualClock.hpp"
#include "platform/base/Random.hpp"
#include "platform/drawing/HeadlessSurface.hpp"
#include "platform/drawing/Pixels.hpp"
#include "platform/drawing/Renderer.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/services/HouseAdService.hpp"
#include "platform/store/SqliteStore.hpp"
#include "support/DrawingFixture.hpp"
#include "support/FrameTime.hpp"
#include "support/ShippedAssets.hpp"
#include "support/TempDir.hpp"

namespace {

using test::kFrame;
constexpr int kFloors = 3;
constexpr int kMinutes = 3;
constexpr int kDrawnAtTheEnd = 60;  // the headless run draws its last second before a screenshot

// The shipped balance as it stood when these numbers were taken, so that tuning the assets does
// not move them; a field added later keeps its shipped value.
std::shared_ptr<const game::Settings> pinnedBalance() {
    nlohmann::json asset = testing_support::shippedFolder().json("Settings");
    const nlohmann::json pinned = {{"SavePeriod", 10},
                                   {"SoloZombieSpawnDelay", 20},
                                   {"RunningManEventDelay", 120},
                                   {"BossAccessTimerDelay", 60},
                                   {"BossAccessTimer", 900},
                                   {"NumberOfStartingLanes", 1},
                                   {"ZombieSpeed", 1.2},
                                   {"ZombieSpeedBossRoom", 1.5},
                                   {"ZombieRewardLifetime", 0.8},
                                   {"LaneSpacing", 2.5},
                                   {"BulletLifetime", 0.1},
                                   {"ZombieAmbientSoundIntervals", 6},
                                   {"ZombiesAmount", 5},
                                   {"ZombiesHP", 100},
                                   {"ZombiesReward", 50},
                                   {"CopDamage", 100},
                                   {"UpgradeCost", 3000},
                                   {"ZombiesSpawnDelay", 1.5},
                                   {"CopAttackDelay", 0.4},
                                   {"ZombiesHPGrowthLane", 1.9},
                                   {"ZombiesRewardGrowthLane", 2.0},
                                   {"CopDamageGrowthLane", 1.9},
                                   {"CopAttackDelayGrowthLane", 1.0},
                                   {"UpgradeCostGrowthLane", 2.2},
                                   {"ZombiesHPGrowthLevel", 1.07},
                                   {"ZombiesRewardGrowthLevel", 1.09},
                                   {"CopDamageGrowthLevel", 1.08},
                                   {"CopAttackDelayGrowthLevel", 0.99},
                                   {"UpgradeCostGrowthLevel", 1.16},
                                   {"NewLanePrice", 30000},
                                   {"NewLanePriceGrowth", 2.0},
                                   {"EXPForLevel", 30000},
                                   {"EXPForLevelGrowth", 1.25},
                                   {"LevelUpReward", 1250},
                                   {"LevelUpRewardGrowth", 1.25}};
    asset.update(pinned);
    asset["ZombieSpawnDisplaycement"] = {{"x", 0}, {"y", 0.4}};
    return std::make_shared<const game::Settings>(game::Settings::FromJson(asset, "Settings (pinned)"));
}

struct Played {
    double money = 0.0;
    double experience = 0.0;
    float level = 0.0f;
    std::size_t objects = 0;
    engine::Pixels frame;
};

// A seeded new game grown to kFloors floors and played for kMinutes, its last frame drawn.
Played play(bool drawEveryFrame) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    test::TempDir dir;
    engine::SqliteStore store(dir / "savegame.db");
    engine::ManualClock clock{std::chrono::sys_days{std::chrono::year{2025} / 6 / 1} + std::chrono::hours{9}};
    engine::Random random(11);
    engine::HeadlessSurface surface;
    engine::Renderer renderer(surface, drawing_test::sharedFonts());
    Played played;
    {
        engine::Scene scene(random);
        const game::GameAssets assets = testing_support::shippedAssets(pinnedBalance());
        engine::AdService& ads = game::GameScene::buildHouseAds(scene, engine::HouseAdMode::House, assets);
        game::GameScene::build(scene, game::GameContext{assets, store, dir.path(), clock, &ads});
        scene.step(kFrame);
        game::LaneGenerator* building = game::LaneGenerator::Instance(scene);
        while (building && building->LaneAmount() < kFloors) building->GenerateLane();
        const int frames = kMinutes * 60 * 60;
        for (int frame = 0; frame < frames; ++frame) {
            scene.setDrawn(drawEveryFrame || frame >= frames - kDrawnAtTheEnd);
            scene.step(kFrame);
        }
        const game::GameManager& game = *game::GameManager::Instance(scene);
        played = {game.Money(), game.CurrentExp(), game.CurrentLevel(), scene.objectCount(), {}};
        renderer.draw(scene);
        played.frame = renderer.readPixels();
    }
    return played;
}

}  // namespace

TEST(UndrawnFrames, AGamePlayedUndrawnEarnsTheSameAndLooksTheSameOnceDrawn) {
    const Played drawn = play(true);
    const Played undrawn = play(false);
    EXPECT_EQ(undrawn.money, drawn.money);
    EXPECT_EQ(undrawn.experience, drawn.experience);
    EXPECT_EQ(undrawn.level, drawn.level);
    EXPECT_EQ(undrawn.objects, drawn.objects);
    ASSERT_EQ(undrawn.frame.width(), drawn.frame.width());
    EXPECT_TRUE(undrawn.frame.bytes() == drawn.frame.bytes()) << "the last frame is drawn as if every frame had been";

    // What this seeded game earned before frames could go undrawn: a change that makes the
    // engine faster must not move these (a change to the game itself re-records them).
    EXPECT_EQ(undrawn.money, 155993.28359985352);
    EXPECT_EQ(undrawn.experience, 155993.28359985352);
    EXPECT_EQ(undrawn.level, 0.0f);
}
