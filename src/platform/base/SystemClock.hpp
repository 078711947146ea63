#pragma once
#include "platform/base/Clock.hpp"

namespace engine {

/// The device's real clock.
class SystemClock final : public Clock {
public:
    TimePoint now() const override;
};

}  // namespace engine
