#include "platform/system/AtomicFileWriter.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/system/FileDescriptor.hpp"

namespace engine {
namespace {

[[noreturn]] void failWriting(const std::filesystem::path& path, int error) {
    throw std::runtime_error("cannot write " + path.string() + ": " + std::strerror(error));
}

// The temporary file until it has become the target; removed if it never does.
class PartialFile {
public:
    explicit PartialFile(const std::filesystem::path& target)
        : name_((target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path()) /
                (target.filename().string() + ".partial-XXXXXX")) {
        descriptor_ = ::mkstemp(name_.data());
        if (descriptor_ < 0) failWriting(target, errno);
    }
    ~PartialFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
        if (!renamed_) ::unlink(name_.c_str());
    }
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    int descriptor() const { return descriptor_; }
    const std::string& name() const { return name_; }
    /// Closes the file, reporting what close() reports (some file systems fail only here).
    int close() {
        const int result = ::close(descriptor_);
        descriptor_ = -1;
        return result;
    }
    void markRenamed() { renamed_ = true; }

private:
    std::string name_;
    int descriptor_ = -1;
    bool renamed_ = false;
};

// mkstemp makes the file readable by its owner only; a written file gets the usual permissions.
void giveUsualPermissions(int descriptor) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(descriptor, 0666 & ~mask);
}

// The rename is only durable once the folder's entry is on disk too; a failure here changes
// nothing that a reader could see, so it is not reported.
void syncFolder(const std::filesystem::path& target) {
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

void AtomicFileWriter::write(const std::filesystem::path& path, std::string_view contents) {
    PartialFile partial(path);
    giveUsualPermissions(partial.descriptor());
    if (!FileDescriptor::writeAll(partial.descriptor(), contents) || ::fsync(partial.descriptor()) != 0 ||
        partial.close() != 0)
        failWriting(path, errno);
    if (::rename(partial.name().c_str(), path.c_str()) != 0) failWriting(path, errno);
    partial.markRenamed();
    syncFolder(path);
}

}  // namespace engine
