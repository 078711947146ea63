// The built-in analytics sink on a real temporary folder: the lines it writes, when its
// completions run, how it keeps the file small and what it does when it cannot write.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/base/Log.hpp"
#include "platform/base/LogRecorder.hpp"
#include "platform/base/ManualClock.hpp"
#include "platform/services/JsonLinesAnalytics.hpp"
#include "support/TempDir.hpp"

using engine::JsonLinesAnalytics;
using engine::Log;
namespace fs = std::filesystem;

namespace {

// Reads the file without the newlines. A file that is missing or cannot be opened gives no lines,
// so a count of 0 does not tell it from an empty one.
std::vector<std::string> linesOf(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Counts only warnings. A test that must rule out messages of other levels too has to check the
// size of the whole log.
std::size_t warningsContaining(const engine::LogRecorder& logged, const std::string& fragment) {
    std::size_t count = 0;
    for (const Log::Line& line : logged.lines())
        if (line.level == Log::Level::Warning && line.text.find(fragment) != std::string::npos) ++count;
    return count;
}

class JsonLinesAnalyticsTest : public ::testing::Test {
protected:
    // A fixture member, so it is in place before a test builds its sink and still there after the
    // sink is gone.
    engine::LogRecorder logged;
    test::TempDir dir;
    // 1 June 2025, 09:00:00.250 UTC
    engine::ManualClock clock{std::chrono::sys_days{std::chrono::year{2025} / 6 / 1} + std::chrono::hours{9} +
                              std::chrono::milliseconds{250}};
};

TEST_F(JsonLinesAnalyticsTest, WritesEachEventAndActivationAsOneJsonLineWithParametersInTheirOrder) {
    JsonLinesAnalytics sink(dir.path(), clock);
    sink.logEvent("Cant show ad", 1.0f,
                  {{"source", std::string("AirDrop")}, {"Language", std::string("English")}, {"Timezone", -3.5}});
    // 0.250 s + 1.750 s makes exactly 2 s, which shows that the milliseconds are written even when
    // they are zero.
    clock.advance(std::chrono::milliseconds(1750));
    sink.reportActivation();
    // The names are out of alphabetical order on purpose of the check: a container that sorted
    // them would put "a" before "z". The float 1.1f would show a long tail of digits if it were
    // widened to double before printing, and \xff can never occur in valid UTF-8.
    sink.logEvent("Mixed", std::nullopt,
                  {{"z", std::int32_t{7}},
                   {"a", 1.1f},
                   {"m", std::numeric_limits<float>::quiet_NaN()},
                   {"text", std::string("tab\there \"quoted\" \xff")}});
    EXPECT_EQ(
        linesOf(sink.file()),
        (std::vector<std::string>{
            R"({"time":"2025-06-01T09:00:00.250Z","name":"Cant show ad","value":1.0,"parameters":{"source":"AirDrop","Language":"English","Timezone":-3.5}})",
            R"({"time":"2025-06-01T09:00:02.000Z","activation":true})",
            // No value to sum: none is written. A float keeps its short decimal form; NaN,
            // which JSON cannot hold, is null; text that is not UTF-8 shows the replacement.
            R"({"time":"2025-06-01T09:00:02.000Z","name":"Mixed","parameters":{"z":7,"a":1.1,"m":null,"text":"tab\there \"quoted\" �"}})",
        }));
    EXPECT_EQ(sink.file(), dir / "analytics.jsonl");
}

TEST_F(JsonLinesAnalyticsTest, TheInitialisationCompletesAtTheNextDeliveryWithEveryCompletionAskedFor) {
    JsonLinesAnalytics sink(dir.path(), clock);
    int completions = 0;
    sink.initialise([&] { ++completions; });
    // The second request must not replace the first: both callbacks are held, and one delivery
    // runs the two of them.
    sink.initialise([&] { ++completions; });  // asked again before the first one completed
    EXPECT_FALSE(sink.isInitialised());
    EXPECT_EQ(completions, 0) << "never from inside initialise";
    // Completions run only from this call, so the caller decides when its callbacks may be
    // entered.
    sink.deliverCompletions();
    EXPECT_TRUE(sink.isInitialised());
    EXPECT_EQ(completions, 2);
    sink.deliverCompletions();
    EXPECT_EQ(completions, 2) << "each completion runs once";
}

