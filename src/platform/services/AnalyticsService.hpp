#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// A value of an analytics event's parameter.
using AnalyticsValue = std::variant<std::int32_t, float, double, std::string>;
/// An event's parameters, in the order they were added.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// An app-events analytics service: the game reports milestones and ad outcomes to it.
///
/// Nothing it calls back runs from inside its own operations: completions wait for the next
/// `deliverCompletions`, which the game calls on its main thread once a frame.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    /// The service has finished starting.
    virtual bool isInitialised() const = 0;
    /// Starts the service; `onInitialised` runs on the main thread once it has. A call while an
    /// earlier one is still under way starts it again, and both completions run.
    virtual void initialise(std::function<void()> onInitialised) = 0;
    /// Runs, on the calling thread, the completions of what has finished since the last call.
    virtual void deliverCompletions() = 0;
    /// Reports that the app was activated (started or brought back).
    virtual void reportActivation() = 0;
    /// Logs the event `name` with a value to sum (if any) and its parameters.
    virtual void logEvent(const std::string& name, std::optional<float> valueToSum,
                          const AnalyticsParameters& parameters) = 0;
};

}  // namespace engine
