#include "datafolder/DataFolderLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include <spdlog/fmt/fmt.h>

#include "platform/base/Log.hpp"

namespace game {
namespace {

constexpr const char* kLockFileName = "deadrise.lock";

std::runtime_error lockError(const std::filesystem::path& file, const std::string& what) {
    return std::runtime_error(
        fmt::format("cannot lock the data folder with \"{}\": {}; move that file away, or choose "
                    "another data folder",
                    file.string(), what));
}

// Never through a link, never blocking on a FIFO: the lock is a plain file of the folder's own.
int openLockFile(const std::filesystem::path& file) {
    constexpr int flags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    int descriptor = ::open(file.c_str(), O_RDWR | flags, 0644);
    // Another user's lock file: reading is enough to take the lock, if not to sign it.
    if (descriptor < 0 && errno == EACCES) descriptor = ::open(file.c_str(), O_RDONLY | flags, 0644);
    if (descriptor < 0) throw lockError(file, std::strerror(errno));
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        throw lockError(file, "it is not a regular file");
    }
    return descriptor;
}

// "pid 4242, a headless game", as the holder wrote it.
std::string holderOf(int descriptor) {
    std::array<char, 256> text{};
    const ssize_t length = ::pread(descriptor, text.data(), text.size() - 1, 0);
    std::string written(text.data(), length > 0 ? static_cast<std::size_t>(length) : 0);
    while (!written.empty() && (written.back() == '\n' || written.back() == '\r')) written.pop_back();
    const bool printable =
        !written.empty() && std::all_of(written.begin(), written.end(), [](char c) { return c >= ' ' && c < 127; });
    return printable ? written : "it has not said its pid yet";
}

void sign(int descriptor, const std::string& holder) {
    const std::string text = fmt::format("pid {}, {}\n", ::getpid(), holder);
    if (::ftruncate(descriptor, 0) != 0) return;  // a lock file we may only read: the lock holds unsigned
    (void)!::pwrite(descriptor, text.data(), text.size(), 0);
}

}  // namespace

DataFolderLock DataFolderLock::Take(const std::filesystem::path& folder, const std::string& holder) {
    const std::filesystem::path file = FileIn(folder);
    const int descriptor = openLockFile(file);
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        // A file system without locks (some network shares) must not keep the player out of the game.
        if (error != EWOULDBLOCK) {
            engine::Log::warning("The data folder \"{}\" cannot be locked ({}); the game goes on without the lock",
                                 folder.string(), std::strerror(error));
            return DataFolderLock(descriptor);
        }
        const std::string other = holderOf(descriptor);
        ::close(descriptor);
        throw Busy(fmt::format("the data folder \"{}\" is in use by another deadrise ({})", folder.string(), other));
    }
    sign(descriptor, holder);
    return DataFolderLock(descriptor);
}

DataFolderLock DataFolderLock::TakeForCommand(const std::filesystem::path& folder, const std::string& command,
                                              const std::string& nothingDone) {
    try {
        return Take(folder, "save " + command);
    } catch (const Busy& busy) {
        throw Busy(fmt::format("{}; close that game first, since its next save would undo the {}; {}", busy.what(),
                               command, nothingDone));
    }
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

// Closing the file releases the lock; the file stays for the next holder (removing it could let
// two processes lock two different files of the same name).
DataFolderLock::~DataFolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

std::filesystem::path DataFolderLock::FileIn(const std::filesystem::path& folder) { return folder / kLockFileName; }

}  // namespace game
