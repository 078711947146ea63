#pragma once
#include <string_view>

namespace engine {

/// An open file of the system, closed when it goes: for the few places that open files with
/// flags the streams cannot give (no following of links, no waiting on a FIFO).
class FileDescriptor {
public:
    explicit FileDescriptor(int value = -1) : value_(value) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return value_; }
    bool isOpen() const { return value_ >= 0; }
    /// Closes the file held, if any, and holds `value` instead.
    void reset(int value = -1);

    /// Writes every byte of `bytes` to `descriptor`, going on after interruptions; false (with
    /// errno set) when the system refuses some of them.
    static bool writeAll(int descriptor, std::string_view bytes);

private:
    int value_;
};

}  // namespace engine
