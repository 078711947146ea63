/*
 * Runs the deadrise executable as a child process through fork and exec, then follows it from the
 * test by polling waitpid and by reading the file it writes to. Once waitUntil or stop has reaped
 * the child, ended_ and exitCode_ hold the outcome, and later calls neither signal nor wait for
 * that pid again.
 */
#include "support/BackgroundDeadrise.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace test {

BackgroundDeadrise::BackgroundDeadrise(const std::vector<std::string>& arguments, std::filesystem::path outputFile)
    : outputFile_(std::move(outputFile)) {
    std::vector<std::string> words{DEADRISE_EXE};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // execv wants mutable pointers closed by a null. They point into `words`, so that vector must
    // not change from here on.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("cannot start deadrise");
    if (pid_ == 0) {
        const int out = ::open(outputFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) {
            ::dup2(out, STDOUT_FILENO);
            ::dup2(out, STDERR_FILENO);
        }
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::execv(DEADRISE_EXE, argv.data());
        ::_exit(127);
    }
}

BackgroundDeadrise::~BackgroundDeadrise() {
    // SIGKILL cannot be caught or ignored, so the wait inside stop does come to an end.
    if (!ended_) stop(SIGKILL);
}

bool BackgroundDeadrise::waitUntil(const std::function<bool()>& ready, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (ready()) return true;
        int status = 0;
        if (!ended_ && ::waitpid(pid_, &status, WNOHANG) == pid_) {
            ended_ = true;
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        // A last look: the process may have fulfilled the condition just before it ended.
        if (ended_) return ready();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return ready();
}

int BackgroundDeadrise::stop(int signal) {
    if (ended_) return exitCode_;
    ::kill(pid_, signal);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    ended_ = true;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return exitCode_;
}

std::string BackgroundDeadrise::output() const {
    std::ifstream in(outputFile_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace test
