/*
 * Plays every requested run in a child process, several at a time, and turns their summaries into
 * the report and the plot. The output folder, the balance and a scratch folder are settled first,
 * so that a mistake ends the command before a run starts. One loop on one thread then starts runs,
 * listens to their pipes, collects exit codes and draws the progress. Each run leaves its CSV and
 * summary in the output folder, while its saved game and log lie in the scratch folder, which is
 * removed once the logs have been quoted.
 */
#include "sim/Simulator.hpp"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <ostream>
#include <thread>

#include "core/Bonuses.hpp"
#include "core/Settings.hpp"
#include "platform/store/AssetError.hpp"
#include "platform/store/DataAssets.hpp"
#include "platform/system/AtomicFileWriter.hpp"
#include "sim/PacingPlot.hpp"
#include "sim/PacingReport.hpp"
#include "sim/ProgressBar.hpp"
#include "sim/RunProcess.hpp"
#include "sim/RunSummary.hpp"
#include "sim/SimulateCommandLine.hpp"

namespace fs = std::filesystem;

namespace game {
namespace {

// The process is null until the run is started and stays null if starting failed. It is kept after
// the run is done, because its progress still counts in the total and its ending is quoted in the
// error message.
struct PlannedRun {
    RunRequest request;
    fs::path log;
    std::unique_ptr<RunProcess> process;
    int exitCode = 0;
    bool done = false;
};

// The output folder must take files: a file in its place or a read-only folder is said at once,
// before hours are played for nothing.
std::string prepareOutput(const fs::path& folder) {
    std::error_code error;
    if (fs::exists(folder, error) && !fs::is_directory(folder, error))
        return "--out " + folder.string() + " is a file, not a folder";
    // exists follows a link and is_symlink looks at the link itself, so both together pick out a
    // link whose target is gone. The check above lets such a link through.
    if (fs::is_symlink(folder, error) && !fs::exists(folder, error))
        return "--out " + folder.string() + " is a link to " + fs::read_symlink(folder, error).string() +
               ", which does not exist: make that folder, or give --out another one";
    fs::create_directories(folder, error);
    if (error) return "could not make the output folder " + folder.string() + ": " + error.message();
    // create_directories reports no error for a folder that is already there, even a read-only
    // one, so writing a real file decides.
    const fs::path probe = folder / ".deadrise-simulate-probe";
    try {
        engine::AtomicFileWriter::write(probe, "probe\n");
    } catch (const std::runtime_error&) {
        return "the output folder " + folder.string() + " cannot be written to";
    }
    fs::remove(probe, error);
    return "";
}

// The balance is read before any run, so a mistake in it is said once, naming the file and field.
std::string checkAssets(const std::string& folder) {
    if (!folder.empty()) {
        std::error_code error;
        if (!fs::is_directory(folder, error)) return "--assets " + folder + " is not a folder";
    }
    const engine::DataAssets assets(folder.empty() ? fs::path(DEADRISE_SOURCE_ASSETS) : fs::path(folder));
    // The loaded values are thrown away: loading is the check, and an AssetError carries the
    // message.
    try {
        Settings::Load(assets);
        Bonuses::Load(assets);
        return "";
    } catch (const engine::AssetError& error) {
        return error.what();
    }
}

std::string temporaryFolder() {
    // mkdtemp replaces the six X in place, so it needs this writable string, which afterwards
    // holds the name of the folder it made.
    std::string pattern = (fs::temp_directory_path() / "deadrise-simulate-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return "";
    return pattern;
}

// The last lines of a failed run's developer log, to say why.
std::string tailOf(const fs::path& log) {
    // A log that cannot be opened yields no lines and so an empty tail, not an error.
    std::ifstream in(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
        if (lines.size() > 5) lines.erase(lines.begin());
    }
    std::string tail;
    for (const std::string& line : lines) tail += "    " + line + "\n";
    return tail;
}

// The progress line is redrawn over itself with "\r"; in a file or pipe the redrawings would pile
// up, so it is drawn only on a terminal.
bool onTerminal() { return isatty(STDERR_FILENO) != 0; }

}  // namespace

Simulator::Simulator(SimulationRequest request, std::string executable, std::function<bool()> stopRequested)
    : request_(std::move(request)), executable_(std::move(executable)), stopRequested_(std::move(stopRequested)) {}

std::string Simulator::fileName(int number, BotPolicy policy, const std::string& extension) const {
    // With one policy the names are short, as run-1.csv; with several, the policy keeps equal run
    // numbers apart, as run-1-idle.csv.
    const std::string policyPart = request_.policies.size() > 1 ? "-" + botPolicyName(policy) : "";
    return "run-" + std::to_string(number) + policyPart + extension;
}

int Simulator::run(std::ostream& out, std::ostream& err) {
    const fs::path outFolder = request_.outDirectory;
    if (std::string problem = prepareOutput(outFolder); !problem.empty()) {
        err << "deadrise: " << problem << "\n";
        return 1;
    }
    if (std::string problem = checkAssets(request_.assetsDirectory); !problem.empty()) {
        err << "deadrise: " << problem << "\n";
        return 1;
    }
    const std::string scratch = temporaryFolder();
    if (scratch.empty()) {
        err << "deadrise: could not make a temporary folder for the runs' saved games\n";
        return 1;
    }
    // Absolute, so the path does not depend on the folder the child works in. An empty path stays
    // empty, which makes runArguments leave --assets out.
    std::string assets = request_.assetsDirectory.empty() ? "" : fs::absolute(request_.assetsDirectory).string();

    std::vector<PlannedRun> runs;
    for (BotPolicy policy : request_.policies) {
        for (int number = 1; number <= request_.runs; ++number) {
            PlannedRun run;
            run.request.number = number;
            run.request.policy = policy;
            // Run N has the same seed under each policy, so policies are compared on equal seeds.
            // With seed 1, run 1 plays 2 and run 2 plays 3; past 4294967295 the sum wraps to 0,
            // which readSeed also accepts.
            run.request.seed = request_.seed + static_cast<std::uint32_t>(number);
            run.request.hours = request_.hours;
            run.request.assetsDirectory = assets;
            const fs::path data = fs::path(scratch) / fileName(number, policy, "");
            fs::create_directories(data);
            run.request.dataDirectory = data.string();
            run.request.csvFile = fs::absolute(outFolder / fileName(number, policy, ".csv")).string();
            run.request.summaryFile = fs::absolute(outFolder / fileName(number, policy, ".json")).string();
            run.log = data / "developer.log";
            runs.push_back(std::move(run));
        }
    }

    // hardware_concurrency may return 0 when the number is not known. Without the 1, no run would
    // ever start and the loop below would not end.
    const int jobs =
        request_.jobs > 0 ? request_.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const double total = request_.hours * 3600.0 * static_cast<double>(runs.size());
    const auto started = std::chrono::steady_clock::now();
    std::size_t next = 0;
    int running = 0;
    int finished = 0;
    bool stopping = false;
    bool failed = false;
    // Set back by a second, so the first pass of the loop already draws the line.
    auto lastDrawn = started - std::chrono::seconds(1);

    // Simulated time played over all runs: a run reports its own as it goes.
    const auto drawProgress = [&] {
        double simulated = 0.0;
        for (const PlannedRun& run : runs)
            if (run.process) simulated += run.process->progress();
        const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        err << "\r" << ProgressBar::Line(simulated, total, real, running, finished, static_cast<int>(runs.size()))
            << std::flush;
    };

    while (finished < static_cast<int>(runs.size())) {
        // Each running process is told to stop once. The loop goes on after that until their
        // outputs end, so their exit codes are still collected.
        if (!stopping && stopRequested_()) {
            stopping = true;
            for (PlannedRun& run : runs)
                if (run.process && !run.done) run.process->stop();
        }
        while (!stopping && running < jobs && next < runs.size()) {
            PlannedRun& run = runs[next++];
            try {
                run.process =
                    std::make_unique<RunProcess>(executable_, SimulateCommandLine::runArguments(run.request), run.log);
                ++running;
            } catch (const std::exception& error) {
                err << "deadrise: " << error.what() << "\n";
                // A run that could not start is counted as finished but never as running;
                // otherwise the loop would wait for it for ever.
                run.done = true;
                run.exitCode = 1;
                failed = true;
                ++finished;
            }
        }
        if (stopping && running == 0) break;  // the runs never started are left out

        std::vector<pollfd> pipes;
        // owners[i] is the run behind pipes[i]. The pointers hold because `runs` was filled before
        // the loop and no longer grows.
        std::vector<PlannedRun*> owners;
        for (PlannedRun& run : runs)
            if (run.process && !run.done && run.process->output() >= 0) {
                pipes.push_back({run.process->output(), POLLIN, 0});
                owners.push_back(&run);
            }
        // The wait ends after 100 ms even when no run writes, so a stop request and the progress
        // line are still attended to.
        poll(pipes.data(), pipes.size(), 100);
        for (std::size_t i = 0; i < pipes.size(); ++i) {
            // A closed pipe may report POLLHUP without POLLIN, and it has to be read as well for
            // its end to be noticed.
            if (!(pipes[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            PlannedRun& run = *owners[i];
            // Only when readProgress returns false is the process waited for, so the loop does not
            // block on one run while others still write.
            if (run.process->readProgress()) continue;
            run.exitCode = run.process->wait();
            run.done = true;
            --running;
            ++finished;
            if (run.exitCode != 0) {
                failed = true;
                err << (onTerminal() ? "\n" : "") << "deadrise: run " << run.request.number << " ("
                    << botPolicyName(run.request.policy) << ", seed " << run.request.seed << ") "
                    << run.process->ending() << "; the end of its log:\n"
                    << tailOf(run.log);
            }
        }

        if (onTerminal() && std::chrono::steady_clock::now() - lastDrawn >= std::chrono::milliseconds(200)) {
            drawProgress();
            lastDrawn = std::chrono::steady_clock::now();
        }
    }
    if (onTerminal()) {
        drawProgress();
        err << "\n";
    }

    std::vector<RunSummary> summaries;
    std::vector<PacingPlot::Line> lines;
    for (const PlannedRun& run : runs) {
        // Leaves out runs that never started and runs that failed. A stopped run that exited with
        // 0 is kept, with what it played.
        if (!run.process || run.exitCode != 0) continue;
        try {
            summaries.push_back(RunSummary::read(run.request.summaryFile));
            // The plot gets one line per policy, from its first run. The summary is read before
            // this, so a run whose summary cannot be read adds no line either.
            if (run.request.number == 1)
                lines.push_back({run.request.policy, fs::path(run.request.csvFile).filename().string()});
        } catch (const std::exception& error) {
            err << "deadrise: " << error.what() << "\n";
            failed = true;
        }
    }
    std::error_code ignored;
    fs::remove_all(scratch, ignored);

    try {
        engine::AtomicFileWriter::write(outFolder / "pacing.md", PacingReport::Markdown(summaries, stopping));
    } catch (const std::runtime_error& error) {
        err << "deadrise: " << error.what() << "\n";
        return 1;
    }
    const PacingPlot::Outcome plot = PacingPlot::Draw(outFolder, lines);
    if (!plot.message.empty()) err << "deadrise: " << plot.message << "\n";
    failed = failed || plot.failed;
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    double played = 0.0;
    // Open time is summed, not the whole simulated span: a casual run of 3 hours counts 300
    // seconds. With 3600 open seconds in 10 real ones the message says 360x.
    for (const RunSummary& summary : summaries) played += summary.openSeconds;
    out << (stopping ? "Stopped: " : "") << summaries.size() << " of " << runs.size() << " runs played in "
        << ProgressBar::Duration(real) << " (" << static_cast<long long>(real > 0.0 ? played / real : 0.0)
        << "x real time, all runs together); the tables are in " << (outFolder / "pacing.md").string()
        << (plot.message.empty() ? ", the plot in " + (outFolder / "pacing.png").string() : std::string()) << "\n";
    // Being stopped is not a failure in itself; a run, a summary or the plot must have failed for
    // a 1 here.
    return failed ? 1 : 0;
}

}  // namespace game
