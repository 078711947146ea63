#include "sim/PacingPlot.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "platform/system/AtomicFileWriter.hpp"

// POSIX leaves this declaration to the program; it is passed on so that gnuplot inherits the
// environment.
extern char** environ;

namespace game {
namespace {

// One colour per policy, so that no two policies compared share one; a plot of one policy gives
// its quantities the first of them.
constexpr const char* kPlotColours[] = {"#1f77b4", "#ff7f0e", "#2ca02c", "#d62728", "#9467bd", "#8c564b", "#e377c2"};

std::string colourOf(BotPolicy policy) {
    constexpr std::size_t colours = std::size(kPlotColours);
    return kPlotColours[static_cast<std::size_t>(policy) % colours];
}

// Runs gnuplot on pacing.gp in `folder`, where the script finds the CSV files by name; its
// messages go to gnuplot.log there.
PacingPlot::Outcome runGnuplot(const std::filesystem::path& folder) {
    // gnuplot's messages go to a fresh log: one left there as a link is taken away, never
    // written through.
    std::error_code ignored;
    std::filesystem::remove(folder / "gnuplot.log", ignored);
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
    if (failed == ENOENT) return {"gnuplot is not installed (Debian: apt-get install gnuplot-nox): no pacing.png"};
    if (failed != 0) return {std::string("could not start gnuplot: ") + std::strerror(failed), true};
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {"gnuplot could not draw pacing.png (its messages are in " + log.string() + ")", true};
    std::filesystem::remove(log, ignored);
    return {};
}

// The rows of a run's CSV file, its header left out.
std::size_t rowsOf(const std::filesystem::path& csv) {
    std::ifstream in(csv);
    std::size_t lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    return lines > 0 ? lines - 1 : 0;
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
            return "lc rgb '" + std::string(onePolicy ? kPlotColours[quantity] : colourOf(line.policy)) + "'";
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

PacingPlot::Outcome PacingPlot::Draw(const std::filesystem::path& folder, const std::vector<Line>& lines) {
    std::error_code ignored;
    std::filesystem::remove(folder / "pacing.png", ignored);
    if (lines.empty()) return {"nothing was played: no pacing.png"};
    std::size_t rows = 0;
    for (const Line& line : lines) rows = std::max(rows, rowsOf(folder / line.csvFile));
    // A line needs two points; a run shorter than one row's 10 s has one.
    if (rows < 2) return {"the runs are too short to plot (fewer than two rows of 10 s): no pacing.png"};
    try {
        engine::AtomicFileWriter::write(folder / "pacing.gp", Script(lines));
    } catch (const std::runtime_error& error) {
        return {error.what(), true};
    }
    return runGnuplot(folder);
}

}  // namespace game
