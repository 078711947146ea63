// The balance simulator as a designer meets it: `deadrise simulate` on the shipped balance and
// on copies of it, its files, its answers to bad input and to Ctrl+C.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "sim/PacingBounds.hpp"
#include "sim/PacingReport.hpp"
#include "sim/RunSummary.hpp"
#include "sim/Simulator.hpp"
#include "support/FileContents.hpp"
#include "support/RunDeadrise.hpp"
#include "support/ScopedEnvironmentVariable.hpp"
#include "support/TempDir.hpp"

namespace fs = std::filesystem;
using game::PacingBounds;
using game::RunSummary;
using test::readAll;
using test::runDeadrise;

namespace {

// A copy of the shipped assets with some balance fields changed.
fs::path balanceCopy(const test::TempDir& dir, const nlohmann::json& changes) {
    const fs::path assets = dir / "assets";
    fs::copy(DEADRISE_SOURCE_ASSETS, assets, fs::copy_options::recursive);
    nlohmann::json settings = nlohmann::json::parse(std::ifstream(assets / "Settings.json"));
    settings.update(changes);
    std::ofstream(assets / "Settings.json") << settings.dump(2);
    return assets;
}

// The greedy player on `assets` for `seconds` of play (as long as the first minutes' bounds need
// by default), one run of seed 1 + 1.
RunSummary greedyRun(const test::TempDir& dir, const std::string& assets,
                     double seconds = PacingBounds::secondsNeeded) {
    std::vector<std::string> arguments{
        "simulate", "--hours", std::to_string(seconds / 3600.0), "--seed", "1", "--out", (dir / "out").string()};
    if (!assets.empty()) arguments.insert(arguments.end(), {"--assets", assets});
    const auto run = runDeadrise(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return RunSummary::read(dir / "out" / "run-1.json");
}

// A day of play checks the balance, which the normal build does; under the sanitizers the same
// day would take most of an hour.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

std::string faultsOf(const RunSummary& run) {
    std::string all;
    for (const std::string& fault : PacingBounds::Check(run)) all += fault + "\n";
    return all;
}

}  // namespace

// The pacing a player gets from the shipped balance over the whole first day: the first kill,
// the first upgrade and the second floor come as meant, and a purchase never waits longer than
// 2 minutes in the first hour nor 5 minutes after it.
TEST(Simulate, TheShippedBalanceKeepsItsPacingAllDay) {
    if (kSanitized) GTEST_SKIP() << "the balance is checked by the normal build";
    test::TempDir dir;
    const RunSummary run = greedyRun(dir, "", PacingBounds::firstDaySeconds);
    EXPECT_EQ(faultsOf(run), "");
    EXPECT_FALSE(run.stopped);
    EXPECT_EQ(run.longestWaits().size(), static_cast<std::size_t>(PacingBounds::firstDayHours));
    EXPECT_GT(run.purchases.size(), 1000u);
    EXPECT_GE(run.floors, 10);
    // Counted from what the game did: every icon greedy catches it takes, and it saves chases.
    EXPECT_GT(run.iconsCaught, 0);
    EXPECT_EQ(run.iconsCaught, run.bonuses);
    EXPECT_GT(run.chasesSaved, 0);

    // One row each 10 simulated seconds from the first frame on, under the header.
    const std::string csv = readAll(dir / "out" / "run-1.csv");
    EXPECT_EQ(csv.rfind("time_s,money,experience,level,floors,ranks,income_per_s,passive_income_per_s,purchases,"
                        "boss_fights_won,boss_fights_lost\n",
                        0),
              0u);
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 8641);
    const std::string pacing = readAll(dir / "out" / "pacing.md");
    EXPECT_NE(pacing.find("| first upgrade affordable |"), std::string::npos) << pacing;
    EXPECT_NE(pacing.find("| level 5 |"), std::string::npos);
}

