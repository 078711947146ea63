// A session played with scripted taps through the real executable, headless, from an imported save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "support/RunDeadrise.hpp"
#include "support/TempDir.hpp"

using test::runDeadrise;

namespace {

// Looks for one whole line of the `save show` listing, whatever the width of its columns. The line
// start keeps "Level" from matching inside "Lane0Level", and the line end keeps "2" from matching
// "20". Key and value go into the pattern unescaped, so they must hold no regex characters.
bool ShowsKey(const std::string& listing, const std::string& key, const std::string& value) {
    return std::regex_search(listing, std::regex("(^|\n)" + key + " +int +" + value + "\n"));
}

}  // namespace

// The taps act on the game only through the screen, and the result is read back from the save with
// a second command, so the whole way from finger to database is covered.
TEST(UiSessionTest, AScriptedSessionUpgradesTheFirstFloorTwiceAndBuysTheSecond) {
    test::TempDir dir;
    const std::string data = (dir / "data").string();
    const std::string saved = (dir / "rich.json").string();
    // The money is there from the start and all seven lessons are marked as done, so the script
    // needs neither time to earn nor steps for a tutorial.
    std::ofstream(saved) << R"({"Save": 2, "Money": 100000, "Level": 5, "EXP": 0, "LanesQuantity": 1,
        "Lane0Level": 0, "TrainingSteps": 7, "TrainingStep0": 1, "TrainingStep1": 1, "TrainingStep2": 1,
        "TrainingStep3": 1, "TrainingStep4": 1, "TrainingStep5": 1, "TrainingStep6": 1})";
    const auto imported = runDeadrise({"save", "import", saved, "--data-dir", data});
    ASSERT_EQ(imported.exitCode, 0) << imported.output;

    // Where a new building shows them on the 540 x 960 screen: the first floor's upgrade plate,
    // the popup's upgrade and cancel buttons, and the locked floor's unlock button.
    const std::string script = (dir / "session.txt").string();
    // Each line gives the second of the run, the action and its place; the rest after # is a
    // comment. The order matters: the second upgrade relies on the popup still being open, and the
    // popup is cancelled before the tap on the floor behind it.
    std::ofstream(script) << "# after the welcome picture\n"
                             "1.0 tap 237 594   # the upgrade plate\n"
                             "1.5 tap 354 820   # upgrade\n"
                             "2.0 tap 354 820   # and once more\n"
                             "2.5 tap 138 820   # cancel\n"
                             "3.0 tap 417 498   # unlock the second floor\n";
    // Four seconds leave one more after the last tap at 3.0 s for the purchase to take effect.
    const auto played = runDeadrise({"--headless", "--seconds", "4", "--data-dir", data, "--script", script});
    ASSERT_EQ(played.exitCode, 0) << played.output;

    const auto shown = runDeadrise({"save", "show", "--data-dir", data});
    ASSERT_EQ(shown.exitCode, 0) << shown.output;
    // Level 0 and two taps on upgrade make 2; a popup that closed after the first would leave 1.
    EXPECT_TRUE(ShowsKey(shown.output, "Lane0Level", "2")) << shown.output;
    EXPECT_TRUE(ShowsKey(shown.output, "LanesQuantity", "2")) << shown.output;
}

TEST(UiSessionTest, AScriptWithABadLineStopsTheRunAndNamesTheFileAndTheLine) {
    test::TempDir dir;
    const std::string script = (dir / "bad.txt").string();
    // The first line is valid, so the refusal must come from reading the whole script before the
    // game begins, not from reaching the bad line in play.
    std::ofstream(script) << "1 tap 100 100\n2 pinch 3 4\n";
    const auto run =
        runDeadrise({"--headless", "--seconds", "1", "--data-dir", (dir / "data").string(), "--script", script});
    // The same code as for the other scripts that cannot be used.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find(script + ":2:"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "savegame.db")) << "nothing ran";
}

