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
    EventsManager bus;
    Zombie zombie;
    std::vector<DeathWatcher> watchers(static_cast<std::size_t>(state.range(0)));
    std::vector<EventConnection> connections;
    for (DeathWatcher& watcher : watchers) {
        watcher.watched = &zombie;
        connections.push_back(
            bus.AddListener(EventsType::ZombieDied, HandlerOf<&DeathWatcher::OnZombieDied>(&watcher)));
    }
    for (auto _ : state) {
        bus.Broadcast<IZombie*>(EventsType::ZombieDied, &zombie);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(watchers.front().deaths);
    const auto calls = static_cast<double>(state.iterations()) * static_cast<double>(watchers.size());
    state.SetItemsProcessed(static_cast<std::int64_t>(calls));
    state.counters["per_handler"] =
        benchmark::Counter(calls, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A component enabled and disabled, as pooled bullets are: a handler connected, then its
// connection let go, on an event that already holds `N` others.
void AddThenRemove(benchmark::State& state) {
    EventsManager bus;
    std::vector<DeathWatcher> watchers(static_cast<std::size_t>(state.range(0)) + 1);
    std::vector<EventConnection> connections;
    for (std::size_t i = 1; i < watchers.size(); ++i)
        connections.push_back(
            bus.AddListener(EventsType::ZombieDied, HandlerOf<&DeathWatcher::OnZombieDied>(&watchers[i])));
    for (auto _ : state) {
        EventConnection enabled =
            bus.AddListener(EventsType::ZombieDied, HandlerOf<&DeathWatcher::OnZombieDied>(&watchers[0]));
        enabled.Disconnect();
    }
}

// A building of N floors, each listening to its own zombie only, and one listener for every
// death (the game state): a death calls two handlers whatever N is.
void BroadcastToOneSender(benchmark::State& state) {
    EventsManager bus;
    std::vector<Zombie> zombies(static_cast<std::size_t>(state.range(0)));
    std::vector<DeathWatcher> floors(zombies.size());
    DeathWatcher everyone;
    std::vector<EventConnection> connections;
    connections.push_back(bus.AddListener(EventsType::ZombieDied, HandlerOf<&DeathWatcher::OnZombieDied>(&everyone)));
    for (std::size_t i = 0; i < zombies.size(); ++i) {
        floors[i].watched = &zombies[i];
        connections.push_back(bus.AddListener(EventsType::ZombieDied,
                                              HandlerOf<&DeathWatcher::OnZombieDied>(&floors[i]),
                                              static_cast<IZombie*>(&zombies[i])));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        bus.Broadcast<IZombie*>(EventsType::ZombieDied, &zombies[next]);
        next = (next + 1) % zombies.size();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(floors.front().deaths);
}

// A floor's zombie replaced: the floor lets go of its connection to the dead one and connects
// to the new one, as happens at every kill.
void ReplaceSenderHandler(benchmark::State& state) {
    EventsManager bus;
    std::vector<Zombie> zombies(static_cast<std::size_t>(state.range(0)) + 1);
    std::vector<DeathWatcher> floors(zombies.size());
    std::vector<EventConnection> connections;
    for (std::size_t i = 1; i < zombies.size(); ++i)
        connections.push_back(bus.AddListener(EventsType::ZombieDied,
                                              HandlerOf<&DeathWatcher::OnZombieDied>(&floors[i]),
                                              static_cast<IZombie*>(&zombies[i])));
    for (auto _ : state) {
        EventConnection death =
            bus.AddListener(EventsType::ZombieDied, HandlerOf<&DeathWatcher::OnZombieDied>(&floors[0]),
                            static_cast<IZombie*>(&zombies[0]));
        death.Disconnect();
    }
}

}  // namespace

BENCHMARK(BroadcastOneParameter)->Arg(1)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(AddThenRemove)->Arg(0)->Arg(10)->Arg(100);
BENCHMARK(BroadcastToOneSender)->Arg(10)->Arg(1000);
BENCHMARK(ReplaceSenderHandler)->Arg(10)->Arg(1000);
