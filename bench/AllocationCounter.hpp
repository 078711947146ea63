#pragma once
#include <cstdint>

// Counts heap allocations made anywhere in the benchmark process, so a suite can report
// allocations per frame next to its timings.
namespace bench {
std::uint64_t allocationCount();
}
