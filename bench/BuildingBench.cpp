// The frame cost of the living building: every floor with its zombies walking and its cop firing,
// headless, as the game runs it. Reports the 99th percentile of the frame time and the heap
// allocations per frame once the pools have filled.
//
// Each size plays the same game (the shared generator is seeded), so runs compare. Under
// callgrind only the measured frames are counted, which gives repeatable instruction counts on a
// busy machine:
//     valgrind --tool=callgrind --instr-atstart=no build/deadrise_bench --benchmark_filter=LivingBuilding/300
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>
#include "AllocationCounter.hpp"
#include "Percentile.hpp"
#include "ScratchFolder.hpp"

#include "assembly/FloorScenery.hpp"
#include "assembly/GameContext.hpp"
#include "assembly/GameScene.hpp"
#include "bonuses/BonusSpawner.hpp"
#include "core/GameManager.hpp"
#include "core/IZombie.hpp"
#include "core/Settings.hpp"
#include "events/RunningManManager.hpp"
#include "floors/LaneGenerator.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/ManualClock.hpp"
#include "platform/base/Random.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/services/HouseAdService.hpp"
#include "platform/store/DataAssets.hpp"
#include "platform/store/SqliteStore.hpp"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The shipped balance, except that floors do not grow stronger with height: its factors of
// about 2 a floor leave the range of a float past floor 127 or so, where zombies no longer die.
// A building of a thousand floors that all fight is what the frame has to carry.
std::shared_ptr<const game::Settings> livingBalance(const engine::DataAssets& shipped) {
    nlohmann::json asset = shipped.json("Settings");
    for (const char* growth : {"ZombiesHPGrowthLane", "ZombiesRewardGrowthLane", "CopDamageGrowthLane",
                               "CopAttackDelayGrowthLane", "UpgradeCostGrowthLane"})
        asset[growth] = 1.0;
    return std::make_shared<const game::Settings>(game::Settings::FromJson(asset, "Settings (benchmark)"));
}

// With `bonuses`, both timed effects run through the measured frames (their countdowns and HUD
// timers) and an icon of each kind falls. Without `drawn`, the frames are those of a headless run
// that nobody watches (the scene skips the looks), as `--headless` and the simulator play them.
// With `chase`, a running-man chase is on through the measured frames: the civilian runs and the
// whole pack is out after him (the measured frames stay within one run).
void livingBuilding(benchmark::State& state, bool bonuses, bool drawn = true, bool chase = false) {
    const auto floors = static_cast<int>(state.range(0));
    bench::ScratchFolder folder;
    engine::SqliteStore store(folder.path / "savegame.db");
    engine::ManualClock clock;
    {
        engine::Scene scene;
        scene.random().setSeed(7);
        // The ad service as the game has it: waiting, with its card down, it costs a frame next to nothing.
        const engine::DataAssets shipped(DEADRISE_SOURCE_ASSETS);
        game::GameAssets assets = game::GameAssets::Load(shipped);
        assets.settings = livingBalance(shipped);
        engine::AdService& ads = game::GameScene::buildHouseAds(scene, engine::HouseAdMode::House, assets);
        game::GameScene::build(scene, game::GameContext{assets, store, folder.path, clock, &ads});
        scene.step(kFrame);  // the saved game loads: a new game builds the first floor
        game::LaneGenerator* building = game::LaneGenerator::Instance(scene);
        while (building && building->LaneAmount() < floors) building->GenerateLane();
        // Two minutes of play: every floor has spawned its zombies, killed some, and the pools
        // of zombies, bullets and routine frames have reached their working size.
        for (int frame = 0; frame < 120 * 60; ++frame) scene.step(kFrame);
        if (game::BonusSpawner* spawner = game::BonusSpawner::Instance(scene); spawner && bonuses) {
            spawner->DoubleDamage();
            spawner->DoubleIncome();
            spawner->SpawnDoubleDamage();
            spawner->SpawnDoubleIncome();
            spawner->SpawnInstantMoney();
            scene.step(kFrame);
        }

        if (game::RunningManManager* street = game::RunningManManager::Instance(scene); street && chase) {
            // The game state's own timer starts the first chase just after the warm-up: the
            // measured frames begin once its whole pack is out.
            const auto packOut = [street] {
                const auto& pack = street->Pack();
                return street->Civilian() && !pack.empty() &&
                       std::all_of(pack.begin(), pack.end(), [](const game::IZombie* zombie) {
                           return zombie->SceneObject().activeInHierarchy();
                       });
            };
            for (int frame = 0; frame < 10 * 60 && !packOut(); ++frame) scene.step(kFrame);
            if (!packOut()) street->StartEvent();  // a balance whose timer is slower
            for (int frame = 0; frame < 10 * 60 && !packOut(); ++frame) scene.step(kFrame);
            for (int frame = 0; frame < 20; ++frame) scene.step(kFrame);
        }

        scene.setDrawn(drawn);
        std::vector<double> microseconds;
        microseconds.reserve(1 << 16);
        const auto before = bench::allocationCount();
        std::size_t updates = 0;
        CALLGRIND_START_INSTRUMENTATION;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            scene.step(kFrame);
            const auto end = std::chrono::steady_clock::now();
            updates += scene.updatesLastFrame();
            if (microseconds.size() < microseconds.capacity())
                microseconds.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
        CALLGRIND_STOP_INSTRUMENTATION;
        // What a frame touches: the component updates it made.
        state.counters["updates/frame"] =
            benchmark::Counter(static_cast<double>(updates) / static_cast<double>(state.iterations()));
        const auto allocations = bench::allocationCount() - before;
        state.counters["allocs/frame"] =
            benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
        state.counters["p50_us"] = bench::percentile(microseconds, 0.50);
        state.counters["p99_us"] = bench::percentile(microseconds, 0.99);
        state.counters["us/floor"] = bench::percentile(microseconds, 0.50) / floors;
        // The game played: the same seed must give the same money and objects whatever the
        // engine does to go faster.
        state.counters["money"] = static_cast<double>(game::GameManager::Money(scene));
        state.counters["objects"] = static_cast<double>(scene.objectCount());
    }
}
void BM_LivingBuilding(benchmark::State& state) { livingBuilding(state, false); }
void BM_LivingBuildingWithBonuses(benchmark::State& state) { livingBuilding(state, true); }
void BM_LivingBuildingHeadless(benchmark::State& state) { livingBuilding(state, false, false); }
void BM_LivingBuildingWithChase(benchmark::State& state) { livingBuilding(state, false, true, true); }

