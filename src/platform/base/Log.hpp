#pragma once
#include <string>
#include <vector>

#include <spdlog/fmt/fmt.h>

namespace engine {

class LogRecorder;

/// The developer log: plain, warning and error lines, on standard error (and a file, if set).
/// It keeps no lines itself: whoever wants to read what was logged holds a `LogRecorder`.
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

    /// Also appends every line to this file (empty: stop writing to a file).
    static void setFile(const std::string& path);
    /// Lines below this level are not printed to standard error (they are still kept).
    static void setConsoleLevel(Level level);
    /// While silent, no line is printed or written to the file (recorders still keep them): for
    /// a fuzzer, whose millions of inputs would each leave a warning.
    static void setSilent(bool silent);

private:
    friend class LogRecorder;
    static void write(Level level, const std::string& text);
    static void listen(LogRecorder& recorder);
    static void stopListening(LogRecorder& recorder);
};

}  // namespace engine
