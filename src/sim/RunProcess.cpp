/*
 * Starts a child process with its standard output on a pipe and follows it until it ends. The
 * owner calls readProgress when the pipe has data, which keeps the latest reported number, then
 * wait, which collects the exit status that ending puts into words. The pipe descriptor is -1 once
 * closed, and no signal is sent after waiting, since the system may then give the process id to
 * another process.
 */
#include "sim/RunProcess.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace game {

RunProcess::RunProcess(const std::string& executable, const std::vector<std::string>& arguments,
                       const std::filesystem::path& logFile) {
    int pipeEnds[2];
    // Close-on-exec keeps both ends out of other children started later; a write end held by one
    // of them would delay the end of file here. The copy made onto the child's standard output
    // does not carry the flag.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("no pipe for a run: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    std::vector<std::string> words{executable};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of the word list, which must stay unchanged until the
    // spawn call returns.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // posix_spawn returns its error number instead of setting errno, so the message below is made
    // from that result.
    const int failed = posix_spawn(&pid_, executable.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent gives up its write end; while it stayed open, reading would never reach end of
    // file.
    close(pipeEnds[1]);
    if (failed != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error("could not start " + executable + ": " + std::strerror(failed));
    }
    output_ = pipeEnds[0];
}

RunProcess::~RunProcess() {
    if (output_ >= 0) close(output_);
    if (!waited_ && pid_ > 0) {
        // An unwaited child is told to end and then reaped, so it leaves no zombie process; the
        // destructor blocks until it is gone.
        kill(pid_, SIGTERM);
        wait();
    }
}

bool RunProcess::readProgress() {
    if (output_ < 0) return false;
    char buffer[4096];
    const ssize_t got = read(output_, buffer, sizeof buffer);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return true;
    // Zero bytes means the child's end has closed; any other read error ends the reading the same
    // way.
    if (got <= 0) {
        close(output_);
        output_ = -1;
        return false;
    }
    pending_.append(buffer, static_cast<std::size_t>(got));
    // Only complete lines are taken, so a report split between two reads is joined: "progress
    // 12.5\nprog" sets 12.5 and leaves "prog" waiting for the rest.
    for (std::size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1)) {
        const std::string line = pending_.substr(0, end);
        if (line.rfind("progress ", 0) == 0) {
            try {
                progress_ = std::stod(line.substr(9));
            } catch (const std::exception&) {
                // not a line of ours: the game's own output is not progress
            }
        }
    }
    return true;
}

void RunProcess::stop() const {
    if (!waited_ && pid_ > 0) kill(pid_, SIGINT);
}

int RunProcess::wait() {
    if (waited_) return exitCode_;
    int status = 0;
    // A signal to this process can interrupt the wait, which is then simply repeated.
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    waited_ = true;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    signal_ = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return exitCode_;
}

std::string RunProcess::ending() const {
    if (signal_ == 0) return "failed with exit code " + std::to_string(exitCode_);
    // The abbreviation is null for a signal number the library does not know; the text then gives
    // the number alone.
    const char* name = sigabbrev_np(signal_);
    return "was killed by signal " + std::to_string(signal_) +
           (name ? " (SIG" + std::string(name) + ")" : std::string());
}

}  // namespace game
