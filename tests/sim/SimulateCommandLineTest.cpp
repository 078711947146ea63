/*
 * Checks how the words after `simulate` become a request, and how a single run's request is turned
 * into arguments and read back. Both parsers return a variant, so each test first asserts which
 * alternative it holds and only then reads it. The refusals are a table of bad lines run through
 * one parameterised test, which compares the whole message. A change to a limit, a policy name or
 * the wording therefore has to be made in the table too.
 */
#include <gtest/gtest.h>

#include "sim/SimulateCommandLine.hpp"
#include "support/CaseName.hpp"

using game::BotPolicy;
using game::SimulateCommandLine;
using game::SimulationRequest;

TEST(SimulateCommandLine, ReadsEveryOptionInBothForms) {
    // The value is the next word in one form and follows the equals sign in the other; the line
    // mixes the two, so reading one must not swallow the option after it.
    const auto parsed = SimulateCommandLine::parse({"--hours", "2.5", "--policy=greedy,idle,greedy-nosiege", "--runs",
                                                    "4", "--seed", "7", "--assets", "a/", "--out=o/", "--jobs", "3"});
    // GoogleTest evaluates the streamed part only when the assertion fails, so the Error is not
    // asked for when a request is held, which would throw.
    ASSERT_TRUE(std::holds_alternative<SimulationRequest>(parsed))
        << std::get<SimulateCommandLine::Error>(parsed).message;
    const auto& request = std::get<SimulationRequest>(parsed);
    EXPECT_DOUBLE_EQ(request.hours, 2.5);
    // The policies keep the order they were typed in.
    EXPECT_EQ(request.policies, (std::vector<BotPolicy>{BotPolicy::Greedy, BotPolicy::Idle, BotPolicy::GreedyNoSiege}));
    EXPECT_EQ(request.runs, 4);
    EXPECT_EQ(request.seed, 7u);
    EXPECT_EQ(request.assetsDirectory, "a/");
    EXPECT_EQ(request.outDirectory, "o/");
    EXPECT_EQ(request.jobs, 3);
}

TEST(SimulateCommandLine, ARunsArgumentsReadBackAsTheSameRun) {
    game::RunRequest run;
    run.number = 3;
    run.policy = BotPolicy::Casual;
    // Above 2147483647, the largest signed 32-bit number, yet within the seed's range: a detour
    // through a signed int would lose it.
    run.seed = 4000000000u;
    // 0.1 has no exact binary form, so it shows whether the hours survive being written as text
    // and read again.
    run.hours = 0.1;
    // The space must stay inside one argument and not split the path.
    run.assetsDirectory = "/a b";
    run.dataDirectory = "/d";
    run.csvFile = "/o/run-3.csv";
    run.summaryFile = "/o/run-3.json";
    auto arguments = SimulateCommandLine::runArguments(run);
    ASSERT_EQ(arguments.front(), SimulateCommandLine::runCommand);
    // The first word only selects the command; parseRun takes the words that follow it.
    arguments.erase(arguments.begin());
    const auto parsed = SimulateCommandLine::parseRun(arguments);
    ASSERT_TRUE(std::holds_alternative<game::RunRequest>(parsed));
    const auto& back = std::get<game::RunRequest>(parsed);
    EXPECT_EQ(back.number, 3);
    EXPECT_EQ(back.policy, BotPolicy::Casual);
    EXPECT_EQ(back.seed, run.seed);
    EXPECT_DOUBLE_EQ(back.hours, 0.1);
    EXPECT_EQ(back.assetsDirectory, run.assetsDirectory);
    EXPECT_EQ(back.summaryFile, run.summaryFile);
}

