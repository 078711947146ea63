#include <benchmark/benchmark.h>

#include <vector>

#include "platform/audio/AudioSource.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

using namespace engine;

// A cop's shot on the silent back end while `others` sounds already play elsewhere in the scene:
// the one-shot, the playing test the game makes before a death sound, and the stop when the
// source goes away.
static void BM_SilentOneShotAndIsPlaying(benchmark::State& state) {
    Scene scene;
    auto shot = std::make_shared<const AudioClip>("shot", std::vector<std::int16_t>(44100, 100));
    AudioSource& background = scene.createObject("crowd").addComponent<AudioSource>(shot);
    for (int i = 0; i < state.range(0); ++i) background.playOneShot(shot);
    AudioSource& source = scene.createObject("cop").addComponent<AudioSource>(shot);
    for (auto _ : state) {
        source.playOneShot(shot);
        benchmark::DoNotOptimize(source.isPlaying());
        source.stop();
    }
}
BENCHMARK(BM_SilentOneShotAndIsPlaying)->Arg(0)->Arg(8)->Arg(32);
