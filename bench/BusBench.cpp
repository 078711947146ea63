#include <benchmark/benchmark.h>

#include <vector>

#include "core/EventsManager.hpp"

using namespace game;

namespace {

struct IZombie {
    virtual ~IZombie() = default;
};
struct Zombie : IZombie {};

// Stands for a floor or a bullet that hears every death and checks whether it concerns it.
struct DeathWatcher {
    const IZombie* watched = nullptr;
    int deaths = 0;
    void OnZombieDied(IZombie* zombie) {
        if (zombie == watched) ++deaths;
    }
};

// One ZombieDied broadcast to N handlers, each on its own receiver. "per_handler" is the time
// of one broadcast divided by N: the cost a handler adds to a broadcast.
void BroadcastOneParameter(benchmark::State& state) {
    EventsManager::ResetForTests();
    Zombie zombie;
    std::vector<DeathWatcher> watchers(static_cast<std::size_t>(state.range(0)));
    for (DeathWatcher& watcher : watchers) {
        watcher.watched = &zombie;
        EventsManager::AddListener(EventsType::ZombieDied, HandlerOf<&DeathWatcher::OnZombieDied>(&watcher));
    }
    for (auto _ : state) {
        EventsManager::Broadcast<IZombie*>(EventsType::ZombieDied, &zombie);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(watchers.front().deaths);
    const auto calls = static_cast<double>(state.iterations()) * static_cast<double>(watchers.size());
    state.SetItemsProcessed(static_cast<std::int64_t>(calls));
    state.counters["per_handler"] = benchmark::Counter(calls, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    EventsManager::ResetForTests();
}

// A component enabled and disabled, as pooled bullets are: add then remove the same handler on
// an event that already holds `N` others.
void AddThenRemove(benchmark::State& state) {
    EventsManager::ResetForTests();
    std::vector<DeathWatcher> watchers(static_cast<std::size_t>(state.range(0)) + 1);
    for (std::size_t i = 1; i < watchers.size(); ++i) {
        EventsManager::AddListener(EventsType::ZombieDied, HandlerOf<&DeathWatcher::OnZombieDied>(&watchers[i]));
    }
    for (auto _ : state) {
        EventsManager::AddListener(EventsType::ZombieDied, HandlerOf<&DeathWatcher::OnZombieDied>(&watchers[0]));
        EventsManager::RemoveListener(EventsType::ZombieDied, HandlerOf<&DeathWatcher::OnZombieDied>(&watchers[0]));
    }
    EventsManager::ResetForTests();
}

// A building of N floors, each listening to its own zombie only, and one listener for every
// death (the game state): a death calls two handlers whatever N is.
void BroadcastToOneSender(benchmark::State& state) {
    EventsManager::ResetForTests();
    std::vector<Zombie> zombies(static_cast<std::size_t>(state.range(0)));
    std::vector<DeathWatcher> floors(zombies.size());
    DeathWatcher everyone;
    EventsManager::AddListener(EventsType::ZombieDied, HandlerOf<&DeathWatcher::OnZombieDied>(&everyone));
    for (std::size_t i = 0; i < zombies.size(); ++i) {
        floors[i].watched = &zombies[i];
        EventsManager::AddListener(EventsType::ZombieDied, HandlerOf<&DeathWatcher::OnZombieDied>(&floors[i]),
                                   static_cast<IZombie*>(&zombies[i]));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        EventsManager::Broadcast<IZombie*>(EventsType::ZombieDied, &zombies[next]);
        next = (next + 1) % zombies.size();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(floors.front().deaths);
    EventsManager::ResetForTests();
}

// A floor's zombie replaced: the floor stops listening to the dead one and listens to the new
// one, as happens at every kill.
void ReplaceSenderHandler(benchmark::State& state) {
    EventsManager::ResetForTests();
    std::vector<Zombie> zombies(static_cast<std::size_t>(state.range(0)) + 1);
    std::vector<DeathWatcher> floors(zombies.size());
    for (std::size_t i = 1; i < zombies.size(); ++i)
        EventsManager::AddListener(EventsType::ZombieDied, HandlerOf<&DeathWatcher::OnZombieDied>(&floors[i]),
                                   static_cast<IZombie*>(&zombies[i]));
    for (auto _ : state) {
        EventsManager::AddListener(EventsType::ZombieDied, HandlerOf<&DeathWatcher::OnZombieDied>(&floors[0]),
                                   static_cast<IZombie*>(&zombies[0]));
        EventsManager::RemoveListener(EventsType::ZombieDied, HandlerOf<&DeathWatcher::OnZombieDied>(&floors[0]),
                                      static_cast<IZombie*>(&zombies[0]));
    }
    EventsManager::ResetForTests();
}

}  // namespace

BENCHMARK(BroadcastOneParameter)->Arg(1)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(AddThenRemove)->Arg(0)->Arg(10)->Arg(100);
BENCHMARK(BroadcastToOneSender)->Arg(10)->Arg(1000);
BENCHMARK(ReplaceSenderHandler)->Arg(10)->Arg(1000);
