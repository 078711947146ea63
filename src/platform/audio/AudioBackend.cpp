#include "platform/audio/AudioBackend.hpp"

#include <atomic>

namespace engine {

std::uint32_t AudioBackend::nextSerial() {
    static std::atomic<std::uint32_t> counter{0};
    std::uint32_t serial = ++counter;
    if (serial == 0) serial = ++counter;  // after four billion sounds, skip the empty id
    return serial;
}

}  // namespace engine
