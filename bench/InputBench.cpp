#include <benchmark/benchmark.h>

#include "platform/input/Input.hpp"
#include "platform/scene/Scene.hpp"

using namespace engine;

// One frame of input with `fingers` fingers dragging: the feeds of the frame and making them current.
static void BM_InputFrameWhileDragging(benchmark::State& state) {
    Scene scene;
    Input& input = scene.system<engine::Input>();
    const int fingers = static_cast<int>(state.range(0));
    for (int f = 0; f < fingers; ++f) input.feedTouchDown(f, {100.0f * static_cast<float>(f), 100.0f});
    input.beginFrame();
    float y = 100.0f;
    for (auto _ : state) {
        y += 1.0f;
        for (int f = 0; f < fingers; ++f) input.feedTouchMove(f, {100.0f * static_cast<float>(f), y});
        input.feedPointerMove({0.0f, y});
        input.beginFrame();
        benchmark::DoNotOptimize(input.touch(0).deltaPosition);
    }
}
BENCHMARK(BM_InputFrameWhileDragging)->Arg(1)->Arg(5)->Arg(10);

// A quick tap: press and release in one frame, shown over two frames.
static void BM_InputQuickTap(benchmark::State& state) {
    Scene scene;
    Input& input = scene.system<engine::Input>();
    for (auto _ : state) {
        input.feedTouchDown(0, {10.0f, 10.0f});
        input.feedTouchUp(0, {10.0f, 10.0f});
        input.beginFrame();
        input.beginFrame();
        input.beginFrame();
        benchmark::DoNotOptimize(input.touchCount());
    }
}
BENCHMARK(BM_InputQuickTap);