TEST_F(JsonLinesAnalyticsTest, AFullFileMovesAsideKeepingOneOlderFile) {
    // Must match what reportActivation writes, byte for byte, because the limit is computed from
    // its length. The clock stands still in this test, so every line has the same size.
    const std::string line = R"({"time":"2025-06-01T09:00:00.250Z","activation":true})";
    // The extra byte is the newline: 53 characters and 1 make 54, so the limit of three lines is
    // 162 bytes.
    const std::uintmax_t lineBytes = line.size() + 1;
    JsonLinesAnalytics sink(dir.path(), clock, 3 * lineBytes);  // three lines fit
    for (int i = 0; i < 3; ++i) sink.reportActivation();
    EXPECT_EQ(fs::file_size(sink.file()), 3 * lineBytes) << "exactly full: not moved yet";
    EXPECT_FALSE(fs::exists(sink.olderFile()));

    // The fourth line would bring the file to 216 bytes, over 162. The three full lines move aside
    // first, and this one starts a new file.
    sink.reportActivation();
    EXPECT_EQ(linesOf(sink.olderFile()).size(), 3u);
    EXPECT_EQ(linesOf(sink.file()).size(), 1u);

    // Lines five and six fill the new file up to three, and the seventh moves it aside. Appending
    // to the older file would have left six lines there.
    for (int i = 0; i < 3; ++i) sink.reportActivation();
    EXPECT_EQ(linesOf(sink.olderFile()).size(), 3u) << "the older file was replaced, not added to";
    EXPECT_EQ(linesOf(sink.file()).size(), 1u);
    EXPECT_EQ(sink.olderFile(), dir / "analytics.jsonl.1");
    EXPECT_EQ(JsonLinesAnalytics::defaultRotationBytes, 1024u * 1024u);
}

TEST_F(JsonLinesAnalyticsTest, ALineLongerThanTheLimitStillGoesIntoAFileOfItsOwn) {
    // A limit of 10 bytes is less than a single 54-byte line. The first line still goes into the
    // empty file, and the second moves it aside, so each file holds one.
    JsonLinesAnalytics sink(dir.path(), clock, 10);
    sink.reportActivation();
    sink.reportActivation();
    EXPECT_EQ(linesOf(sink.file()).size(), 1u);
    EXPECT_EQ(linesOf(sink.olderFile()).size(), 1u);
}

