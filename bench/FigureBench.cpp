#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "AllocationCounter.hpp"

#include "assembly/FloorScenery.hpp"
#include "figures/CopFigure.hpp"
#include "figures/FloorFigure.hpp"
#include "figures/ZombieFigure.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/drawing/Camera.hpp"
#include "platform/drawing/DrawList.hpp"
#include "platform/drawing/Fonts.hpp"
#include "platform/drawing/HeadlessSurface.hpp"
#include "platform/drawing/Renderer.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

using namespace engine;

namespace {

// A building of `floors` dressed floors: each with its room and its scenery, a cop and four
// zombies of different kinds, one of them fighting; the game's camera looks at the bottom floors.
void buildDressedBuilding(Scene& scene, int floors) {
    const game::FloorScenery scenery(2.5f);
    SceneObject& cameraObject = scene.createObject("CameraGameField");
    cameraObject.setPosition({0.0f, 5.5f, -10.0f});
    cameraObject.addComponent<Camera>().orthographicSize = 8.0f;
    for (int f = 0; f < floors; ++f) {
        SceneObject& root = scene.createObject("Floor");
        root.setPosition({0.0f, 2.5f * static_cast<float>(f), 0.0f});
        const game::FloorFigure floor = game::FloorFigure::build(scene, root);
        scenery.addSpawners(scene, root);
        const game::CopFigure cop = game::CopFigure::build(scene, *floor.copRoot);
        cop.bodies[0]->setActive(true);
        cop.heads[0]->setActive(true);
        cop.guns[0]->setActive(true);
        for (int z = 0; z < 4; ++z) {
            SceneObject& zombie = scene.createObject("Zombie", floor.zombieParent);
            zombie.setLocalRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
            zombie.setLocalPosition({-1.5f * static_cast<float>(z), 0.0f, 0.1f * static_cast<float>(z)});
            const auto kind = static_cast<game::ZombieKind>((f + z) % game::zombieKindCount);
            const game::ZombieFigure look = game::ZombieFigure::build(scene, zombie, kind);
            if (z == 3) look.animator->setBool("Melee", true);
        }
    }
}

// One frame of play for the figures alone: every cop and zombie posed from its animator.
void BM_DressedBuildingFrame(benchmark::State& state) {
    Scene scene;
    buildDressedBuilding(scene, static_cast<int>(state.range(0)));
    scene.step(1.0f / 60.0f);
    const std::uint64_t allocationsBefore = bench::allocationCount();
    for (auto _ : state) {
        scene.step(1.0f / 60.0f);
        benchmark::ClobberMemory();
    }
    state.counters["allocs/frame"] =
        static_cast<double>(bench::allocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DressedBuildingFrame)->Arg(4)->Arg(300)->Unit(benchmark::kMicrosecond);

// The same building drawn headless by the game's camera: a few floors seen, the rest culled.
void BM_DrawDressedBuilding(benchmark::State& state) {
    static Fonts fonts;
    HeadlessSurface surface;
    Renderer renderer(surface, fonts);
    Scene scene;
    buildDressedBuilding(scene, static_cast<int>(state.range(0)));
    scene.step(1.0f / 60.0f);
    renderer.draw(scene);
    for (auto _ : state) {
        renderer.draw(scene);
        benchmark::ClobberMemory();
    }
    state.counters["shapes"] = static_cast<double>(renderer.shapesDrawn());
    state.counters["shapes/floor"] =
        static_cast<double>(scene.system<DrawList>().shapes().size()) / static_cast<double>(state.range(0));
}
BENCHMARK(BM_DrawDressedBuilding)->Arg(4)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
