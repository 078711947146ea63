#include "sim/PacingPlot.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include "platform/system/AtomicFileWriter.hpp"

extern char** environ;

namespace game {
namespace {

constexpr const char* kColours[] = {"#1f77b4", "#ff7f0e", "#2ca02c", "#d62728"};

std::string colourOf(BotPolicy policy) { return kColours[static_cast<int>(policy) % 4]; }

// Runs gnuplot on pacing.gp in `folder`, where the script finds the CSV files by name; its
// messages go to gnuplot.log there.
std::string runGnuplot(const std::filesystem::path& folder) {
    // gnuplot writes by name: a link left in the place of its picture or log is taken away first,
    // so the file it names is never written over.
    std::error_code ignored;
    for (const char* written : {"pacing.png", "gnuplot.log"})
        if (std::filesystem::is_symlink(folder / written, ignored)) std::filesystem::remove(folder / written, ignored);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "gnuplot.log", O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::string name = "gnuplot";
    std::string script = "pacing.gp";
    std::vector<char*> argv{name.data(), script.data(), nullptr};
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, "gnuplot", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    const std::filesystem::path log = folder / "gnuplot.log";
    if (failed == ENOENT) return "gnuplot is not installed (Debian: apt-get install gnuplot-nox): no pacing.png";
    if (failed != 0) return std::string("could not start gnuplot: ") + std::strerror(failed);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "gnuplot could not draw pacing.png (its messages are in " + log.string() + ")";
    std::filesystem::remove(log, ignored);
    return "";
}

}  // namespace

std::string PacingPlot::Script(const std::vector<Line>& lines) {
    std::ostringstream gp;
    gp << "# Drawn by deadrise simulate; run `gnuplot pacing.gp` in this folder to draw it again.\n"
          "set terminal pngcairo size 1280,760 font 'DejaVu Sans,11'\n"
          "set output 'pacing.png'\n"
          "set datafile separator ','\n"
          "set key top left box opaque\n"
          "set grid\n"
          "set title 'Deadrise pacing: money and income (log scale, left), level and floors (right)'\n"
          "set xlabel 'simulated hours'\n"
          "set autoscale xfix\n"
          "set format x '%g'\n"
          "set ylabel '$ (money), $/s (income over the last minute)'\n"
          "set logscale y\n"
          "set format y '10^{%L}'\n"
          "set y2label 'level, floors'\n"
          "set y2tics\n"
          "set ytics nomirror\n"
          "set y2range [0:*]\n"
          "plot \\\n";
    // One policy: a colour for each quantity. Several: a colour for each policy, and the
    // quantities told apart by their strokes.
    const bool onePolicy = lines.size() == 1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const std::string name = botPolicyName(line.policy);
        const std::string file = "'" + line.csvFile + "'";
        auto colour = [&](int quantity) {
            return "lc rgb '" + std::string(onePolicy ? kColours[quantity] : colourOf(line.policy)) + "'";
        };
        gp << "  " << file << " every ::1 using ($1/3600):($2>0?$2:NaN) with lines lw 1 " << colour(0) << " title '"
           << name << ": money', \\\n"
           << "  " << file << " every ::1 using ($1/3600):($7>0?$7:NaN) with lines lw 2 dt 2 " << colour(1)
           << " title '" << name << ": income/s', \\\n"
           << "  " << file << " every ::1 using ($1/3600):4 axes x1y2 with steps lw 2 " << colour(2) << " title '"
           << name << ": level', \\\n"
           << "  " << file << " every ::1 using ($1/3600):5 axes x1y2 with steps lw 3 " << colour(3) << " title '"
           << name << ": floors'" << (i + 1 < lines.size() ? ", \\\n" : "\n");
    }
    return gp.str();
}

std::string PacingPlot::Draw(const std::filesystem::path& folder, const std::vector<Line>& lines) {
    if (lines.empty()) return "nothing was played: no pacing.png";
    try {
        engine::AtomicFileWriter::write(folder / "pacing.gp", Script(lines));
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return runGnuplot(folder);
}

}  // namespace game
