/*
 * Reads a file in chunks up to a limit and reports system errors as a fault in the result. The
 * limit is applied twice: to the size fstat gives for a regular file, before anything is read, and
 * to the bytes that arrive, which also covers pipes and files that grow meanwhile.
 */
#include "platform/system/TextFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <spdlog/fmt/fmt.h>

#include "platform/system/FileDescriptor.hpp"

namespace engine {
namespace {

TextFile::Contents failure(TextFile::Fault fault, int error = 0) {
    if (error == EISDIR) fault = TextFile::Fault::Folder;
    return {{}, fault, error ? std::strerror(error) : ""};
}

}  // namespace

TextFile::Contents TextFile::read(const std::filesystem::path& path, std::size_t maxBytes) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) return failure(Fault::Unreadable, errno);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return failure(Fault::Unreadable, errno);
    if (S_ISDIR(status.st_mode)) return failure(Fault::Folder);
    // Only a regular file's st_size is its length; anything else goes straight to the counted
    // read.
    if (S_ISREG(status.st_mode) && static_cast<std::uintmax_t>(status.st_size) > maxBytes)
        return failure(Fault::TooLarge);

    // Read one byte past the limit: a file that has it is too large, whatever it said it held.
    Contents contents;
    char buffer[64 * 1024];
    while (contents.text.size() <= maxBytes) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return failure(Fault::Unreadable, errno);
        }
        if (got == 0) return contents;
        // Keeps at most maxBytes + 1 bytes: with a limit of 100 and 98 held, a chunk of 50 adds 3,
        // and 101 ends the loop as too large.
        contents.text.append(buffer, std::min(static_cast<std::size_t>(got), maxBytes + 1 - contents.text.size()));
    }
    return failure(Fault::TooLarge);
}

std::string TextFile::sizeText(std::size_t bytes) {
    constexpr std::size_t kKilo = 1024;
    // Only exact multiples get a larger unit, so nothing is rounded: 1536 stays "1536 bytes".
    if (bytes >= kKilo * kKilo && bytes % (kKilo * kKilo) == 0) return fmt::format("{} MB", bytes / (kKilo * kKilo));
    if (bytes >= kKilo && bytes % kKilo == 0) return fmt::format("{} KB", bytes / kKilo);
    return fmt::format("{} bytes", bytes);
}

}  // namespace engine
