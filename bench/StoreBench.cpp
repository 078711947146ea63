// The cost of one game save: a transaction of 20 keys on the SQLite store, as on the player's disk.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "Percentile.hpp"
#include "ScratchFolder.hpp"
#include "platform/base/SystemClock.hpp"
#include "platform/store/SqliteStore.hpp"
#include "platform/store/StoreTransaction.hpp"
#include "platform/system/DateTimeText.hpp"

namespace {

namespace fs = std::filesystem;
using bench::percentile;
using bench::ScratchFolder;

// The keys of a save of a five-floor building: the version, seed, money, level, experience,
// seven tutorial steps, the time, the number of floors and each floor's level.
std::vector<std::string> saveKeys() {
    // Six names here, seven steps, the floor count and five floor levels: 6 + 7 + 1 + 5 = 19.
    std::vector<std::string> keys{"Save", "Seed", "Money", "Level", "EXP", "TrainingSteps"};
    for (int i = 0; i < 7; ++i) keys.push_back("TrainingStep" + std::to_string(i));
    keys.push_back("LanesQuantity");
    for (int i = 0; i < 5; ++i) keys.push_back("Lane" + std::to_string(i) + "Level");
    return keys;  // 19 ints; "Time" makes 20
}

void BM_SaveTransactionOf20Keys(benchmark::State& state) {
    // Declared before the store, so it is destroyed after it: the database closes before its
    // folder goes.
    ScratchFolder folder;
    engine::SqliteStore store(folder.path / "save.db");
    const engine::SystemClock clock;
    const std::vector<std::string> keys = saveKeys();
    std::vector<double> microseconds;
    // Room for 1,048,576 samples up front, so storing one never reallocates during the run; once
    // full, further samples are dropped.
    microseconds.reserve(1 << 20);

    std::int32_t counter = 0;
    for (auto _ : state) {
        // A sample spans opening the transaction, the 20 writes and the commit. The transaction's
        // destructor and the storing of the sample fall after the clock is read.
        const auto start = std::chrono::steady_clock::now();
        engine::StoreTransaction save(store);
        // A new value each round, so every save changes what the previous one wrote.
        ++counter;
        for (const std::string& key : keys) store.setInt(key, counter);
        store.setString("Time", engine::DateTimeText::format(clock.localTime()));
        save.commit();
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if (microseconds.size() < microseconds.capacity())
            microseconds.push_back(std::chrono::duration<double, std::micro>(elapsed).count());
    }

    // The guard avoids dividing by zero, and below it avoids dereferencing the end iterator;
    // percentile handles an empty list itself.
    const double mean = microseconds.empty() ? 0.0
                                             : std::accumulate(microseconds.begin(), microseconds.end(), 0.0) /
                                                   static_cast<double>(microseconds.size());
    state.counters["mean_us"] = mean;
    // percentile reorders its own copy. With 101 samples, p99 takes rank 0.99 * 100 + 0.5, cut to
    // 99.
    state.counters["p50_us"] = percentile(microseconds, 0.50);
    state.counters["p99_us"] = percentile(microseconds, 0.99);
    state.counters["max_us"] = microseconds.empty() ? 0.0 : *std::max_element(microseconds.begin(), microseconds.end());
}
BENCHMARK(BM_SaveTransactionOf20Keys)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_ReadOneKey(benchmark::State& state) {
    ScratchFolder folder;
    engine::SqliteStore store(folder.path / "save.db");
    // Written once before the loop, so each read finds an existing key.
    store.setInt("Money", 12);
    for (auto _ : state) benchmark::DoNotOptimize(store.getInt("Money"));
}
BENCHMARK(BM_ReadOneKey);

}  // namespace