// The stall the day bound is there for: each floor asked for five levels of an experience curve
// growing 1.25 a level, three times the last floor's, while a floor earns 1.8 times the last.
TEST(Simulate, TheOldExperienceCurveStallsWithinTheFirstDay) {
    if (kSanitized) GTEST_SKIP() << "the balance is checked by the normal build";
    test::TempDir dir;
    const fs::path assets = balanceCopy(dir, {{"EXPForLevel", 75000}, {"EXPForLevelGrowth", 1.25}});
    const std::vector<std::string> faults = PacingBounds::Check(greedyRun(dir, assets.string(), 12 * 3600.0));
    const auto stalled = std::find_if(faults.begin(), faults.end(), [](const std::string& fault) {
        return fault.rfind("the longest wait between two purchases in hour ", 0) == 0 &&
               fault.ends_with(", longer than 5:00");
    });
    EXPECT_NE(stalled, faults.end()) << testing::PrintToString(faults);
}

// The check itself, against a deliberately slow balance: upgrades four times dearer and levels
// four times longer.
TEST(Simulate, ASlowBalanceLeavesTheBounds) {
    test::TempDir dir;
    const fs::path assets = balanceCopy(dir, {{"UpgradeCost", 12000}, {"EXPForLevel", 300000}});
    const std::vector<std::string> faults = PacingBounds::Check(greedyRun(dir, assets.string()));
    // The dearer upgrades may also stretch the waits between purchases past the bound (they do
    // once the bot spends a won siege in the room); the first two faults are the ones it must show.
    ASSERT_GE(faults.size(), 2u) << testing::PrintToString(faults);
    EXPECT_EQ(faults[0].rfind("the first upgrade is affordable at 1:", 0), 0u) << faults[0];
    EXPECT_EQ(faults[1], "level 5 (the second floor) comes at —, not between 10:00 and 15:00");
}

