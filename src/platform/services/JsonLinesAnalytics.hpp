#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/services/AnalyticsService.hpp"

namespace engine {

class Clock;

/// The built-in analytics service: every event and every activation becomes one JSON object on
/// its own line of `analytics.jsonl` in a folder (the player's data folder), appended as it
/// happens, for designers to count and read:
///
///   {"time":"2025-06-01T09:00:00.000Z","name":"Ad shown","value":1.0,"parameters":{"source":"DoubleDamage"}}
///   {"time":"2025-06-01T09:00:00.000Z","activation":true}
///
/// The time is universal (UTC), in ISO 8601 with milliseconds; the value to sum is left out
/// when there is none; parameters keep the order they were given in. A line that would take the
/// file past its size limit first moves the file to `analytics.jsonl.1` (replacing an older
/// one), so the two never hold much more than twice the limit. A folder or disk that refuses
/// the lines costs one warning in the developer log and nothing else: the game goes on. So does
/// a log that is not a plain file: a symbolic link is never written through (the file it names
/// is someone else's) and a FIFO or a device is never opened to wait on; both are left as they
/// are, and the events go only to the developer log.
class JsonLinesAnalytics final : public AnalyticsService {
public:
    static constexpr std::uintmax_t defaultRotationBytes = 1024 * 1024;
    static constexpr const char* fileName = "analytics.jsonl";
    static constexpr const char* olderFileName = "analytics.jsonl.1";

    /// Writes into `folder`, with the times of `clock` (which must outlive it); the file is
    /// moved aside before it would grow past `rotationBytes`.
    JsonLinesAnalytics(const std::filesystem::path& folder, const Clock& clock,
                       std::uintmax_t rotationBytes = defaultRotationBytes);

    bool isInitialised() const override { return initialised_; }
    /// Nothing to connect to: the service is ready at the next `deliverCompletions`.
    void initialise(std::function<void()> onInitialised) override;
    void deliverCompletions() override;
    void reportActivation() override;
    void logEvent(const std::string& name, std::optional<float> valueToSum,
                  const AnalyticsParameters& parameters) override;

    const std::filesystem::path& file() const { return file_; }
    const std::filesystem::path& olderFile() const { return olderFile_; }

private:
    std::string timeNow() const;
    void append(std::string line);
    /// The log opened for appending, or -1 (and a warning) when it cannot or must not be.
    int open();
    /// Moves the full log to the older file's name; false (and a warning) when it cannot.
    bool moveAside();
    void warnOnce(const std::string& problem);

    std::filesystem::path file_;
    std::filesystem::path olderFile_;
    const Clock& clock_;
    std::uintmax_t rotationBytes_;
    bool initialised_ = false;
    std::vector<std::function<void()>> pendingCompletions_;
    bool warned_ = false;
};

}  // namespace engine