// One refused command line: the words as typed after `simulate`, and the full error text without
// the `deadrise: ` that the program prints before it.
struct BadSimulateLine {
    std::string name;
    std::vector<std::string> arguments;
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadSimulateLine. Without it a failing case would be shown as raw bytes.
void PrintTo(const BadSimulateLine& line, std::ostream* out) {
    *out << line.name << ":";
    for (const std::string& word : line.arguments) *out << " " << word;
}

// Needs no state of its own; it only gives TEST_P its parameter type.
class SimulateCommandLineRefuses : public testing::TestWithParam<BadSimulateLine> {};

TEST_P(SimulateCommandLineRefuses, NamingTheOptionAndValue) {
    const auto parsed = SimulateCommandLine::parse(GetParam().arguments);
    ASSERT_TRUE(std::holds_alternative<SimulateCommandLine::Error>(parsed));
    // Compared whole, so the quoted value must be just what was typed: '1e999', not the number it
    // was read as.
    EXPECT_EQ(std::get<SimulateCommandLine::Error>(parsed).message, GetParam().message);
}

// The values sit at or just past the limits: 1001 hours against 1000, and seed 4294967296 against
// 4294967295. NaN is false in every ordered comparison, so a test for too small or too large alone
// would let it through, and 1e999 overflows a double. An empty policy name is refused at the
// start, middle or end of the list. `--out=` has a value that is empty, while a last `--hours` has
// none, hence two different messages.
INSTANTIATE_TEST_SUITE_P(
    Hostile, SimulateCommandLineRefuses,
    testing::Values(
        BadSimulateLine{"NoHours", {"--hours", "0"}, "--hours needs simulated hours above 0 and at most 1000, not '0'"},
        BadSimulateLine{
            "NegativeHours", {"--hours", "-1"}, "--hours needs simulated hours above 0 and at most 1000, not '-1'"},
        BadSimulateLine{
            "NaNHours", {"--hours", "NaN"}, "--hours needs simulated hours above 0 and at most 1000, not 'NaN'"},
        BadSimulateLine{"InfiniteHours",
                        {"--hours", "1e999"},
                        "--hours needs simulated hours above 0 and at most 1000, not '1e999'"},
        BadSimulateLine{
            "TooManyHours", {"--hours", "1001"}, "--hours needs simulated hours above 0 and at most 1000, not '1001'"},
        BadSimulateLine{"NoRuns", {"--runs", "0"}, "--runs needs a whole number from 1 to 1000, not '0'"},
        BadSimulateLine{
            "TenThousandRuns", {"--runs", "10000"}, "--runs needs a whole number from 1 to 1000, not '10000'"},
        BadSimulateLine{"FractionOfARun", {"--runs", "1.5"}, "--runs needs a whole number from 1 to 1000, not '1.5'"},
        BadSimulateLine{"NoJobs", {"--jobs", "0"}, "--jobs needs a whole number from 1 to 256, not '0'"},
        BadSimulateLine{"NegativeSeed", {"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295, not '-1'"},
        BadSimulateLine{
            "HugeSeed", {"--seed", "4294967296"}, "--seed needs a whole number from 0 to 4294967295, not '4294967296'"},
        BadSimulateLine{"UnknownPolicy",
                        {"--policy", "lazy"},
                        "--policy needs greedy, greedy-nosiege, idle, casual, ads, human or human-nosiege (or several, "
                        "comma-separated), not 'lazy'"},
        BadSimulateLine{"EmptyPolicyInList",
                        {"--policy", "greedy,,idle"},
                        "--policy needs greedy, greedy-nosiege, idle, casual, ads, human or human-nosiege (or several, "
                        "comma-separated), not 'greedy,,idle'"},
        BadSimulateLine{"EmptyPolicyLast",
                        {"--policy", "greedy,"},
                        "--policy needs greedy, greedy-nosiege, idle, casual, ads, human or human-nosiege (or several, "
                        "comma-separated), not 'greedy,'"},
        BadSimulateLine{"EmptyPolicyFirst",
                        {"--policy", ",greedy"},
                        "--policy needs greedy, greedy-nosiege, idle, casual, ads, human or human-nosiege (or several, "
                        "comma-separated), not ',greedy'"},
        BadSimulateLine{"NoPolicy",
                        {"--policy="},
                        "--policy needs greedy, greedy-nosiege, idle, casual, ads, human or human-nosiege (or several, "
                        "comma-separated), not ''"},
        BadSimulateLine{"PolicyTwice",
                        {"--policy", "greedy,idle,greedy"},
                        "--policy names greedy twice: each policy plays once (--runs gives it more runs)"},
        BadSimulateLine{"EmptyOut", {"--out="}, "--out needs a folder"},
        BadSimulateLine{"MissingValue", {"--hours"}, "--hours needs a value"},
        BadSimulateLine{"UnknownOption", {"--headless"}, "unknown option '--headless' for simulate"},
        BadSimulateLine{"StrayWord", {"now"}, "unexpected argument 'now'"}),
    test::CaseName{});