TEST_F(JsonLinesAnalyticsTest, AFolderOrDiskThatRefusesTheLinesCostsOneWarningAndNothingElse) {
    struct Case {
        const char* what;
        fs::path folder;
        std::function<void()> prepare;
        const char* reason;
    };
    // In each case prepare runs before the sink is built, and reason is the text expected in
    // brackets after the path. A plain file where the folder should be makes every path below it
    // fail with ENOTDIR, which reads "Not a directory".
    const Case cases[] = {
        {"a file where the folder should be", dir / "not-a-folder",
         [&] { std::ofstream(dir / "not-a-folder") << "a file"; }, "Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        logged.clear();
        c.prepare();
        JsonLinesAnalytics sink(c.folder, clock);
        int completions = 0;
        sink.initialise([&] { ++completions; });
        // Ten writes fail in all, so a warning for each failure would be counted as ten and not
        // one.
        for (int i = 0; i < 5; ++i) {
            sink.reportActivation();
            sink.logEvent("LevelUp", 1.0f, {{"New Level", 2.0f}});
        }
        sink.deliverCompletions();
        EXPECT_EQ(completions, 1) << "the service still starts";
        EXPECT_EQ(warningsContaining(logged, "Analytics events cannot be written to " +
                                                 (c.folder / "analytics.jsonl").string() + " (" + c.reason + ")"),
                  1u);
        // The size of the whole log rules out a second message with other words or at another
        // level.
        EXPECT_EQ(logged.lines().size(), 1u);
    }
}

// A log that someone made into something else: a link to one of the user's own files or to a
// device, a FIFO (with or without a reader). Nothing is written through it, nothing waits on
// it, it stays as it was, and it costs one warning while the service goes on.
TEST_F(JsonLinesAnalyticsTest, ALogThatIsNotAPlainFileIsLeftAsItIsAndNeverWaitedOn) {
    const fs::path log = dir / "analytics.jsonl";
    const fs::path precious = dir / "precious.txt";
    const std::string link = "it is a symbolic link, which the game does not write through";
    const std::string notAFile = "it is a FIFO or a device, not a regular file";
    // Set by the case that opens a reader and used by the loop after the sink has run; -1 means
    // the case has none. The loop closes it and sets it back to -1 so that no later case reads a
    // closed descriptor.
    int reader = -1;
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::string reason;
    };
    // Each case needs an empty folder to set up in. Writing through the link to nowhere would
    // create its target, and writing to /dev/full fails with "no space left", so a sink that
    // followed the links would give itself away by a new file or by another reason.
    const Case cases[] = {
        {"a link to a file of the user's",
         [&] {
             std::ofstream(precious) << "mine\n";
             fs::create_symlink(precious, log);
         },
         link},
        {"a link to nowhere", [&] { fs::create_symlink(dir / "nowhere", log); }, link},
        {"a link to a full device", [&] { fs::create_symlink("/dev/full", log); }, link},
        {"a FIFO nobody reads", [&] { ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0); }, notAFile},
        {"a FIFO with a reader",
         [&] {
             ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
             // Without O_NONBLOCK this open would wait for a writer and the test would hang; with
             // it, a read-only open of a FIFO returns at once.
             reader = ::open(log.c_str(), O_RDONLY | O_NONBLOCK);
             ASSERT_GE(reader, 0);
         },
         notAFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        logged.clear();
        // Clears away the previous case's link or FIFO; creating the next one under the same name
        // would fail while it exists. remove_all deletes a link itself, not what it points to.
        fs::remove_all(dir.path());
        fs::create_directory(dir.path());
        c.prepare();
        // symlink_status describes the link itself where status would describe its target, so a
        // link replaced by a plain file shows up as a changed type below.
        const fs::file_status before = fs::symlink_status(log);
        JsonLinesAnalytics sink(dir.path(), clock);
        int completions = 0;
        sink.initialise([&] { ++completions; });
        for (int i = 0; i < 3; ++i) sink.reportActivation();
        sink.deliverCompletions();
        EXPECT_EQ(completions, 1) << "the service still starts";
        // The fragment stops before the closing bracket, so the message may say more after the
        // reason.
        EXPECT_EQ(warningsContaining(logged, "Analytics events cannot be written to " + log.string() + " (" + c.reason),
                  1u);
        EXPECT_EQ(fs::symlink_status(log).type(), before.type()) << "left as it was";
        EXPECT_FALSE(fs::exists(dir / "nowhere"));
        // Only the first case creates this file, since the folder is emptied before each one.
        if (fs::exists(precious)) {
            EXPECT_EQ(linesOf(precious), std::vector<std::string>{"mine"});
        }
        if (reader >= 0) {
            char byte;
            // The read gives 0 when no writer has the FIFO open and -1 when one does but has sent
            // nothing; a byte that got through would give 1.
            EXPECT_LE(::read(reader, &byte, 1), 0) << "nothing reached the FIFO's reader";
            ::close(reader);
            reader = -1;
        }
    }
}

TEST_F(JsonLinesAnalyticsTest, ALinkInTheOlderFilesPlaceIsReplacedByTheRotationNotFollowed) {
    const fs::path precious = dir / "precious.txt";
    // The temporary stream closes at the end of the statement, so the text is on file before the
    // sink starts.
    std::ofstream(precious) << "mine\n";
    fs::create_symlink(precious, dir / "analytics.jsonl.1");
    JsonLinesAnalytics sink(dir.path(), clock, 10);
    sink.reportActivation();
    // The first line is already over the 10-byte limit, so this second one forces the rotation
    // onto the link's name. The link itself has to give way: moving the log through it would
    // overwrite the file it points to.
    sink.reportActivation();
    EXPECT_FALSE(fs::is_symlink(sink.olderFile()));
    EXPECT_EQ(linesOf(sink.olderFile()).size(), 1u);
    EXPECT_EQ(linesOf(precious), std::vector<std::string>{"mine"});
}

}  // namespace
