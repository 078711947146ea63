// The contact step on a tall building: N volumes over N/10 floors, 2.5 units apart. Each floor
// has its hit volume (a box along the whole floor), a cop (a box at one end) and eight zombies
// (balls) walking toward him; a zombie that reaches the cop starts again at the far end, so
// pairs keep entering, staying and leaving. Every zombie and cop has a component that
// receives the notices. The walk of the zombies is timed with the step (it is a few
// nanoseconds per zombie).

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace {

using namespace engine;

constexpr float floorSpacing = 2.5f;
constexpr float floorLength = 10.0f;
constexpr int zombiesPerFloor = 8;
constexpr int volumesPerFloor = zombiesPerFloor + 2;

struct Listener : Component {
    int heard = 0;
    void onTriggerEnter(Collider&) override { ++heard; }
    void onTriggerStay(Collider&) override { ++heard; }
    void onTriggerExit(Collider&) override { ++heard; }
};

struct Building {
    Scene scene;
    std::vector<SceneObject*> zombies;

    explicit Building(int volumes) {
        SceneObject& root = scene.createObject("Building");
        const int floors = volumes / volumesPerFloor;
        zombies.reserve(static_cast<std::size_t>(floors * zombiesPerFloor));
        for (int f = 0; f < floors; ++f) {
            SceneObject& floor = scene.createObject("Lane", &root);
            floor.setLocalPosition({0.0f, floorSpacing * static_cast<float>(f), 0.0f});
            SceneObject& hitVolume = scene.createObject("HitVolume", &floor);
            hitVolume.setTag("Lane");
            hitVolume.setLocalPosition({floorLength * 0.5f, 1.0f, 0.0f});
            hitVolume.addComponent<Collider>(Collider::Box{{floorLength, 2.0f, 1.0f}});

            SceneObject& cop = scene.createObject("Cop", &floor);
            cop.setTag("Cop");
            cop.setLocalPosition({0.5f, 0.0f, 0.0f});
            cop.addComponent<Collider>(Collider::Box{{0.6f, 1.8f, 0.6f}, {0.0f, 0.9f, 0.0f}});
            cop.addComponent<Listener>();

            for (int z = 0; z < zombiesPerFloor; ++z) {
                SceneObject& zombie = scene.createObject("Zombie", &floor);
                zombie.setTag("Zombie");
                zombie.setLocalPosition({1.0f + static_cast<float>(z) * 1.1f, 0.0f, 0.0f});
                zombie.addComponent<Collider>(Collider::Sphere{0.35f, {0.0f, 0.8f, 0.0f}});
                zombie.addComponent<Listener>();
                zombies.push_back(&zombie);
            }
        }
    }

    // Zombies walk toward the cop at x = 0.5; one that reaches him starts again at the far end.
    void walk(float distance) {
        for (SceneObject* zombie : zombies) {
            glm::vec3 p = zombie->localPosition();
            p.x -= distance;
            if (p.x < 0.9f) p.x += floorLength - 1.0f;
            zombie->setLocalPosition(p);
        }
    }
};

void ContactStep(benchmark::State& state) {
    const int volumes = static_cast<int>(state.range(0));
    Building building(volumes);
    Physics& physics = building.scene.system<engine::Physics>();
    for (int i = 0; i < 10; ++i) {  // settle the sweep order and grow the lists to size
        building.walk(0.05f);
        physics.step();
    }
    for (auto _ : state) {
        building.walk(0.05f);
        physics.step();
    }
    state.SetComplexityN(volumes);
    state.counters["colliders"] = static_cast<double>(physics.colliderCount());
    state.counters["contacts"] = static_cast<double>(physics.contactCount());
    state.counters["per_collider"] =
        benchmark::Counter(static_cast<double>(physics.colliderCount()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(ContactStep)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// One tap: a ray from in front of the building straight at a floor half-way up.
void Raycast(benchmark::State& state) {
    const int volumes = static_cast<int>(state.range(0));
    Building building(volumes);
    building.scene.system<engine::Physics>().step();
    const float middle = floorSpacing * static_cast<float>(volumes / volumesPerFloor / 2) + 1.0f;
    const Ray tap{{4.4f, middle, -10.0f}, {0.0f, 0.0f, 1.0f}};
    for (auto _ : state) benchmark::DoNotOptimize(building.scene.system<engine::Physics>().raycast(tap, 1000.0f));
}

BENCHMARK(Raycast)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