TEST(UiSessionTest, AScriptedSessionOpensTheBossRoomOfAThreeFloorBuildingOnceItsCountdownHasRunOut) {
    test::TempDir dir;
    // The balance with a boss countdown of 8 s: the first one after a start is 4 s.
    const std::filesystem::path assets = dir / "assets";
    // Works on a copy, so the balance of the source tree stays as it is. Without the recursive
    // option, copy takes the files directly in the folder but not those in subfolders.
    std::filesystem::copy(DEADRISE_SOURCE_ASSETS, assets);
    nlohmann::json balance = nlohmann::json::parse(std::ifstream(assets / "Settings.json"));
    // Half of 8 s makes the first countdown 4 s, which has run out by the tap at 5.0 s. All other
    // values stay as shipped.
    balance["BossAccessTimer"] = 8;
    std::ofstream(assets / "Settings.json") << balance.dump(2);
    const std::string data = (dir / "data").string();
    const std::string saved = (dir / "three-floors.json").string();
    // Only TrainingStep3 is left open, so the check after the run can see it change from 0 to 1.
    std::ofstream(saved) << R"({"Save": 2, "Money": 20000, "Level": 3, "EXP": 0, "LanesQuantity": 3,
        "Lane0Level": 2, "Lane1Level": 1, "Lane2Level": 0, "TrainingSteps": 7, "TrainingStep0": 1,
        "TrainingStep1": 1, "TrainingStep2": 1, "TrainingStep3": 0, "TrainingStep4": 1, "TrainingStep5": 1,
        "TrainingStep6": 1})";
    ASSERT_EQ(runDeadrise({"save", "import", saved, "--data-dir", data}).exitCode, 0);

    const std::string script = (dir / "boss.txt").string();
    // The second tap needs the popup that the first one opens, and gets it a second later. The run
    // of 7 s then leaves another second for the room to open before it ends.
    std::ofstream(script) << "5.0 tap 484 140   # the boss button, reading Ready!\n"
                             "6.0 tap 385 690   # FIGHT in the pre-boss popup\n";
    const std::string shot = (dir / "room.png").string();
    const auto played = runDeadrise({"--headless", "--seconds", "7", "--assets", assets.string(), "--data-dir", data,
                                     "--script", script, "--screenshot", shot});
    ASSERT_EQ(played.exitCode, 0) << played.output;
    // The save cannot show whether the hint appeared, so this and the entry into the room are read
    // from the output of the run.
    EXPECT_NE(played.output.find("Activate BossTraining"), std::string::npos) << "the boss hint came first";
    const auto shown = runDeadrise({"save", "show", "--data-dir", data});
    // Proves that the first tap hit the button: the step was imported as 0.
    EXPECT_TRUE(ShowsKey(shown.output, "TrainingStep3", "1")) << "the boss button was pressed: " << shown.output;
    EXPECT_NE(played.output.find("Into the boss room"), std::string::npos) << "FIGHT went in";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// A new game, no save: the first lessons through the executable, as the tutorial's script plays
// them. The first upgrade (3000 $) is affordable after about 25 s of the first floor's kills.
TEST(UiSessionTest, ANewGameLearnsToTapAFloorThenOpensAndBuysItsFirstUpgrade) {
    test::TempDir dir;
    const std::string data = (dir / "data").string();
    const std::string script = (dir / "lessons.txt").string();
    // The plate is tapped at 35 s, about 10 s after the upgrade can be paid for, which leaves room
    // for a slower start. The popup's buttons follow while it is open.
    std::ofstream(script) << "1.5 tap 150 668    # the first floor: its cop fires\n"
                             "35.0 tap 237 594   # its upgrade plate, the upgrade affordable\n"
                             "36.0 tap 360 820   # the popup's UPGRADE\n"
                             "36.5 tap 137 820   # CANCEL\n";
    // Nothing was imported, so the data folder is empty and the game begins as new.
    const auto played = runDeadrise({"--headless", "--seconds", "37", "--data-dir", data, "--script", script});
    ASSERT_EQ(played.exitCode, 0) << played.output;

    const auto shown = runDeadrise({"save", "show", "--data-dir", data});
    ASSERT_EQ(shown.exitCode, 0) << shown.output;
    for (const char* done : {"TrainingStep0", "TrainingStep1", "TrainingStep6"})
        EXPECT_TRUE(ShowsKey(shown.output, done, "1")) << done << ": " << shown.output;
    // ShowsKey needs a line in the listing, so the lessons not yet reached must be saved as 0 and
    // not merely be absent.
    for (const char* open : {"TrainingStep2", "TrainingStep3", "TrainingStep4", "TrainingStep5"})
        EXPECT_TRUE(ShowsKey(shown.output, open, "0")) << open << ": " << shown.output;
    // One tap on UPGRADE buys exactly one level, paid from what the first floor earned during the
    // run.
    EXPECT_TRUE(ShowsKey(shown.output, "Lane0Level", "1")) << shown.output;
}
