#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "AllocationCounter.hpp"

#include "platform/drawing/Camera.hpp"
#include "platform/drawing/CircleShape.hpp"
#include "platform/drawing/Fonts.hpp"
#include "platform/drawing/HeadlessSurface.hpp"
#include "platform/drawing/ParticleBurst.hpp"
#include "platform/drawing/RectShape.hpp"
#include "platform/drawing/Renderer.hpp"
#include "platform/drawing/Trail.hpp"
#include "platform/drawing/WorldText.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/overlay/Overlay.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

using namespace engine;

namespace {

Fonts& fonts() {
    static Fonts shared;
    return shared;
}

void addRect(Scene& scene, SceneObject& parent, glm::vec3 at, glm::vec2 size, Color color) {
    SceneObject& object = scene.createObject("part", &parent);
    object.setLocalPosition(at);
    auto& rect = object.addComponent<RectShape>();
    rect.size = size;
    rect.color = color;
}

// A building of `floors` floors, each a room, a slab, a cop, four zombies with heads, a rank
// plate, one flying bullet with its trail and blood on the first zombie; and a HUD of two
// labels, a bar and a button.
void buildGameLikeScene(Scene& scene, int floors) {
    SceneObject& cameraObject = scene.createObject("camera");
    cameraObject.setPosition({0.0f, 4.0f, -10.0f});
    cameraObject.addComponent<Camera>().orthographicSize = 5.0f;
    for (int f = 0; f < floors; ++f) {
        SceneObject& lane = scene.createObject("lane");
        lane.setPosition({0.0f, 2.5f * static_cast<float>(f), 0.0f});
        addRect(scene, lane, {0.0f, 1.2f, 1.0f}, {5.2f, 2.3f}, Color::grey());
        addRect(scene, lane, {0.0f, 0.0f, 0.0f}, {5.4f, 0.2f}, Color::white());
        addRect(scene, lane, {-2.0f, 0.6f, 0.0f}, {0.35f, 0.8f}, Color::blue());
        for (int z = 0; z < 4; ++z) {
            SceneObject& zombie = scene.createObject("zombie", &lane);
            zombie.setLocalPosition({0.4f + 0.6f * static_cast<float>(z), 0.55f, 0.0f});
            addRect(scene, zombie, {0.0f, 0.0f, 0.0f}, {0.35f, 0.75f}, Color::green());
            SceneObject& head = scene.createObject("head", &zombie);
            head.setLocalPosition({0.0f, 0.55f, 0.0f});
            head.addComponent<CircleShape>().radius = 0.19f;
            if (z == 0) zombie.addComponent<ParticleBurst>().emit(20);
        }
        SceneObject& plate = scene.createObject("plate", &lane);
        plate.setLocalPosition({-1.6f, 2.05f, 0.0f});
        plate.addComponent<WorldText>().text = "Rank " + std::to_string(f + 1);
        SceneObject& bullet = scene.createObject("bullet", &lane);
        bullet.setLocalPosition({-1.0f, 0.7f, 0.0f});
        bullet.addComponent<Trail>();
    }
    SceneObject& root = scene.createObject("overlay");
    root.addComponent<Overlay>();
    auto widget = [&](const char* name, glm::vec2 anchor, glm::vec2 size) -> SceneObject& {
        SceneObject& object = scene.createObject(name, &root);
        auto& w = object.addComponent<Widget>();
        w.setAnchor(anchor);
        w.pivot = anchor;
        w.size = size;
        return object;
    };
    widget("money", {0.0f, 1.0f}, {200.0f, 50.0f}).addComponent<Text>().text = "$ 999.9Qi";
    widget("level", {1.0f, 1.0f}, {150.0f, 50.0f}).addComponent<Text>().text = "LVL 12";
    auto& bar = widget("bar", {0.5f, 0.0f}, {360.0f, 34.0f}).addComponent<Image>();
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.fillAmount = 0.6f;
    bar.cornerRadius = 17.0f;
    widget("button", {1.0f, 0.0f}, {130.0f, 44.0f}).addComponent<Image>().cornerRadius = 12.0f;
}

// One frame of the game-like scene drawn headless by the software renderer (fill rate bound).
void BM_DrawGameLikeFrame(benchmark::State& state) {
    HeadlessSurface surface;
    Renderer renderer(surface, fonts());
    Scene scene;
    buildGameLikeScene(scene, static_cast<int>(state.range(0)));
    scene.step(1.0f / 60.0f);
    renderer.draw(scene);
    for (auto _ : state) {
        renderer.draw(scene);
        benchmark::ClobberMemory();
    }
    state.counters["shapes"] = static_cast<double>(renderer.shapesDrawn());
}
BENCHMARK(BM_DrawGameLikeFrame)->Arg(4)->Arg(10)->Unit(benchmark::kMillisecond);

// A tall building seen by one side camera: `floors` floors under one parent, each of 12 shapes
// (a room, a slab, a cop with a head, four zombies with heads), the camera seeing about four of
// them, or looking beside the building at nothing. Comparing a building of 4 floors with one of
// 1000 shows what the unseen floors cost; looking at nothing leaves only that work and the
// clearing of the screen.
void buildTallBuilding(Scene& scene, int floors, bool seen) {
    SceneObject& cameraObject = scene.createObject("camera");
    cameraObject.setPosition({seen ? 0.0f : 100.0f, 4.0f, -10.0f});
    cameraObject.addComponent<Camera>().orthographicSize = 5.0f;
    SceneObject& building = scene.createObject("building");
    for (int f = 0; f < floors; ++f) {
        SceneObject& lane = scene.createObject("lane", &building);
        lane.setLocalPosition({0.0f, 2.5f * static_cast<float>(f), 0.0f});
        addRect(scene, lane, {0.0f, 1.2f, 1.0f}, {5.2f, 2.3f}, Color::grey());
        addRect(scene, lane, {0.0f, 0.0f, 0.0f}, {5.4f, 0.2f}, Color::white());
        SceneObject& cop = scene.createObject("cop", &lane);
        cop.setLocalPosition({-2.0f, 0.6f, 0.0f});
        addRect(scene, cop, {0.0f, 0.0f, 0.0f}, {0.35f, 0.8f}, Color::blue());
        SceneObject& copHead = scene.createObject("head", &cop);
        copHead.setLocalPosition({0.0f, 0.55f, 0.0f});
        copHead.addComponent<CircleShape>().radius = 0.19f;
        for (int z = 0; z < 4; ++z) {
            SceneObject& zombie = scene.createObject("zombie", &lane);
            zombie.setLocalPosition({0.4f + 0.6f * static_cast<float>(z), 0.55f, 0.0f});
            zombie.setLocalRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
            addRect(scene, zombie, {0.0f, 0.0f, 0.0f}, {0.35f, 0.75f}, Color::green());
            SceneObject& head = scene.createObject("head", &zombie);
            head.setLocalPosition({0.0f, 0.55f, 0.0f});
            head.addComponent<CircleShape>().radius = 0.19f;
        }
    }
}

void BM_DrawTallBuilding(benchmark::State& state) {
    HeadlessSurface surface;
    Renderer renderer(surface, fonts());
    Scene scene;
    buildTallBuilding(scene, static_cast<int>(state.range(0)), state.range(1) != 0);
    scene.step(1.0f / 60.0f);
    renderer.draw(scene);
    const std::uint64_t allocationsBefore = bench::allocationCount();
    for (auto _ : state) {
        renderer.draw(scene);
        benchmark::ClobberMemory();
    }
    state.counters["shapes"] = static_cast<double>(renderer.shapesDrawn());
    state.counters["allocs/frame"] =
        static_cast<double>(bench::allocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
}
// Arguments: floors, and whether the camera looks at the building (1) or beside it (0).
BENCHMARK(BM_DrawTallBuilding)->ArgsProduct({{4, 1000}, {1, 0}})->Unit(benchmark::kMicrosecond);

// The money label after every kill: a new text to fit and render.
void BM_MoneyLabelChangesEveryFrame(benchmark::State& state) {
    HeadlessSurface surface;
    Renderer renderer(surface, fonts());
    Scene scene;
    SceneObject& root = scene.createObject("overlay");
    root.addComponent<Overlay>();
    SceneObject& money = scene.createObject("money", &root);
    money.addComponent<Widget>().size = {160.0f, 44.0f};
    Text& label = money.addComponent<Text>();
    label.fontSize = 40;
    const bool changes = state.range(0) != 0;
    int amount = 0;
    label.text = "$ 1.5Qi";
    for (auto _ : state) {
        if (changes) label.text = "$ " + std::to_string(++amount) + ".5Qi";
        renderer.draw(scene);
    }
}
// 0: the same text every frame (the cost of the frame itself); 1: a new text every frame.
BENCHMARK(BM_MoneyLabelChangesEveryFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Blood on a hit: one burst of 12 dots and a frame of flight.
void BM_BloodBurst(benchmark::State& state) {
    Scene scene;
    auto& blood = scene.createObject("zombie").addComponent<ParticleBurst>(64);
    for (auto _ : state) {
        blood.emit(12);
        scene.step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_BloodBurst);

}  // namespace
