#pragma once
#include <string>
#include <vector>

#include <spdlog/fmt/fmt.h>

namespace engine {

/// The developer log: plain, warning and error lines, on standard error and kept in memory
/// so that tests can read what was logged.
class Log {
public:
    enum class Level { Info, Warning, Error };
    struct Line {
        Level level;
        std::string text;
    };

    static void info(const std::string& text);
    static void warning(const std::string& text);
    static void error(const std::string& text);

    template <class... Args>
    static void info(fmt::format_string<Args...> format, Args&&... args) {
        info(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void warning(fmt::format_string<Args...> format, Args&&... args) {
        warning(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void error(fmt::format_string<Args...> format, Args&&... args) {
        error(fmt::format(format, std::forward<Args>(args)...));
    }

    /// The most recent lines, oldest first (at most `capacity()` of them).
    static std::vector<Line> recent();
    /// True when a recent line of that level contains `fragment`.
    static bool contains(Level level, const std::string& fragment);
    static void clearRecent();
    static std::size_t capacity();
    /// Also appends every line to this file (empty: stop writing to a file).
    static void setFile(const std::string& path);
    /// Lines below this level are not printed to standard error (they are still kept).
    static void setConsoleLevel(Level level);
    /// While silent, no line is printed or written to the file (they are still kept): for a
    /// fuzzer, whose millions of inputs would each leave a warning.
    static void setSilent(bool silent);
};

}  // namespace engine
