// `deadrise analytics` as a designer meets it: the real executable on log files in a temporary
// data folder, and the summary's reading of lines that are not the game's.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "commands/AnalyticsSummary.hpp"
#include "support/CaseName.hpp"
#include "support/RunDeadrise.hpp"
#include "support/TempDir.hpp"

using game::AnalyticsSummary;
using test::runDeadrise;
namespace fs = std::filesystem;

namespace {

// What the game writes, with one line cut off in the middle (a power cut while writing).
constexpr const char* kLog =
    R"({"time":"2025-06-01T09:00:00.000Z","activation":true}
{"time":"2025-06-01T09:00:05.000Z","name":"Cant show ad","value":1.0,"parameters":{"source":"AirDrop","Language":"English","Timezone":2.0}}
{"time":"2025-06-01T09:01:00.000Z","name":"fb_mobile_add_to_wishlist","value":1.0,"parameters":{"source":"DoubleDamage"}}
{"time":"2025-06-01T09:01:00.000Z","name":"Ad shown","value":1.0,"parameters":{"source":"DoubleDamage"}}
{"time":"2025-06-01T09:01:30.000Z","name":"Ad sh
{"time":"2025-06-01T09:02:00.000Z","name":"LevelUp","value":1.0,"parameters":{"New Level":5.0}}
)";

// The file it was rotated into: older events.
constexpr const char* kOlderLog =
    R"({"time":"2025-05-31T20:00:00.000Z","activation":true}
{"time":"2025-05-31T20:10:00.000Z","name":"fb_mobile_add_to_wishlist","value":1.0,"parameters":{"source":"DoubleIncome"}}
{"time":"2025-05-31T20:10:00.000Z","name":"Ad shown","value":1.0,"parameters":{"source":"DoubleIncome"}}
)";

