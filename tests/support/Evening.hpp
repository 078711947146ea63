#pragma once
#include <chrono>

namespace test {

/// 2026-12-24 23:00:00 UTC: the "now" of the backups' tests, an hour before a new day of
/// universal time begins.
inline constexpr std::chrono::system_clock::time_point kEvening =
    std::chrono::sys_days{std::chrono::year{2026} / 12 / 24} + std::chrono::hours{23};

}  // namespace test