// A fixed count of frames (ten seconds of play), so the two minutes of warm-up run once per size.
BENCHMARK(BM_LivingBuilding)->Arg(10)->Arg(100)->Arg(300)->Arg(1000)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LivingBuildingWithBonuses)->Arg(300)->Iterations(600)->Unit(benchmark::kMicrosecond);
// Two seconds in the middle of a run: the chase's next run makes a new civilian, which is not
// the steady state.
BENCHMARK(BM_LivingBuildingWithChase)->Arg(300)->Iterations(120)->Unit(benchmark::kMicrosecond);
// The same games, undrawn: the money and objects must come out as above.
BENCHMARK(BM_LivingBuildingHeadless)
    ->Arg(10)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);

// Times `work` on a fresh scene each iteration: `prepare` makes the scene ready and the scene is
// dropped afterwards, both untimed. Counts the objects the work left.
template <class Prepare, class Work>
void timeOnFreshScenes(benchmark::State& state, Prepare prepare, Work work) {
    double objects = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<engine::Scene>();
        prepare(*scene);
        state.ResumeTiming();
        work(*scene);
        scene->step(kFrame);
        state.PauseTiming();
        objects = static_cast<double>(scene->objectCount());
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = objects;
}

// What a building of `floors` costs to make: the floors bought one after the other through the
// generator, then the frame on which every floor's scenery spawners place their decorations.
void BM_BuildFloors(benchmark::State& state) {
    const auto floors = static_cast<int>(state.range(0));
    bench::ScratchFolder folder;
    engine::SqliteStore store(folder.path / "savegame.db");
    engine::ManualClock clock;
    const engine::DataAssets shipped(DEADRISE_SOURCE_ASSETS);
    game::GameAssets assets = game::GameAssets::Load(shipped);
    assets.settings = livingBalance(shipped);
    timeOnFreshScenes(
        state,
        [&](engine::Scene& scene) {
            scene.random().setSeed(7);
            game::GameScene::build(scene, game::GameContext{assets, store, folder.path, clock});
            scene.step(kFrame);
        },
        [&](engine::Scene& scene) {
            game::LaneGenerator* building = game::LaneGenerator::Instance(scene);
            while (building && building->LaneAmount() < floors) building->GenerateLane();
        });
}
BENCHMARK(BM_BuildFloors)->Arg(1000)->Iterations(3)->Unit(benchmark::kMillisecond);

// The scenery's share of that: the spots of `floors` bare floors and the decorations they place.
void BM_DressFloors(benchmark::State& state) {
    const auto floors = static_cast<int>(state.range(0));
    const game::FloorScenery scenery(2.5f);
    std::vector<engine::SceneObject*> roots;
    timeOnFreshScenes(
        state,
        [&](engine::Scene& scene) {
            roots.clear();
            for (int floor = 0; floor < floors; ++floor) roots.push_back(&scene.createObject("Floor"));
        },
        [&](engine::Scene& scene) {
            for (engine::SceneObject* root : roots) scenery.addSpawners(scene, *root);
        });
}
BENCHMARK(BM_DressFloors)->Arg(1000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
