#include "platform/services/JsonLinesAnalytics.hpp"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <type_traits>
#include <variant>

#include <spdlog/fmt/fmt.h>
#include <nlohmann/json.hpp>

#include "platform/system/Clock.hpp"
#include "platform/system/Log.hpp"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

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

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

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
    if (!makeRoomFor(line.size())) return;
    // Opened for each line: events are rare, and a folder that comes back (a disk remounted,
    // space freed) is written to again.
    const std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file_.c_str(), "ab"));
    if (!out) return warnOnce(std::strerror(errno));
    if (std::fwrite(line.data(), 1, line.size(), out.get()) != line.size() || std::fflush(out.get()) != 0)
        warnOnce(std::strerror(errno));
}

bool JsonLinesAnalytics::makeRoomFor(std::size_t lineBytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file_, error);
    // No file yet is the usual start; a folder that cannot be read fails at the append.
    if (error || size == 0 || size + lineBytes <= rotationBytes_) return true;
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
