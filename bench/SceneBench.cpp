// Frame costs of the engine core: component updates and waiting routines.
#include <benchmark/benchmark.h>

#include "AllocationCounter.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Its update is a single addition, so a frame with many walkers costs mainly what the scene spends
// on reaching each component.
struct Walker : engine::Component {
    float x = 0.0f;
    void update(float deltaTime) override { x += deltaTime; }
};

struct Waiter : engine::Component {
    int wakes = 0;
    engine::Routine waitForever() {
        for (;;) {
            co_await engine::NextFrame{};
            ++wakes;
        }
    }
    engine::Routine waitOnce(float seconds) {
        co_await engine::WaitSeconds{seconds};
        ++wakes;
    }
    // The coroutine keeps a reference and not a copy, so the wait object has to stay alive as long
    // as a routine can still resume on it.
    engine::Routine waitSeconds(const engine::WaitSeconds& wait) {
        for (;;) {
            co_await wait;
            ++wakes;
        }
    }
};

// Call it after the measured loop, since it divides by the finished iteration count: 30
// allocations over 600 frames show as 0.05 per frame. `items` is the work of one frame, so 1000
// items over 600 frames count as 600000.
void reportPerFrame(benchmark::State& state, std::uint64_t allocationsBefore, std::int64_t items) {
    state.SetItemsProcessed(state.iterations() * items);
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(bench::allocationCount() - allocationsBefore) / static_cast<double>(state.iterations()));
}

void BM_ComponentUpdates(benchmark::State& state) {
    const auto count = state.range(0);
    engine::Scene scene;
    for (std::int64_t i = 0; i < count; ++i) scene.createObject("walker").addComponent<Walker>();
    scene.step(kFrame);  // start() runs once
    // Read after the first step, so that creating the objects and their first frame stay out of
    // the allocations per frame.
    const auto before = bench::allocationCount();
    for (auto _ : state) scene.step(kFrame);
    reportPerFrame(state, before, count);
}
BENCHMARK(BM_ComponentUpdates)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_RoutinesResumedEveryFrame(benchmark::State& state) {
    const auto count = state.range(0);
    engine::Scene scene;
    Waiter& owner = scene.createObject("owner").addComponent<Waiter>();
    for (std::int64_t i = 0; i < count; ++i) owner.startRoutine(owner.waitForever());
    // This step and the starting of the routines come before the count is read, so only resuming
    // is charged to the measured frames.
    scene.step(kFrame);
    const auto before = bench::allocationCount();
    for (auto _ : state) scene.step(kFrame);
    reportPerFrame(state, before, count);
}
BENCHMARK(BM_RoutinesResumedEveryFrame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_RoutinesOnASharedWait(benchmark::State& state) {
    const auto count = state.range(0);
    engine::Scene scene;
    const engine::WaitSeconds wait{0.0f};  // resumes each frame, through the reusable wait object
    Waiter& owner = scene.createObject("owner").addComponent<Waiter>();
    for (std::int64_t i = 0; i < count; ++i) owner.startRoutine(owner.waitSeconds(wait));
    scene.step(kFrame);
    const auto before = bench::allocationCount();
    for (auto _ : state) scene.step(kFrame);
    reportPerFrame(state, before, count);
}
BENCHMARK(BM_RoutinesOnASharedWait)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Short routines started and ended all the time, like the damage of every shot.
void BM_ShortRoutinesStartedEveryFrame(benchmark::State& state) {
    const auto perFrame = state.range(0);
    engine::Scene scene;
    Waiter& owner = scene.createObject("owner").addComponent<Waiter>();
    auto frame = [&] {
        // At 1/60 s a frame, a wait of 0.1 s lasts about six frames, so 300 starts a frame keep
        // around 1800 routines waiting. The 30 warm-up frames cover 0.5 s, long enough for starts
        // and endings to balance before counting.
        for (std::int64_t i = 0; i < perFrame; ++i) owner.startRoutine(owner.waitOnce(0.1f));
        scene.step(kFrame);
    };
    for (int warmUp = 0; warmUp < 30; ++warmUp) frame();  // the frame pool fills up
    const auto before = bench::allocationCount();
    for (auto _ : state) frame();
    reportPerFrame(state, before, perFrame);
}
BENCHMARK(BM_ShortRoutinesStartedEveryFrame)->Arg(10)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
