/*
 * Registers with the log for exactly its own lifetime and copies each line it is handed into a
 * bounded queue, whose mutex lets one thread read while others log.
 */
#include "platform/base/LogRecorder.hpp"

#include <algorithm>

namespace engine {

LogRecorder::LogRecorder() { Log::listen(*this); }

LogRecorder::~LogRecorder() { Log::stopListening(*this); }

std::vector<Log::Line> LogRecorder::lines() const {
    std::lock_guard lock(mutex_);
    return {lines_.begin(), lines_.end()};
}

bool LogRecorder::contains(Log::Level level, const std::string& fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(), [&](const Log::Line& line) {
        return line.level == level && line.text.find(fragment) != std::string::npos;
    });
}

void LogRecorder::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

void LogRecorder::keep(Log::Level level, const std::string& text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, text});
    // The 513th line pushes out the first, so at most 512 remain.
    if (lines_.size() > capacity) lines_.pop_front();
}

}  // namespace engine
