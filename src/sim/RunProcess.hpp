#pragma once
#include <sys/types.h>
#include <filesystem>
#include <string>
#include <vector>

namespace game {

/// One simulated run in a process of its own: the same executable started with the hidden
/// per-run command. Its standard output, where it reports its progress, comes back through a
/// pipe; its standard error (the game's developer log) goes to `logFile`.
class RunProcess {
public:
    /// Starts `executable` with `arguments`; throws std::runtime_error when it cannot.
    RunProcess(const std::string& executable, const std::vector<std::string>& arguments,
               const std::filesystem::path& logFile);
    ~RunProcess();
    RunProcess(const RunProcess&) = delete;
    RunProcess& operator=(const RunProcess&) = delete;

    /// The pipe's end to poll for progress; -1 once it has closed.
    int output() const { return output_; }
    /// Reads what has come; false once the pipe has closed (the process is ending).
    bool readProgress();
    /// The simulated seconds the run last reported.
    double progress() const { return progress_; }
    /// Asks the run to stop after its frame (as Ctrl+C does), writing what it played.
    void stop() const;
    /// Waits for the end; the exit code, or -1 when a signal ended it.
    int wait();
    /// How it ended, once waited for: "failed with exit code 1", "was killed by signal 9 (SIGKILL)".
    std::string ending() const;

private:
    pid_t pid_ = -1;
    int output_ = -1;
    std::string pending_;  // a line not yet ended
    double progress_ = 0.0;
    bool waited_ = false;
    int exitCode_ = -1;
    int signal_ = 0;  // the signal that ended it, if one did
};

}  // namespace game
