// A player's sessions with the real executable, headless: play, close, come back later.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>

#include "core/Settings.hpp"
#include "platform/store/SqliteStore.hpp"
#include "platform/system/DateTimeText.hpp"
#include "support/RunDeadrise.hpp"
#include "support/ShippedAssets.hpp"
#include "support/TempDir.hpp"

using engine::SqliteStore;
using test::runDeadrise;
namespace fs = std::filesystem;

namespace {

// Every test gets a fresh temporary folder, and all runs within one test share its data folder. A
// second play therefore continues from the save of the first.
class PlayAndSaveTest : public ::testing::Test {
protected:
    // The length is passed on as text, so fractions such as "0.2" work too. The caller checks the
    // exit code.
    test::RunResult play(const char* seconds) {
        return runDeadrise({"--headless", "--seconds", seconds, "--data-dir", data.string()});
    }
    // Opens the database anew on each call and so sees what the latest run left. Used as a
    // temporary, as in saved().setString(...), the store is gone again at the end of the
    // statement, before the next run starts.
    SqliteStore saved() const { return SqliteStore(data / "savegame.db"); }

    // Must stay above data, which is built from it: members are initialised in the order of their
    // declaration.
    test::TempDir dir;
    fs::path data = dir / "data";
};

// What a new first floor earns a second while the game is closed.
float firstFloorPassiveIncome() {
    // Damage times CopAttackDelay over hit points gives kills a second, so that factor counts as
    // shots a second here. The reward turns kills into dollars, and a quarter of that is paid
    // while the game is closed.
    const auto s = game::Settings::Load(testing_support::shippedFolder());
    return s->CopDamage() * s->CopAttackDelay() / s->ZombiesHP() * s->ZombiesReward() * 0.25f;
}

}  // namespace

TEST_F(PlayAndSaveTest, FiveMinutesOfPlayEndWithAWholeSaveOfThatMoment) {
    // The margin of one second on both sides allows for a saved time that holds whole seconds
    // only.
    const auto before = std::chrono::system_clock::now() - std::chrono::seconds(1);
    const auto run = play("300");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto after = std::chrono::system_clock::now() + std::chrono::seconds(1);

    const auto shown = runDeadrise({"save", "show", "--data-dir", data.string()});
    ASSERT_EQ(shown.exitCode, 0) << shown.output;
    // The key column is as wide as the longest key, "LatestUniversalTime".
    EXPECT_NE(shown.output.find("Save                 int     2\n"), std::string::npos) << shown.output;
    // The longest key has 19 characters and two spaces follow the column, so "LanesQuantity" with
    // its 13 is followed by 8 spaces.
    EXPECT_NE(shown.output.find("LanesQuantity        int     1\n"), std::string::npos) << shown.output;

    const SqliteStore store = saved();
    EXPECT_GT(store.getInt("Money"), 0);
    // The sum is above zero as soon as either one is, however the experience earned is split
    // between the two.
    EXPECT_GT(store.getInt("EXP") + store.getInt("Level"), 0);
    const auto time = engine::DateTimeText::parse(store.getString("Time"));
    ASSERT_TRUE(time) << store.getString("Time");
    const auto savedAt = engine::DateTimeText::toTimePoint(*time);
    // The lower bound is cut to whole seconds like the stamp: a run begun at 12:00:05.7 gives
    // 12:00:04.7, compared as 12:00:04.
    EXPECT_GE(savedAt, std::chrono::time_point_cast<std::chrono::seconds>(before));
    EXPECT_LE(savedAt, after);
}

TEST_F(PlayAndSaveTest, ComingBackAnHourLaterPaysWhatTheBuildingEarnedMeanwhile) {
    ASSERT_EQ(play("30").exitCode, 0);
    const int moneyAtTheEnd = saved().getInt("Money");
    // The player closed the game an hour ago: the save says so.
    const auto anHourAgo = std::chrono::system_clock::now() - std::chrono::hours(1);
    // All three time stamps are moved back by the same hour, so that they agree on when the game
    // was closed. This one is a formatted date, the other two are seconds since the epoch as text.
    saved().setString("Time", engine::DateTimeText::format(anHourAgo));
    const std::string universal =
        std::to_string(std::chrono::floor<std::chrono::seconds>(anHourAgo).time_since_epoch().count());
    saved().setString("UniversalTime", universal);
    saved().setString("LatestUniversalTime", universal);

    // A run shorter than the welcome picture: nothing is shot, only the offline payment counts.
    ASSERT_EQ(play("0.2").exitCode, 0);
    // A share of what the building earned in play, as the save kept it.
    const double playIncome = std::stod(saved().getString("PlayIncome"));
    // With a play income of $ 8 a second, the hour away pays 0.25 * 8 * 3600 = $ 7200.
    const double expected = 0.25 * playIncome * 3600.0;
    // Shows that the payment rests on the income measured in play: the estimate for a first floor
    // would give less than a quarter of it.
    EXPECT_GT(expected, 4.0 * firstFloorPassiveIncome() * 3600.0) << "far beyond the offline estimate";
    // The time away is a little over an hour by the time the game reads the clock, so three
    // seconds of payment are allowed, and one dollar for rounding. At $ 8 a second that is 0.25 *
    // 8 * 3 + 1 = $ 7.
    EXPECT_NEAR(saved().getInt("Money") - moneyAtTheEnd, expected, 0.25 * playIncome * 3.0 + 1.0);
}

