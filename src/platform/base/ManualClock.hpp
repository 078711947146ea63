#pragma once
#include "platform/base/Clock.hpp"

namespace engine {

/// A clock that stands still until told otherwise: for tests and replays ("closed for 100 s").
class ManualClock final : public Clock {
public:
    explicit ManualClock(TimePoint start = TimePoint{}) : now_(start) {}

    TimePoint now() const override { return now_; }

    void set(TimePoint instant) { now_ = instant; }
    /// Moves the clock by `step` (negative: back in time).
    void advance(std::chrono::system_clock::duration step) { now_ += step; }

private:
    TimePoint now_;
};

}  // namespace engine
