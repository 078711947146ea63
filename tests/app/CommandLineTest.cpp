/*
 * Checks how the program's arguments turn into either a set of options or a one-line error,
 * without starting the game. Accepted command lines go through a small helper that unwraps the
 * options, while the table of refusals calls the parser itself because it needs the error. The
 * later tests cover the save and analytics commands, which share the data folder option with the
 * game but refuse its other options.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.hpp"

using game::CommandLine;
using game::Options;
using game::SaveRequest;

namespace {

// On a refused command line the test fails with the parser's message but goes on with default
// options, because getting the wrong alternative out of the variant would throw. EXPECT is used
// since the ASSERT macros cannot return from a function that has a result.
Options parsed(const std::vector<std::string>& arguments) {
    auto result = CommandLine::parse(arguments);
    EXPECT_TRUE(std::holds_alternative<Options>(result))
        << (std::holds_alternative<CommandLine::Error>(result) ? std::get<CommandLine::Error>(result).message : "");
    return std::holds_alternative<Options>(result) ? std::get<Options>(result) : Options{};
}

}  // namespace

TEST(CommandLine, ReadsEveryOption) {
    // Mixes both ways of giving a value, the next argument and the part after an equals sign, in
    // one command line.
    const Options o = parsed({"--headless", "--seconds", "300", "--fixed-dt=0.02", "--data-dir", "/tmp/d", "--assets",
                              "/tmp/a", "--screenshot", "shot.png", "--script", "taps.txt"});
    EXPECT_TRUE(o.headless);
    // The two times are optional, so reading them relies on the options having been given above.
    EXPECT_DOUBLE_EQ(*o.seconds, 300.0);
    EXPECT_FLOAT_EQ(*o.fixedDeltaTime, 0.02f);
    EXPECT_EQ(o.dataDirectory, "/tmp/d");
    EXPECT_EQ(o.assetsDirectory, "/tmp/a");
    EXPECT_EQ(o.screenshotPath, "shot.png");
    EXPECT_EQ(o.scriptPath, "taps.txt");
    // A folder that was not given stays empty, leaving the choice of a default to the caller.
    EXPECT_TRUE(parsed({}).dataDirectory.empty());
    EXPECT_TRUE(parsed({"--help"}).help);
}

TEST(CommandLine, AdsTakeEveryModeByNameAndDefaultToTheHouseAds) {
    EXPECT_EQ(parsed({}).ads, engine::HouseAdMode::House);
    const std::pair<const char*, engine::HouseAdMode> modes[] = {
        {"house", engine::HouseAdMode::House}, {"never", engine::HouseAdMode::Never},
        {"fail", engine::HouseAdMode::Fail},   {"skip", engine::HouseAdMode::Skip},
        {"stall", engine::HouseAdMode::Stall}, {"instant", engine::HouseAdMode::Instant},
    };
    for (const auto& [name, mode] : modes) {
        EXPECT_EQ(parsed({"--ads", name}).ads, mode) << name;
        // The joined form must give the same mode as the separate one. Names are matched with
        // their case: the table of refusals below has "House" turned down.
        EXPECT_EQ(parsed({std::string("--ads=") + name}).ads, mode) << name;
    }
}

TEST(CommandLine, BadInputIsOneLineNamingWhatIsWrong) {
    // The expected text is the full message, so any change of wording must be made here too. A
    // value that starts with a dash still belongs to its option: "--seconds -3" is a bad number,
    // while "save show -1" is an unknown option. In "save import --data-dir /d" the folder must
    // not be taken for the missing FILE.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--fly"}, "unknown option '--fly'"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "ten"}, "--seconds needs a number of seconds above 0, not 'ten'"},
        {{"--seconds", "-3"}, "--seconds needs a number of seconds above 0, not '-3'"},
        {{"--seconds", "nan"}, "--seconds needs a number of seconds above 0, not 'nan'"},
        {{"--fixed-dt", "0"}, "--fixed-dt needs seconds per frame above 0 and at most 1, not '0'"},
        {{"--screenshot", "shot.jpg"}, "--screenshot needs a .png file, not 'shot.jpg'"},
        {{"--script", ""}, "--script needs a file of scripted input"},
        {{"--ads", "often"}, "--ads needs one of house, never, fail, skip, stall, instant, not 'often'"},
        {{"--ads", "House"}, "--ads needs one of house, never, fail, skip, stall, instant, not 'House'"},
        {{"--ads"}, "--ads needs a value"},
        {{"save", "show", "--ads", "never"}, "--ads does not go with save (it takes only --data-dir)"},
        {{"save", "show", "--script", "a.txt"}, "--script does not go with save (it takes only --data-dir)"},
        {{"--headless"}, "--headless needs --seconds N (how long to run before saving and exiting)"},
        {{"play"}, "unknown command 'play'"},
        {{"save"}, "save needs a command: show, export FILE, import FILE, backups or restore N"},
        {{"save", "load"}, "unknown save command 'load' (show, export FILE, import FILE, backups or restore N)"},
        {{"save", "restore"}, "save restore needs a backup number N"},
        {{"save", "backups", "2"}, "unexpected argument '2'"},
        {{"save", "show", "-1"}, "unknown option '-1'"},
        {{"save", "export"}, "save export needs a FILE"},
        {{"save", "import", "--data-dir", "/d"}, "save import needs a FILE"},
        {{"save", "show", "out.json"}, "unexpected argument 'out.json'"},
        {{"save", "import", "a.json", "b.json"}, "unexpected argument 'b.json'"},
        {{"save", "show", "--headless"}, "--headless does not go with save (it takes only --data-dir)"},
        {{"--seconds", "5", "save", "show"}, "--seconds does not go with save (it takes only --data-dir)"},
        {{"analytics", "--headless"}, "--headless does not go with analytics (it takes only --data-dir)"},
        {{"analytics", "summary"}, "unexpected argument 'summary'"},
    };
    for (const auto& [arguments, message] : cases) {
        auto result = CommandLine::parse(arguments);
        // Stops at the first row that is wrongly accepted, as there would be no error to read from
        // the result.
        ASSERT_TRUE(std::holds_alternative<CommandLine::Error>(result)) << arguments[0];
        EXPECT_EQ(std::get<CommandLine::Error>(result).message, message);
    }
}

TEST(CommandLine, ReadsTheSaveCommandsWithTheDataFolderAnywhere) {
    struct Case {
        std::vector<std::string> arguments;
        SaveRequest::Action action;
        // Also carries the backup number of a restore, as text and unchecked, so "-1" arrives here
        // unaltered.
        std::string file;
        std::string dataDirectory;
    };
    // The folder option is tried before the command, between its two words and at the end, and in
    // both spellings.
    const std::vector<Case> cases{
        {{"save", "show"}, SaveRequest::Action::Show, "", ""},
        {{"save", "export", "out.json", "--data-dir", "/d"}, SaveRequest::Action::Export, "out.json", "/d"},
        {{"--data-dir=/d", "save", "import", "in.json"}, SaveRequest::Action::Import, "in.json", "/d"},
        {{"save", "--data-dir", "/d", "show"}, SaveRequest::Action::Show, "", "/d"},
        {{"save", "backups", "--data-dir", "/d"}, SaveRequest::Action::Backups, "", "/d"},
        // The number is the restore command's to refuse, with the backups it lists.
        {{"save", "restore", "3"}, SaveRequest::Action::Restore, "3", ""},
        {{"save", "restore", "-1", "--data-dir", "/d"}, SaveRequest::Action::Restore, "-1", "/d"},
    };
    for (const Case& c : cases) {
        const Options o = parsed(c.arguments);
        // Must hold before the request is read through the optional below.
        ASSERT_TRUE(o.save) << c.arguments[0];
        EXPECT_EQ(o.save->action, c.action);
        EXPECT_EQ(o.save->file, c.file);
        EXPECT_EQ(o.dataDirectory, c.dataDirectory);
    }
    EXPECT_FALSE(parsed({"--headless", "--seconds", "1"}).save) << "no command: the game itself";
}

TEST(CommandLine, ReadsTheAnalyticsCommandWithItsDataFolder) {
    // The folder comes before the command here, so the command word has to be recognised after an
    // option and its value.
    const Options o = parsed({"--data-dir", "/d", "analytics"});
    EXPECT_TRUE(o.analytics);
    // The two commands exclude each other: asking for analytics must leave no save request behind.
    EXPECT_FALSE(o.save);
    EXPECT_EQ(o.dataDirectory, "/d");
    EXPECT_TRUE(parsed({"analytics"}).dataDirectory.empty());
    EXPECT_FALSE(parsed({"--headless", "--seconds", "1"}).analytics) << "no command: the game itself";
}
