#include "platform/base/Log.hpp"

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

constexpr std::size_t kKeptLines = 512;

struct LogState {
    std::mutex mutex;
    std::deque<Log::Line> recent;
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<spdlog::sinks::sink> console;
    bool silent = false;

    LogState() {
        console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        logger = std::make_shared<spdlog::logger>("deadrise", console);
        logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        logger->set_level(spdlog::level::info);
        logger->flush_on(spdlog::level::warn);
    }
};

LogState& state() {
    static LogState instance;
    return instance;
}

spdlog::level::level_enum toSpdlog(Log::Level level) {
    switch (level) {
        case Log::Level::Info: return spdlog::level::info;
        case Log::Level::Warning: return spdlog::level::warn;
        case Log::Level::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

void write(Log::Level level, const std::string& text) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.recent.push_back({level, text});
    if (s.recent.size() > kKeptLines) s.recent.pop_front();
    if (!s.silent) s.logger->log(toSpdlog(level), text);
}

}  // namespace

void Log::info(const std::string& text) { write(Level::Info, text); }
void Log::warning(const std::string& text) { write(Level::Warning, text); }
void Log::error(const std::string& text) { write(Level::Error, text); }

std::vector<Log::Line> Log::recent() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    return {s.recent.begin(), s.recent.end()};
}

bool Log::contains(Level level, const std::string& fragment) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    return std::any_of(s.recent.begin(), s.recent.end(), [&](const Line& line) {
        return line.level == level && line.text.find(fragment) != std::string::npos;
    });
}

void Log::clearRecent() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.recent.clear();
}

std::size_t Log::capacity() { return kKeptLines; }

void Log::setFile(const std::string& path) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    std::vector<spdlog::sink_ptr> sinks{s.console};
    if (!path.empty()) sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(path));
    auto logger = std::make_shared<spdlog::logger>("deadrise", sinks.begin(), sinks.end());
    logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    logger->set_level(spdlog::level::info);
    logger->flush_on(spdlog::level::warn);
    s.logger = logger;
}

void Log::setSilent(bool silent) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.silent = silent;
}

void Log::setConsoleLevel(Level level) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.console->set_level(toSpdlog(level));
}

}  // namespace engine
