/*
 * Hands each line to the listening recorders, then, unless silenced, to an spdlog logger that
 * prints to standard error and, if set, a file. All of this is one shared state behind one mutex,
 * so lines from several threads reach every recorder in the same order. Recorders are called with
 * that mutex held, so `keep` must not log anything itself.
 */
#include "platform/base/Log.hpp"

#include "platform/base/LogRecorder.hpp"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<LogRecorder*> recorders;  // those listening now, each owned by its holder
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

// Built on the first call, so logging works even during another file's static initialisation.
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

}  // namespace

void Log::write(Level level, const std::string& text) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    for (LogRecorder* recorder : s.recorders) recorder->keep(level, text);
    if (!s.silent) s.logger->log(toSpdlog(level), text);
}

void Log::info(const std::string& text) { write(Level::Info, text); }
void Log::warning(const std::string& text) { write(Level::Warning, text); }
void Log::error(const std::string& text) { write(Level::Error, text); }

void Log::listen(LogRecorder& recorder) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.recorders.push_back(&recorder);
}

// Waits for a write in progress: once this returns, no thread is still using the recorder and it
// may be destroyed.
void Log::stopListening(LogRecorder& recorder) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.recorders.erase(std::remove(s.recorders.begin(), s.recorders.end(), &recorder), s.recorders.end());
}

void Log::setFile(const std::string& path) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // The new logger takes over the same console sink, so a level set by `setConsoleLevel`
    // outlasts a change of file.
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
    // Set on the sink, not on the logger, so the file still gets the lines the console drops.
    s.console->set_level(toSpdlog(level));
}

}  // namespace engine
