#include "platform/services/JsonLinesAnalytics.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <type_traits>
#include <variant>

#include <spdlog/fmt/fmt.h>
#include <nlohmann/json.hpp>

#include "platform/base/Clock.hpp"
#include "platform/base/Log.hpp"
#include "platform/system/FileDescriptor.hpp"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kNotAFile =
    "it is a FIFO or a device, not a regular file; remove it to have the events written again";

// A float as the decimal it was written as (1.1f is 1.1, not 1.100000023841858).
Json numberOf(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0.0;
    std::from_chars(text, written.ptr, shortest);
    return shortest;
}

Json jsonOf(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& held) -> Json {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, float>)
                return numberOf(held);
            else
                return held;
        },
        value);
}

std::string lineOf(const Json& record) {
    // Text that is not UTF-8 is kept readable rather than refused: the line is written anyway.
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(const std::filesystem::path& folder, const Clock& clock,
                                       std::uintmax_t rotationBytes)
    : file_(folder / fileName), olderFile_(folder / olderFileName), clock_(clock), rotationBytes_(rotationBytes) {}

void JsonLinesAnalytics::initialise(std::function<void()> onInitialised) {
    pendingCompletions_.push_back(std::move(onInitialised));
}

void JsonLinesAnalytics::deliverCompletions() {
    if (pendingCompletions_.empty()) return;
    initialised_ = true;
    // A completion may start the service again: that one waits for the next delivery.
    const std::vector<std::function<void()>> due = std::move(pendingCompletions_);
    pendingCompletions_.clear();
    for (const auto& completion : due)
        if (completion) completion();
}

void JsonLinesAnalytics::reportActivation() {
    Json record;
    record["time"] = timeNow();
    record["activation"] = true;
    append(lineOf(record));
}

void JsonLinesAnalytics::logEvent(const std::string& name, std::optional<float> valueToSum,
                                  const AnalyticsParameters& parameters) {
    Json record;
    record["time"] = timeNow();
    record["name"] = name;
    if (valueToSum) record["value"] = numberOf(*valueToSum);
    Json& fields = record["parameters"] = Json::object();
    for (const auto& [key, value] : parameters) fields[key] = jsonOf(value);
    append(lineOf(record));
}

std::string JsonLinesAnalytics::timeNow() const {
    using namespace std::chrono;
    const Clock::TimePoint now = clock_.now();
    const auto milliseconds = duration_cast<std::chrono::milliseconds>(now - floor<seconds>(now)).count();
    const std::tm utc = Clock::toUniversalTime(now);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                       utc.tm_hour, utc.tm_min, utc.tm_sec, milliseconds);
}

void JsonLinesAnalytics::append(std::string line) {
    line += '\n';
    // Opened for each line: events are rare, and a folder that comes back (a disk remounted,
    // space freed) is written to again.
    FileDescriptor out(open());
    if (out.get() < 0) return;
    struct stat status {};
    if (::fstat(out.get(), &status) != 0) return warnOnce(std::strerror(errno));
    if (!S_ISREG(status.st_mode)) return warnOnce(kNotAFile);
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > 0 && size + line.size() > rotationBytes_) {
        out.reset();
        if (!moveAside()) return;
        out.reset(open());
        if (out.get() < 0) return;
    }
    if (!FileDescriptor::writeAll(out.get(), line)) warnOnce(std::strerror(errno));
}

int JsonLinesAnalytics::open() {
    // Never through a link, so a line can only land in the log itself; and never waiting on a
    // FIFO, which would hold the game's start until someone reads it.
    const int descriptor =
        ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor >= 0) return descriptor;
    if (errno == ELOOP) {
        warnOnce(
            "it is a symbolic link, which the game does not write through; remove it to have the events "
            "written again");
    } else {
        warnOnce(errno == ENXIO ? kNotAFile : std::strerror(errno));
    }
    return -1;
}

bool JsonLinesAnalytics::moveAside() {
    // A rename moves the name: a link in the older file's place is replaced, never followed.
    std::error_code error;
    std::filesystem::rename(file_, olderFile_, error);
    if (!error) return true;
    warnOnce("could not move it to " + olderFile_.string() + ": " + error.message());
    return false;
}

void JsonLinesAnalytics::warnOnce(const std::string& problem) {
    if (warned_) return;
    warned_ = true;
    Log::warning("Analytics events cannot be written to {} ({}); the game goes on without them", file_.string(),
                 problem);
}

}  // namespace engine
