// The frame cost of the boss room at its busiest: the squad a building of N floors sends (one
// cop a floor) standing at its posts and firing its volleys, and the zombie stream at its top
// rate, headless, in the real scene. The bench plays the sniper: a zombie about to touch a cop
// is shot, so the squad holds and the room stays as busy as it gets.
// Reports the median and 99th-percentile frame time and the heap allocations per frame, after
// the pools of zombies, bullets and routine frames have reached their working size.
#include <benchmark/benchmark.h>

#include <chrono>
#include <limits>
#include <vector>

#include "AllocationCounter.hpp"
#include "Percentile.hpp"
#include "ScratchFolder.hpp"

#include "assembly/GameContext.hpp"
#include "assembly/GameScene.hpp"
#include "core/GameManager.hpp"
#include "core/IZombie.hpp"
#include "core/Settings.hpp"
#include "floors/LaneGenerator.hpp"
#include "platform/base/ManualClock.hpp"
#include "platform/base/Random.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/services/HouseAdService.hpp"
#include "platform/store/DataAssets.hpp"
#include "platform/store/SqliteStore.hpp"
#include "siege/BossRoom.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The sniper: every zombie about to touch a cop is shot (outside the measured step), so the
// squad holds and zombies keep walking across the room. A kill frees the zombie back to the
// room's pool at the end of its death clip.
void snipe(game::BossRoom& room) {
    constexpr float kReach = 1.3f;
    for (game::IZombie* zombie : room.Zombies()) {
        const glm::vec3 at = zombie->SceneObject().position();
        for (const game::Cop* cop : room.Cops()) {
            const glm::vec3 offset = cop->object().position() - at;
            if (offset.x * offset.x + offset.z * offset.z < kReach * kReach) {
                zombie->ReceiveDamage(std::numeric_limits<float>::max(), 0.0f);
                break;
            }
        }
    }
}

void busiestSiege(benchmark::State& state) {
    const auto floors = static_cast<int>(state.range(0));
    bench::ScratchFolder folder;
    engine::SqliteStore store(folder.path / "savegame.db");
    engine::ManualClock clock;
    engine::Scene scene;
    scene.random().setSeed(7);
    const game::GameAssets assets = game::GameAssets::Load(engine::DataAssets(DEADRISE_SOURCE_ASSETS));
    engine::AdService& ads = game::GameScene::buildHouseAds(scene, engine::HouseAdMode::House, assets);
    game::GameScene::build(scene, game::GameContext{assets, store, folder.path, clock, &ads});
    scene.step(kFrame);
    game::LaneGenerator* building = game::LaneGenerator::Instance(scene);
    while (building && building->LaneAmount() < floors) building->GenerateLane();
    for (int frame = 0; frame < 60; ++frame) scene.step(kFrame);

    game::BossRoom& room = *scene.findAnywhere("BossRoom")->getComponent<game::BossRoom>();
    room._eventDuration = 1e6f;                       // the van never comes: the battle goes on
    room._timeToReachMaximumZombieSpawnDelay = 0.0f;  // the stream at its top rate from the start
    game::GameManager::Instance(scene)->BossFight();
    // The squad walks in (0.15 s a cop), then a minute of battle fills the pools.
    for (int frame = 0; frame < static_cast<int>((0.15f * static_cast<float>(floors) + 70.0f) * 60.0f); ++frame) {
        snipe(room);
        scene.step(kFrame);
    }

    std::vector<double> microseconds;
    microseconds.reserve(1 << 16);
    const auto before = bench::allocationCount();
    for (auto _ : state) {
        snipe(room);
        const auto start = std::chrono::steady_clock::now();
        scene.step(kFrame);
        const auto end = std::chrono::steady_clock::now();
        if (microseconds.size() < microseconds.capacity())
            microseconds.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    const auto allocations = bench::allocationCount() - before;
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["p50_us"] = bench::percentile(microseconds, 0.50);
    state.counters["p99_us"] = bench::percentile(microseconds, 0.99);
    state.counters["cops"] = static_cast<double>(room.Cops().size());
    state.counters["zombies"] = static_cast<double>(room.Zombies().size());
    state.counters["objects"] = static_cast<double>(scene.objectCount());
}

void BM_BusiestSiege(benchmark::State& state) { busiestSiege(state); }

// Ten seconds of battle per size: the squads of a 300-floor and of a 1000-floor building.
BENCHMARK(BM_BusiestSiege)->Arg(300)->Arg(1000)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
