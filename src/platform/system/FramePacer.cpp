#include "platform/system/FramePacer.hpp"

namespace engine {

namespace {

// Shorter waits are left out: the system's sleep is not that fine, and the frame is nearly over.
constexpr double kShortestSleep = 0.001;

}  // namespace

FramePacer::FramePacer(Clock& clock) : clock_(clock), frameStart_(clock.now()) {}

void FramePacer::waitForNextFrame() {
    const double rest = frameTime() - (clock_.now() - frameStart_);
    if (rest > kShortestSleep) clock_.sleep(rest);
    frameStart_ = clock_.now();
}

}  // namespace engine
