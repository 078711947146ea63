// The files a hostile or careless user hands the real executable: scripts, imports, the
// analytics log and the simulator's output folder. Each is refused with a message that says what
// is wrong and what to do, or left as it was while the game goes on; nothing blocks, nothing is
// read without end and nothing is written through a link.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/FileContents.hpp"
#include "support/RunDeadrise.hpp"
#include "support/TempDir.hpp"

namespace fs = std::filesystem;
using test::readAll;
using test::runDeadrise;

namespace {

bool Contains(const std::string& text, const std::string& fragment) { return text.find(fragment) != std::string::npos; }

}  // namespace

// Each row is one run of the real executable. The rows are refused at different points: a bad
// script ends the run with code 2, a failed import with code 1. The messages hold paths of this
// test's temporary folder, so the table is built inside the test.
TEST(HostileFiles, ScriptsAndImportsTheGameCannotUseAreRefusedSayingWhatToDo) {
    test::TempDir dir;
    const std::string data = (dir / "data").string();
    const fs::path escaping = dir / "escaping.txt";
    std::ofstream(escaping) << "1 tap 1 2\n2 \x1b[2J\x1b]0;owned\x07 3 4\n";
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        int exitCode;
        // The text without the leading "deadrise: ", which the loop adds. In the control bytes row
        // the doubled backslashes mean that the output must spell the byte as the four characters
        // \x1b.
        std::string message;
    } cases[] = {
        {"a folder as the script",
         {"--headless", "--seconds", "1", "--script", dir.path().string()},
         2,
         dir.path().string() + ": is a folder, not a script: name the script's file itself"},
        {"/dev/zero as the script",
         {"--headless", "--seconds", "1", "--script", "/dev/zero"},
         2,
         "/dev/zero: is larger than 4 MB, the most a script may hold: split it into shorter scripts"},
        {"control bytes in a script",
         {"--headless", "--seconds", "1", "--script", escaping.string()},
         2,
         escaping.string() + ":2: unknown action '\\x1b[2J\\x1b]0;owned\\x07'"},
        {"/dev/zero to import",
         {"save", "import", "/dev/zero"},
         1,
         "/dev/zero: larger than 1 MB, far more than any saved game holds: import the file that `save export` wrote"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> arguments = c.arguments;
        // The folder goes on every command, the import too, so that a run which wrongly went ahead
        // would leave its save where the last check looks.
        arguments.insert(arguments.end(), {"--data-dir", data});
        const auto run = runDeadrise(arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_TRUE(Contains(run.output, "deadrise: " + c.message)) << run.output;
        // This searches for the single ESC byte, not for its spelled-out form, which the message
        // check above requires.
        EXPECT_FALSE(Contains(run.output, "\x1b")) << "no raw control byte reaches the terminal";
        EXPECT_FALSE(fs::exists(dir / "data" / "savegame.db")) << "nothing ran, nothing was imported";
    }
}

// The crowd is large in lines but small in bytes: 16000 lines of 16 bytes are 256 kB, well below
// the 4 MB limit on scripts, so the run gets past the size check and has to play them.
TEST(HostileFiles, ThousandsOfTapsAtOneMomentPlayInAShortRun) {
    test::TempDir dir;
    const fs::path script = dir / "crowd.txt";
    {
        // The inner block closes the stream, so the whole script is on disk before the executable
        // opens it.
        std::ofstream out(script);
        for (int i = 0; i < 16000; ++i) out << "1.0 tap 270 700\n";
    }
    const auto run = runDeadrise(
        {"--headless", "--seconds", "2", "--data-dir", (dir / "data").string(), "--script", script.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.output, script.string() + ":11: all 10 fingers are down")) << run.output;
}

TEST(HostileFiles, AnAnalyticsLogThatIsALinkOrAFifoIsLeftAloneAndTheGameStarts) {
    test::TempDir dir;
    const fs::path precious = dir / "precious.txt";
    std::ofstream(precious) << "mine\n";
    const struct {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. They return
        // void, as ASSERT_EQ requires, and a failed assertion there leaves only the lambda, not
        // the test.
        void (*make)(const fs::path& log, const fs::path& precious);
        const char* said;
    } cases[] = {
        {"a link", [](const fs::path& log, const fs::path& target) { fs::create_symlink(target, log); },
         "it is a symbolic link, which the game does not write through"},
        {"a FIFO", [](const fs::path& log, const fs::path&) { ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0); },
         "it is a FIFO or a device, not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own data folder, so the save of the first run cannot satisfy the
        // savegame check of the second.
        const fs::path data = dir / c.what;
        fs::create_directories(data);
        // The link or FIFO must be in place before the start, for the game to find it where its
        // log belongs.
        c.make(data / "analytics.jsonl", precious);
        // Opening a FIFO for writing normally waits for a reader, and here there is none. A log
        // opened that way would hold up the start.
        const auto run = runDeadrise({"--headless", "--seconds", "1", "--data-dir", data.string()});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(Contains(run.output, c.said)) << run.output;
        EXPECT_TRUE(fs::exists(data / "savegame.db")) << "the game played and saved";
        EXPECT_EQ(readAll(precious), "mine\n");
    }
}

TEST(HostileFiles, TheSimulatorReplacesLinksInItsOutputFolderAndNamesADanglingOne) {
    test::TempDir dir;
    const fs::path precious = dir / "precious.txt";
    std::ofstream(precious) << "mine\n";
    const fs::path out = dir / "out";
    fs::create_directories(out);
    // All six names lead to the same precious file, so one look at it after the run shows whether
    // any of them was written through.
    for (const char* name : {"pacing.md", "run-1.csv", "run-1.json", "pacing.gp", "pacing.png", "gnuplot.log"})
        fs::create_symlink(precious, out / name);
    const auto run = runDeadrise({"simulate", "--hours", "0.01", "--out", out.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(readAll(precious), "mine\n") << "nothing was written through a link";
    for (const char* name : {"pacing.md", "run-1.csv", "run-1.json"}) {
        // The link check is needed beside the size check: file_size follows links, so a link left
        // in place would report the 5 bytes of the precious file and pass as a written result.
        EXPECT_FALSE(fs::is_symlink(out / name)) << name;
        EXPECT_GT(fs::file_size(out / name), 0u) << name;
    }

    // The target "gone" is never created, so the link itself exists while the folder it names does
    // not.
    fs::create_symlink(dir / "gone", dir / "dangling");
    const auto dangling = runDeadrise({"simulate", "--hours", "0.01", "--out", (dir / "dangling").string()});
    EXPECT_EQ(dangling.exitCode, 1) << dangling.output;
    EXPECT_TRUE(Contains(dangling.output, "--out " + (dir / "dangling").string() + " is a link to " +
                                              (dir / "gone").string() +
                                              ", which does not exist: make that folder, or give --out another one"))
        << dangling.output;
    // The refusal must not create the missing target through the link either.
    EXPECT_FALSE(fs::exists(dir / "gone"));
}