// Binary mode keeps the line breaks exactly as given on every platform. The temporary stream
// closes at the end of the statement, so the file is complete before the executable reads it.
void write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// The newer log holds four events and the older one two, with one activation each. LevelUp has no
// source, so the second table adds up to five and not six. Rows go by falling count and then by
// name, and names with a space are quoted. The older file is read first, which makes the period
// start with its first line, while damaged lines are numbered within their own file.
TEST(AnalyticsCommand, CountsTheEventsByNameAndBySourceOverBothFilesAndSkipsADamagedLine) {
    test::TempDir dir;
    write(dir / "analytics.jsonl", kLog);
    write(dir / "analytics.jsonl.1", kOlderLog);
    const auto run = runDeadrise({"analytics", "--data-dir", dir.path().string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "Analytics log of " + dir.path().string() +
                              " (analytics.jsonl.1, analytics.jsonl):\n"
                              "6 events and 2 activations, 2025-05-31T20:00:00.000Z to 2025-06-01T09:02:00.000Z\n"
                              "\n"
                              "Events by name:\n"
                              "       2  \"Ad shown\"\n"
                              "       2  fb_mobile_add_to_wishlist\n"
                              "       1  \"Cant show ad\"\n"
                              "       1  LevelUp\n"
                              "\n"
                              "Ad events by source:\n"
                              "       2  DoubleDamage\n"
                              "       2  DoubleIncome\n"
                              "       1  AirDrop\n"
                              "\n"
                              "1 damaged line skipped (the first: analytics.jsonl line 5)\n");
}

// Both failures exit with 1 but give different messages, because a missing log is normal before
// the first game and a wrong kind of file is not.
TEST(AnalyticsCommand, SaysWhenThereIsNoLogOrItCannotBeRead) {
    test::TempDir dir;
    auto run = runDeadrise({"analytics", "--data-dir", dir.path().string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, "deadrise: no analytics log at " + (dir / "analytics.jsonl").string() +
                              " yet; the game writes it as it runs\n");

    // A directory under the log's name exists but cannot be read as a log, which needs no change
    // of file permissions to set up.
    fs::create_directory(dir / "analytics.jsonl");
    run = runDeadrise({"analytics", "--data-dir", dir.path().string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, "deadrise: " + (dir / "analytics.jsonl").string() + " is not a file\n");
}

TEST(AnalyticsCommand, ReadsWhatAHeadlessRunOfTheGameWrote) {
    test::TempDir dir;
    // An assertion, since without a successful run there is no log for the command below to
    // summarise.
    ASSERT_EQ(runDeadrise({"--headless", "--seconds", "0.5", "--data-dir", dir.path().string()}).exitCode, 0);
    const auto run = runDeadrise({"analytics", "--data-dir", dir.path().string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Only the counts are compared, as the times that follow them differ from run to run. The
    // wording also changes with the number: "1 activation" here, "2 activations" above.
    EXPECT_NE(run.output.find("0 events and 1 activation, "), std::string::npos) << run.output;
}

// A text and how its lines must be counted. Blank lines belong to neither number, which is why
// "BlankLines" expects 0 and 0.
struct HostileCase {
    const char* name;
    std::string text;
    std::size_t events;
    std::size_t damaged;
};

// The name and size only: some of these texts run to megabytes.
void PrintTo(const HostileCase& c, std::ostream* out) {
    *out << c.name << ": " << c.text.size() << " bytes, " << c.events << " events, " << c.damaged << " damaged";
}

// Ends without a line break, so each case decides for itself whether the event's line is finished
// or the file stops there.
const std::string kEvent =
    R"({"time":"2025-06-01T09:00:00.000Z","name":"LevelUp","value":1.0,"parameters":{"New Level":2.0}})";

class AnalyticsSummaryHostile : public ::testing::TestWithParam<HostileCase> {};

// Reads from a string in this process, so the counts can be checked directly and not through the
// printed report. Even a summary that found nothing must print something.
TEST_P(AnalyticsSummaryHostile, SkipsAndCountsWhatIsNotAnEventAndReadsOn) {
    const HostileCase& c = GetParam();
    std::istringstream in(c.text);
    AnalyticsSummary summary;
    summary.read(in, "analytics.jsonl");
    EXPECT_EQ(summary.events(), c.events);
    EXPECT_EQ(summary.damagedLines(), c.damaged);
    std::ostringstream out;
    summary.write(out);  // never throws, whatever was read
    EXPECT_FALSE(out.str().empty());
}

// Where an event follows a bad line, its count of 1 proves that reading went on. "NotAnObject" has
// four lines of valid JSON, none of them an object, hence four damaged lines. "NulBytes" passes
// its length of 20, because a string made from the bare literal would stop at the first NUL.
INSTANTIATE_TEST_SUITE_P(
    Lines, AnalyticsSummaryHostile,
    ::testing::Values(
        HostileCase{"EmptyFile", "", 0, 0}, HostileCase{"BlankLines", "\n  \n\r\n", 0, 0},
        HostileCase{"NoLineBreakAtTheEnd", kEvent, 1, 0},
        HostileCase{"HugeLineThenAnEvent", std::string(10 * 1024 * 1024, 'x') + "\n" + kEvent + "\n", 1, 1},
        HostileCase{"HugeLineWithoutEnd", kEvent + "\n" + std::string(3 * 1024 * 1024, '['), 1, 1},
        HostileCase{"DeeplyNestedArray", std::string(30000, '[') + std::string(30000, ']') + "\n" + kEvent, 1, 1},
        HostileCase{"DeeplyNestedParameters",
                    [] {
                        // Starts a valid event whose source is an object and not a text. The
                        // nesting built below makes it 10000 levels deep.
                        std::string nested = R"({"time":"t","name":"Deep","parameters":{"source":)";
                        for (int i = 0; i < 10000; ++i) nested += R"({"a":)";
                        // The 10000 braces close the levels opened in the loop and the last two
                        // close the parameters and the event. The text is thus well-formed, and
                        // the line counts as an event despite its depth.
                        return nested + "1" + std::string(10000, '}') + "}}";
                    }(),
                    1, 0},  // an event of a shape of its own; its source is not text, so it has none
        HostileCase{"NaN", R"({"time":"t","name":"LevelUp","value":NaN,"parameters":{}})", 0, 1},
        HostileCase{"NotAnObject", "[1,2]\n\"text\"\n42\nnull\n", 0, 4},
        HostileCase{"NameNotText", R"({"time":"t","name":5,"parameters":{}})", 0, 1},
        HostileCase{"NoParameters", R"({"time":"t","name":"LevelUp"})", 0, 1},
        HostileCase{"NoTime", R"({"name":"LevelUp","parameters":{}})", 0, 1},
        HostileCase{"ActivationNotTrue", R"({"time":"t","activation":"yes"})", 0, 1},
        HostileCase{"NotUtf8", "{\"time\":\"t\",\"name\":\"\xff\",\"parameters\":{}}", 0, 1},
        HostileCase{"NulBytes", std::string("{\"time\":\"t\",\0\"name\"", 20) + "\n" + kEvent, 1, 1}),
    test::CaseName());

TEST(AnalyticsSummary, ShowsNamesFromTheFileSafelyOnOneLine) {
    // In the raw string the backslashes belong to the JSON. Parsing turns them into a real line
    // break, escape character and tab, which the report has to escape again.
    std::istringstream in(R"({"time":"t","name":"two\nlines \u001b[31mred","parameters":{"source":"x\ty"}})");
    AnalyticsSummary summary;
    summary.read(in, "analytics.jsonl");
    std::ostringstream out;
    summary.write(out);
    EXPECT_NE(out.str().find(R"("two\nlines \u001b[31mred")"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find(R"("x\ty")"), std::string::npos) << out.str();
    // Looks for the raw escape byte itself. Finding the escaped name above would not rule out that
    // the same name is also printed unescaped elsewhere.
    EXPECT_EQ(out.str().find('\x1b'), std::string::npos) << "no escape sequence reaches the terminal";
}

}  // namespace
