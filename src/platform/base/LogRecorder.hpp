#pragma once
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/Log.hpp"

namespace engine {

/// Keeps the developer log's lines written while it lives, for whoever holds it (a test that
/// reads what was logged): the log itself keeps none. Several may listen at once, each to every
/// line; the oldest lines go once `capacity` are kept.
class LogRecorder {
public:
    static constexpr std::size_t capacity = 512;

    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    /// The lines kept, oldest first.
    std::vector<Log::Line> lines() const;
    /// True when a kept line of that level contains `fragment`.
    bool contains(Log::Level level, const std::string& fragment) const;
    /// Forgets the lines kept so far.
    void clear();

private:
    friend class Log;
    void keep(Log::Level level, const std::string& text);

    mutable std::mutex mutex_;
    std::deque<Log::Line> lines_;
};

}  // namespace engine