TEST_F(PlayAndSaveTest, AVersionOneSaveOfThreeFloorsComesBackWithItsUpgradesAndEveryLessonOpen) {
    const fs::path file = dir / "old.json";
    // Only the second floor has a level in this file, and the first lesson is marked as done.
    // There is no time stamp at all.
    std::ofstream(file) << R"({"Save": 1, "Seed": 77, "Money": 100, "Level": 3, "EXP": 10,
                               "LanesQuantity": 3, "Lane1Level": 4, "TrainingStep0": 1})";
    const auto imported = runDeadrise({"save", "import", file.string(), "--data-dir", data.string()});
    ASSERT_EQ(imported.exitCode, 0) << imported.output;

    ASSERT_EQ(play("0.2").exitCode, 0);
    const SqliteStore store = saved();
    EXPECT_EQ(store.getInt("Save"), 2);
    EXPECT_EQ(store.getInt("Seed"), 77);
    EXPECT_EQ(store.getInt("LanesQuantity"), 3);
    // The default of -1 tells a missing key from a stored 0: the floors the old file left out must
    // have been written with level 0.
    EXPECT_EQ(store.getInt("Lane0Level", -1), 0);
    EXPECT_EQ(store.getInt("Lane1Level", -1), 4);
    EXPECT_EQ(store.getInt("Lane2Level", -1), 0);
    EXPECT_EQ(store.getInt("TrainingSteps"), 7);
    for (int step = 0; step < 7; ++step)
        EXPECT_EQ(store.getInt("TrainingStep" + std::to_string(step), -1), 0) << "every lesson is offered again";
    EXPECT_EQ(store.getInt("Money"), 100) << "no time stamp: nothing is paid for the time away";
}

// A fortune does not swallow the kills: every dollar a kill pays arrives beside $ 10^15, as
// its experience does (a kill pays both alike).
TEST_F(PlayAndSaveTest, TwentySecondsBesideAFortuneEarnTheMoneyTheyEarnInExperience) {
    const fs::path file = dir / "fortune.json";
    // Money is the largest 32-bit int and cannot hold 10^15; the full amount travels as text in
    // MoneyExact. Without a time stamp nothing is paid for time away, which would add money but no
    // experience.
    std::ofstream(file) << R"({"Save": 2, "Seed": 7, "Money": 2147483647, "MoneyExact": "1000000000000000",
                               "Level": 3, "EXP": 0, "EXPExact": "0", "LanesQuantity": 3, "TrainingSteps": 7,
                               "TrainingStep0": 1, "TrainingStep1": 1, "TrainingStep2": 1, "TrainingStep3": 1,
                               "TrainingStep4": 1, "TrainingStep5": 1, "TrainingStep6": 1})";
    const auto imported = runDeadrise({"save", "import", file.string(), "--data-dir", data.string()});
    ASSERT_EQ(imported.exitCode, 0) << imported.output;

    ASSERT_EQ(play("20").exitCode, 0);
    const SqliteStore store = saved();
    // A double holds whole numbers exactly up to about 9 * 10^15, so this difference loses
    // nothing. A float at 10^15 moves in steps of 67108864 and would drop the reward of a small
    // kill.
    const double moneyGained = std::stod(store.getString("MoneyExact")) - 1e15;
    const double experienceGained = std::stod(store.getString("EXPExact"));
    // Without this, a run with no kills would pass the comparison below as 0 equals 0.
    EXPECT_GT(experienceGained, 0.0);
    EXPECT_EQ(moneyGained, experienceGained)
        << "money " << store.getString("MoneyExact") << ", experience " << store.getString("EXPExact");
}
