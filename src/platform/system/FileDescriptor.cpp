/*
 * Closes held descriptors and writes whole buffers.
 */
#include "platform/system/FileDescriptor.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace engine {

void FileDescriptor::reset(int value) {
    if (value_ >= 0) ::close(value_);
    value_ = value;
}

bool FileDescriptor::writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // The system may take fewer bytes than asked: after 3 of 10, the next round offers the
        // remaining 7.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace engine