TEST(Simulate, TheSameCommandGivesTheSameTables) {
    test::TempDir dir;
    for (const char* out : {"first", "second"}) {
        const auto run = runDeadrise({"simulate", "--hours", "0.05", "--runs", "2", "--policy", "greedy,idle,human",
                                      "--seed", "9", "--jobs", "3", "--out", (dir / out).string()});
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    // The human's aim error draws from the run's seed too.
    for (const char* file :
         {"pacing.md", "run-1-greedy.csv", "run-2-greedy.csv", "run-2-idle.csv", "run-1-human.csv"}) {
        SCOPED_TRACE(file);
        EXPECT_FALSE(readAll(dir / "first" / file).empty());
        EXPECT_EQ(readAll(dir / "first" / file), readAll(dir / "second" / file));
    }
    // Each run plays its own seed: seed 9 + N.
    EXPECT_EQ(RunSummary::read(dir / "first" / "run-2-idle.json").seed, 11u);
    EXPECT_NE(readAll(dir / "first" / "run-1-greedy.csv"), readAll(dir / "first" / "run-2-greedy.csv"));
}

// Five minutes every three hours: the second opening loads the saved game, pays for the time
// away and the player goes on buying.
TEST(Simulate, ACasualPlayerIsPaidForTheTimeAwayThroughTheSavedGame) {
    test::TempDir dir;
    const auto run =
        runDeadrise({"simulate", "--hours", "3.05", "--policy", "casual", "--out", (dir / "out").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const RunSummary casual = RunSummary::read(dir / "out" / "run-1.json");
    EXPECT_NEAR(casual.openSeconds, 300.0 + 180.0, 0.1);
    EXPECT_NEAR(casual.playedSeconds, 3.05 * 3600.0, 0.1);
    EXPECT_GT(casual.earnedOffline, 0.0);
    ASSERT_FALSE(casual.purchases.empty());
    EXPECT_GT(casual.purchases.back(), 3.0 * 3600.0);

    // One longest wait per hour begun in the run's JSON, the same as pacing.md's: the two
    // hours away have none, and a wait across them counts its open time alone.
    const nlohmann::json json = nlohmann::json::parse(std::ifstream(dir / "out" / "run-1.json"));
    const nlohmann::json& waits = json.at("longestWaits");
    ASSERT_EQ(waits.size(), 4u) << waits;
    EXPECT_TRUE(waits[1].is_null() && waits[2].is_null()) << waits;
    ASSERT_TRUE(waits[0].is_number() && waits[3].is_number()) << waits;
    EXPECT_LE(waits[3].get<double>(), 300.0 + 180.0);
    const std::string pacing = readAll(dir / "out" / "pacing.md");
    EXPECT_NE(pacing.find("\n| 2 | closed |"), std::string::npos) << pacing;
    EXPECT_NE(pacing.find("\n| 4 | " + game::PacingReport::Time(waits[3].get<double>()) + " |"), std::string::npos)
        << pacing;
}

// The boss room opens after half its countdown: 10 s here, and a chase runs from 30 s on. The
// greedy player goes in, snipes, sees the fight end and comes back to buying; the human goes in a
// reaction time later, once its lesson's hand points at the "Ready!"; the idle one never goes in
// and loses the chase; greedy-nosiege and human-nosiege buy as their fighters do and leave the
// "Ready!" (and the human its lesson's hand) untouched.
TEST(Simulate, TheGreedyAndTheHumanFightInTheBossRoomAndTheIdleOneNeverBuysNorEnters) {
    test::TempDir dir;
    const fs::path assets = balanceCopy(dir, {{"BossAccessTimer", 20}, {"RunningManEventDelay", 30}});
    const auto run =
        runDeadrise({"simulate", "--hours", "0.05", "--policy", "greedy,idle,human,greedy-nosiege,human-nosiege",
                     "--jobs", "5", "--assets", assets.string(), "--out", (dir / "out").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const RunSummary greedy = RunSummary::read(dir / "out" / "run-1-greedy.json");
    ASSERT_TRUE(greedy.firstBossFight.has_value());
    EXPECT_NEAR(*greedy.firstBossFight, 10.0, 0.5);
    EXPECT_GT(greedy.snipes, 0);
    EXPECT_GE(greedy.bossFightsWon + greedy.bossFightsLost, 1);
    EXPECT_GT(greedy.secondsInBossRoom, 0.0);
    ASSERT_FALSE(greedy.purchases.empty());
    EXPECT_GT(greedy.purchases.back(), *greedy.firstBossFight + greedy.secondsInBossRoom) << "back in the building";
    const std::string csv = readAll(dir / "out" / "run-1-greedy.csv");
    const std::string lastRow = csv.substr(csv.rfind('\n', csv.size() - 2) + 1);
    EXPECT_NE(
        lastRow.find("," + std::to_string(greedy.bossFightsWon) + "," + std::to_string(greedy.bossFightsLost) + "\n"),
        std::string::npos)
        << lastRow;
    ASSERT_TRUE(greedy.firstBossFightWon.has_value());
    EXPECT_EQ(*greedy.firstBossFightWon, greedy.bossFightsLost == 0);
    const std::string pacing = readAll(dir / "out" / "pacing.md");
    EXPECT_NE(pacing.find("| first boss fight |"), std::string::npos) << pacing;
    EXPECT_NE(pacing.find("The building goes on earning during a boss fight"), std::string::npos) << pacing;
    for (const char* line : {"| first boss fight won (1 yes, 0 no) |", "| chases saved |", "| chases lost |",
                             "| icons caught |", "| icons missed |"})
        EXPECT_NE(pacing.find(line), std::string::npos) << line;

    const RunSummary human = RunSummary::read(dir / "out" / "run-1-human.json");
    ASSERT_TRUE(human.firstBossFight.has_value());
    EXPECT_GT(*human.firstBossFight, *greedy.firstBossFight + 0.25);
    EXPECT_LT(*human.firstBossFight, 15.0);
    ASSERT_TRUE(human.firstBossFightWon.has_value());
    // A fight lost is fought again once, through the video.
    EXPECT_GE(human.bossFightsWon + human.bossFightsLost, *human.firstBossFightWon ? 1 : 2);
    EXPECT_FALSE(human.purchases.empty());

    const RunSummary idle = RunSummary::read(dir / "out" / "run-1-idle.json");
    EXPECT_TRUE(idle.purchases.empty());
    EXPECT_EQ(idle.level, 0);
    EXPECT_GT(idle.earnedOnline, 0.0);
    EXPECT_FALSE(idle.firstBossFight.has_value());
    EXPECT_FALSE(idle.firstBossFightWon.has_value()) << "no fight, so none lost either";
    EXPECT_EQ(idle.bossFightsWon + idle.bossFightsLost + idle.snipes, 0);
    EXPECT_EQ(idle.chasesSaved, 0);
    EXPECT_GE(idle.chasesLost, 1);
    EXPECT_EQ(idle.iconsCaught, 0);

    for (const auto& [policy, fighter] : {std::pair{"greedy-nosiege", greedy}, std::pair{"human-nosiege", human}}) {
        SCOPED_TRACE(policy);
        const RunSummary shy = RunSummary::read(dir / "out" / ("run-1-" + std::string(policy) + ".json"));
        EXPECT_FALSE(shy.firstBossFight.has_value());
        EXPECT_EQ(shy.secondsInBossRoom, 0.0);
        EXPECT_EQ(shy.bossFightsWon + shy.bossFightsLost + shy.snipes, 0);
        EXPECT_GT(shy.purchases.size(), fighter.purchases.size() / 2) << "it goes on buying past the Ready!";
        ASSERT_FALSE(shy.purchases.empty());
        EXPECT_GT(shy.purchases.back(), 20.0);
        EXPECT_GT(shy.iconsCaught, 0);
        EXPECT_NE(pacing.find("## " + std::string(policy) + ": 1 run of 0.05 h"), std::string::npos) << pacing;
    }
}

TEST(Simulate, WithoutGnuplotTheTablesStillCome) {
    test::TempDir dir;
    fs::create_directories(dir / "empty-path");
    const test::ScopedEnvironmentVariable path("PATH", (dir / "empty-path").string());
    const auto run = runDeadrise({"simulate", "--hours", "0.01", "--out", (dir / "out").string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("gnuplot is not installed"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(dir / "out" / "pacing.md"));
    EXPECT_FALSE(fs::exists(dir / "out" / "pacing.png"));
}

// A plot that cannot be drawn is never passed off as drawn: a gnuplot that fails fails the
// simulation; a run too short for a line (one row) is left unplotted with a note; and a plot
// left in the folder by an earlier simulation does not stand for this one.
TEST(Simulate, APlotThatCannotBeDrawnIsSaid) {
    struct Case {
        std::string hours;
        bool gnuplotFails;
        int exitCode;
        std::string message;
    };
    for (const Case& c : {Case{"0.01", true, 1, "gnuplot could not draw pacing.png"},
                          Case{"1e-9", false, 0, "the runs are too short to plot (fewer than two rows of 10 s)"}}) {
        SCOPED_TRACE(c.hours);
        test::TempDir dir;
        fs::create_directories(dir / "out");
        std::ofstream(dir / "out" / "pacing.png") << "an old plot";
        std::optional<test::ScopedEnvironmentVariable> path;
        if (c.gnuplotFails) {
            fs::create_directories(dir / "bin");
            std::ofstream(dir / "bin" / "gnuplot") << "#!/bin/sh\necho 'all points y value undefined!' >&2\nexit 1\n";
            fs::permissions(dir / "bin" / "gnuplot", fs::perms::owner_all);
            path.emplace("PATH", (dir / "bin").string());
        }
        const auto run = runDeadrise({"simulate", "--hours", c.hours, "--out", (dir / "out").string()});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_NE(run.output.find("deadrise: " + c.message), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("the plot in"), std::string::npos) << run.output;
        EXPECT_FALSE(fs::exists(dir / "out" / "pacing.png"));
        EXPECT_TRUE(fs::exists(dir / "out" / "pacing.md"));
    }
}

// A run whose process a signal ends (the kernel's out-of-memory killer, a kill -9) is named so.
TEST(Simulate, ARunKilledByASignalSaysWhichSignal) {
    test::TempDir dir;
    const fs::path killed = dir / "killed-run";
    std::ofstream(killed) << "#!/bin/sh\nkill -KILL $$\n";
    fs::permissions(killed, fs::perms::owner_all);
    game::SimulationRequest request;
    request.hours = 0.01;
    request.outDirectory = (dir / "out").string();
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = game::Simulator(request, killed.string(), [] { return false; }).run(out, err);
    EXPECT_EQ(exitCode, 1);
    EXPECT_NE(err.str().find("run 1 (greedy, seed 2) was killed by signal 9 (SIGKILL)"), std::string::npos)
        << err.str();
}

TEST(Simulate, ABadCommandLineExitsWith2) {
    for (const std::vector<std::string>& line : std::vector<std::vector<std::string>>{{"simulate", "--hours", "nan"},
                                                                                      {"simulate", "--runs", "10000"},
                                                                                      {"simulate", "--jobs", "0"},
                                                                                      {"--headless", "simulate"}}) {
        const auto run = runDeadrise(line);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find("deadrise: "), std::string::npos) << run.output;
    }
}

TEST(Simulate, AnOutputThatCannotTakeTheFilesIsSaidAtOnce) {
    test::TempDir dir;
    std::ofstream(dir / "file") << "not a folder";
    const auto intoFile = runDeadrise({"simulate", "--hours", "0.01", "--out", (dir / "file").string()});
    EXPECT_EQ(intoFile.exitCode, 1);
    EXPECT_NE(intoFile.output.find("--out " + (dir / "file").string() + " is a file, not a folder"), std::string::npos)
        << intoFile.output;

    const fs::path readOnly = dir / "read-only";
    fs::create_directories(readOnly);
    fs::permissions(dir.path(), fs::perms::all);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const auto intoReadOnly =
        test::runDeadriseWithoutOwnership({"simulate", "--hours", "0.01", "--out", readOnly.string()});
    EXPECT_EQ(intoReadOnly.exitCode, 1);
    EXPECT_NE(intoReadOnly.output.find("the output folder " + readOnly.string() + " cannot be written to"),
              std::string::npos)
        << intoReadOnly.output;
}

TEST(Simulate, ABrokenBalanceIsNamedBeforeAnyRun) {
    test::TempDir dir;
    const fs::path assets = balanceCopy(dir, {{"CopDamage", "a lot"}});
    const auto run =
        runDeadrise({"simulate", "--hours", "0.01", "--assets", assets.string(), "--out", (dir / "out").string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("CopDamage"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(dir / "out" / "run-1.csv"));
}

// A run that cannot play (here the house ads' cards are cut off) fails the simulation with the
// reason its process gave; the tables still come, empty.
TEST(Simulate, AFailedRunIsSaidWithItsReasonAndExitsWith1) {
    test::TempDir dir;
    const fs::path assets = balanceCopy(dir, nlohmann::json::object());
    std::ofstream(assets / "HouseAds.json", std::ios::trunc) << R"({"Cards": [)";
    const auto run =
        runDeadrise({"simulate", "--hours", "0.01", "--assets", assets.string(), "--out", (dir / "out").string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("run 1 (greedy, seed 2) failed with exit code 1"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("HouseAds.json"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(dir / "out" / "pacing.md"));
}

// Ctrl+C reaches the simulator and its runs (one process group, as a terminal sends it): each
// run ends after its frame and the tables hold what was played.
TEST(Simulate, CtrlCStopsWithTheTablesOfWhatRan) {
    test::TempDir dir;
    const std::string out = (dir / "out").string();
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        setpgid(0, 0);
        execl(DEADRISE_EXE, DEADRISE_EXE, "simulate", "--hours", "100", "--runs", "2", "--out", out.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    setpgid(pid, pid);
    // Wait until both runs are under way, then interrupt the whole group.
    for (int i = 0;
         i < 300 && !(fs::exists(dir / "out" / "run-2.csv") && fs::file_size(dir / "out" / "run-2.csv") > 200); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    kill(-pid, SIGINT);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string pacing = readAll(dir / "out" / "pacing.md");
    EXPECT_NE(pacing.find("Stopped by Ctrl+C"), std::string::npos) << pacing;
    EXPECT_NE(pacing.find("## greedy: 2 runs of 100 h asked, stopped after "), std::string::npos) << pacing;
    const RunSummary first = RunSummary::read(dir / "out" / "run-1.json");
    EXPECT_TRUE(first.stopped);
    EXPECT_GT(first.playedSeconds, 0.0);
    EXPECT_LT(first.playedSeconds, 100 * 3600.0);
}
