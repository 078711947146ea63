#pragma once
#include <sys/types.h>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace test {

/// The built `deadrise` running beside the test (headless drivers forced), for what happens
/// while a game runs: its standard output and error go to `outputFile`. The process is killed
/// when the object goes, should the test not have ended it.
class BackgroundDeadrise {
public:
    BackgroundDeadrise(const std::vector<std::string>& arguments, std::filesystem::path outputFile);
    ~BackgroundDeadrise();
    BackgroundDeadrise(const BackgroundDeadrise&) = delete;
    BackgroundDeadrise& operator=(const BackgroundDeadrise&) = delete;

    pid_t pid() const { return pid_; }
    /// Waits until `ready` holds (looked at every 10 ms) or the process has ended, at most
    /// `timeout`; whether it holds.
    bool waitUntil(const std::function<bool()>& ready, std::chrono::milliseconds timeout = std::chrono::seconds(20));
    /// Sends `signal` and waits for the end: the exit code, or -1 when a signal ended it (the
    /// code it had when it ended on its own).
    int stop(int signal);
    /// What it wrote so far.
    std::string output() const;

private:
    pid_t pid_ = -1;
    bool ended_ = false;
    int exitCode_ = -1;
    std::filesystem::path outputFile_;
};

}  // namespace test
