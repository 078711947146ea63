/*
 * Checks that what a game writes to its store on closing is what the next start reads back, and
 * how a start treats stores that were filled by hand, damaged or written by older versions. Most
 * tests put keys into `store`, call LoadGame, look at the game and then call CloseGame and look at
 * the keys. `store` and `clock` live on across CloseGame, so a second LoadGame in one test stands
 * for the next start of the program. Whatever a start depends on (keys, clock, settings, time
 * zone) must therefore be set before LoadGame. The payment for the time away is also tested alone,
 * through a static function that needs no scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/GameManager.hpp"
#include "core/SavedGame.hpp"
#include "core/Settings.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/ManualClock.hpp"
#include "platform/base/Random.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/store/StoreError.hpp"
#include "platform/system/DateTimeText.hpp"
#include "support/CaseName.hpp"
#include "support/GameStateFixture.hpp"
#include "support/ScopedEnvironmentVariable.hpp"
#include "ui/UIManager.hpp"

using engine::Log;
using game::GameManager;
using game::SavedGame;
using game_test::GameStateFixture;

namespace {

// The int keys cannot hold amounts outside these limits, so such amounts are cut to them: $
// 3000000000 is stored as 2147483647, and the whole amount stands only in the exact key.
constexpr std::int32_t IntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t IntMin = std::numeric_limits<std::int32_t>::min();

class SavedGameTest : public GameStateFixture {
protected:
    // Starts the game on what the store holds and lets it load.
    void LoadGame() {
        // Anything the start reads must be in place before this call. The one frame after it is
        // enough for the load to finish, which is why the tests can look at money, seed and
        // lessons directly after LoadGame.
        StartGame();
        PlayFrames(1);
    }
    // Seven is the number of lessons the game keeps, the same number it stores under
    // "TrainingSteps". A changed number of lessons has to be followed here and in the loops over
    // the "TrainingStep" keys.
    std::vector<bool> AllSteps(bool done) const { return std::vector<bool>(7, done); }
};

TEST_F(SavedGameTest, AFirstStartIsANewGame) {
    LoadGame();
    EXPECT_EQ(game::GameManager::Money(*scene), 0.0f);
    EXPECT_EQ(game->CurrentLevel(), 0.0f);
    EXPECT_EQ(game->TrainingStages(), AllSteps(false));
    // A new game draws its seed from 0 to 499; the version tests rely on this range when they
    // store 777 as a seed no new game can have.
    EXPECT_GE(game->Seed, 0);
    EXPECT_LT(game->Seed, 500);
    // A second generator with the same seed has to give the same first number. The comparison also
    // fails if something draws from the scene's generator during the start, as that would shift
    // its sequence.
    engine::Random seeded(static_cast<std::uint32_t>(game->Seed));
    EXPECT_EQ(scene->random().range(0, 1 << 30), seeded.range(0, 1 << 30)) << "the generator runs on the seed";
    EXPECT_TRUE(logged.contains(Log::Level::Warning, "No LaneGenerator"));

    // The seed is copied because the check against the store comes after CloseGame, when the game
    // is no longer there to be asked.
    const int seed = game->Seed;
    CloseGame();
    EXPECT_EQ(store->getInt("Save"), 2);
    EXPECT_EQ(store->getInt("Seed"), seed);
    EXPECT_EQ(store->getInt("Money"), 0);
    EXPECT_EQ(store->getInt("Level"), 0);
    EXPECT_EQ(store->getInt("EXP"), 0);
    EXPECT_EQ(store->getInt("TrainingSteps"), 7);
    for (int step = 0; step < 7; ++step) {
        const std::string key = "TrainingStep" + std::to_string(step);
        EXPECT_TRUE(store->hasKey(key)) << key;
        // The default of -1 keeps a missing key from passing for a stored 0, which is the expected
        // value here.
        EXPECT_EQ(store->getInt(key, -1), 0) << key;
    }
    // The clock stands where the test has set it, so the moment of the save can still be read from
    // it after closing.
    EXPECT_EQ(store->getString("Time"), engine::DateTimeText::format(clock.now()));
    EXPECT_FALSE(store->hasKey("LanesQuantity")) << "without a building the floor keys are left alone";
}

TEST_F(SavedGameTest, TheFinishedLessonsComeBack) {
    LoadGame();
    // Lessons 1 and 6 are not neighbours and 6 is the last index, so entries shifted by one,
    // swapped round or cut off at the end would show after the second start.
    game->MarkTrainingStepDone(1);
    game->MarkTrainingStepDone(6);
    CloseGame();
    EXPECT_EQ(store->getInt("TrainingStep1"), 1);
    EXPECT_EQ(store->getInt("TrainingStep6"), 1);

    LoadGame();
    EXPECT_EQ(game->TrainingStages(), (std::vector<bool>{false, true, false, false, false, false, true}));
}

// --- amounts ------------------------------------------------------------------------------------

struct Amount {
    const char* name;
    float paid;           // money and experience of one kill
    // The amount cut toward zero and then to the limits of a 32-bit int; the same value is
    // expected in "Money" and in "EXP".
    std::int32_t stored;  // the int keys
    const char* exact;    // the exact keys
    float loaded;         // what the next start reads
    bool loads = true;    // false: the next start refuses the save (a debt is no game's)
};

// GoogleTest finds this function through the namespace of its argument and prints a failing case
// with it, so it has to stay in the same namespace as Amount. The amounts go through exactText
// because a stream's default six digits would hide small differences.
void PrintTo(const Amount& c, std::ostream* out) {
    *out << c.name << ": paid " << test::exactText(c.paid) << ", stored " << c.stored << ", exact \"" << c.exact
         << "\", loaded " << test::exactText(c.loaded);
}

// WithParamInterface adds only the parameter, as the fixture already brings the test class itself;
// TestWithParam would bring a second one.
class SavedGameAmountTest : public SavedGameTest, public testing::WithParamInterface<Amount> {};

TEST_P(SavedGameAmountTest, MoneyAndExperienceAreSavedWhole) {
    LoadGame();
    // One kill pays the same amount as money and as experience, so one row of the table serves
    // both pairs of keys.
    Kill(GetParam().paid);
    CloseGame();
    EXPECT_EQ(store->getInt("Money"), GetParam().stored);
    EXPECT_EQ(store->getInt("EXP"), GetParam().stored);
    EXPECT_EQ(store->getString("MoneyExact"), GetParam().exact);
    EXPECT_EQ(store->getString("EXPExact"), GetParam().exact);

    LoadGame();
    // A negative whole amount makes the next start refuse the save. For -3.7 the stored experience
    // is -3 and the message ends in "not -3". The test stops there, since no amount was loaded
    // that could be compared.
    if (!GetParam().loads) {
        EXPECT_TRUE(logged.contains(Log::Level::Error,
                                    "must be from 0 to 2147483647 (a larger amount goes in \"EXPExact\"), not " +
                                        std::to_string(GetParam().stored)));
        return;
    }
    EXPECT_EQ(game::GameManager::Money(*scene), GetParam().loaded);
    EXPECT_EQ(game->CurrentExp(), GetParam().loaded);
}

// Fractions are cut, not rounded: 55.5 becomes 55 and -3.7 becomes -3. With -0.4 nothing is left
// but 0, so that save is no debt and loads. 1e30f expects so many odd digits because the nearest
// float to 1e30 is exactly 1000000015047466219876688855040, and the exact key holds it digit for
// digit.
INSTANTIATE_TEST_SUITE_P(
    SavedGame, SavedGameAmountTest,
    testing::Values(Amount{"FractionCut", 12.9f, 12, "12", 12.0f}, Amount{"HalfCut", 55.5f, 55, "55", 55.0f},
                    Amount{"NegativeFractionCutTowardZero", -3.7f, -3, "-3", -3.0f, false},
                    Amount{"NegativeBelowOneIsZero", -0.4f, 0, "0", 0.0f},
                    Amount{"BeyondTheIntRange", 3e9f, IntMax, "3000000000", 3e9f},
                    Amount{"BelowTheIntRange", -3e9f, IntMin, "-3000000000", -3e9f, false},
                    Amount{"FarBeyondTheIntRange", 1e30f, IntMax, "1000000015047466219876688855040", 1e30f}),
    test::CaseName{});

// A save that holds only the exact keys (written by hand for `save import`) keeps its fortune:
// the missing int keys do not read as a build that saved $ 0 last.
TEST_F(SavedGameTest, TheExactKeysAloneAreReadAsTheyStand) {
    store->setInt("Save", 2);
    store->setString("MoneyExact", "26000000000000");
    store->setString("EXPExact", "5000000000");
    LoadGame();
    EXPECT_EQ(game::GameManager::Money(*scene), 26000000000000.0);
    EXPECT_EQ(game->CurrentExp(), 5000000000.0);
}

// Money and experience add up in doubles: a small reward still counts beside a fortune, and the
// fortune is saved and read back to the dollar. An older build reads the same keys as floats.
TEST_F(SavedGameTest, AKillBesideAFortuneCountsToTheDollar) {
    store->setInt("Save", 2);
    // The int key must stand at its limit for the exact amount to be believed; any smaller number
    // here would disagree with the fortune below and win over it.
    store->setInt("Money", IntMax);
    store->setString("MoneyExact", "1000000000000000");
    LoadGame();
    // Floats near 1e15 lie 67108864 apart, so in float arithmetic a reward of 7 would vanish.
    // Doubles of that size still tell fractions of a dollar apart.
    Kill(7.0f);
    EXPECT_EQ(game::GameManager::Money(*scene), 1000000000000007.0);
    // No experience was stored, so it starts at 0 and holds just this one reward.
    EXPECT_EQ(game->CurrentExp(), 7.0);
    CloseGame();
    EXPECT_EQ(store->getInt("Money"), IntMax) << "the int key holds what an int can";
    EXPECT_EQ(store->getString("MoneyExact"), "1000000000000007");

    LoadGame();
    EXPECT_EQ(game::GameManager::Money(*scene), 1000000000000007.0);
}

struct StoredMoney {
    const char* name;
    std::int32_t money;
    const char* exact;  // nullptr: no exact key
    double loaded;
};

// The exact text may be nullptr. PrintToString can print a null pointer, while streaming a null
// `const char*` is undefined behaviour.
void PrintTo(const StoredMoney& c, std::ostream* out) {
    *out << c.name << ": money " << c.money << ", exact " << testing::PrintToString(c.exact) << ", loaded " << c.loaded;
}

class SavedGameExactMoneyTest : public SavedGameTest, public testing::WithParamInterface<StoredMoney> {};

// The two keys agree when the exact amount, cut to the int range, gives the int key. Otherwise the
// int key is the newer truth, as a build that knows only that key may have saved last.
TEST_P(SavedGameExactMoneyTest, TheExactAmountCountsOnlyWhenItAgreesWithTheIntKey) {
    store->setInt("Save", 2);
    store->setInt("Money", GetParam().money);
    if (GetParam().exact) store->setString("MoneyExact", GetParam().exact);
    LoadGame();
    EXPECT_EQ(game::GameManager::Money(*scene), GetParam().loaded);
}

// 3000000000 cut to the int range is 2147483647, so it agrees with IntMax and is loaded whole;
// beside 700 it is out of date and 700 counts. The text "7OO" is written with two letters O. A
// text that is not wholly a finite number, such as "700 $" or "inf", leaves the int key to decide.
INSTANTIATE_TEST_SUITE_P(
    SavedGame, SavedGameExactMoneyTest,
    testing::Values(StoredMoney{"BeyondTheIntRange", IntMax, "3000000000", 3e9},
                    StoredMoney{"AFortuneToTheDollar", IntMax, "1000000000000007", 1000000000000007.0},
                    StoredMoney{"NoExactKey", 700, nullptr, 700.0},
                    StoredMoney{"SavedSinceByABuildWithoutIt", 700, "3000000000", 700.0},
                    StoredMoney{"NotANumber", 700, "7OO", 700.0}, StoredMoney{"TrailingText", 700, "700 $", 700.0},
                    StoredMoney{"Infinite", IntMax, "inf", IntMax}),
    test::CaseName{});

TEST_F(SavedGameTest, LevelAndExperienceAreShownAfterLoading) {
    // The settings are replaced before the start because the level curve comes from them. Level 4
    // needs 300 x 1.1^4, about 439.2 experience, so the stored 100 fills about 0.23 of the bar and
    // causes no level-up while loading.
    settings = std::make_shared<const game::Settings>();  // 300 x 1.1^level experience a level
    store->setInt("Save", 2);
    store->setInt("Money", 1500);
    store->setInt("Level", 4);
    store->setInt("EXP", 100);
    LoadGame();
    EXPECT_EQ(game->CurrentLevel(), 4.0f);
    EXPECT_FLOAT_EQ(game->ExpTillLevel(), 300.0f * 1.1f * 1.1f * 1.1f * 1.1f);
    EXPECT_FLOAT_EQ(ui->Values().LevelUpFraction(), 100.0f / game->ExpTillLevel());
    EXPECT_EQ(levelText->text, "LVL 4");
    EXPECT_EQ(moneyText->text, "$ 1.5K");
}

// --- versions -----------------------------------------------------------------------------------

struct Version {
    const char* name;
    std::int32_t version;
    // The seed is read from version 1 on and the lessons from version 2 on; from an older save the
    // game draws a new seed and starts the lessons again.
    bool keepsSeed;
    bool keepsLessons;
};

void PrintTo(const Version& c, std::ostream* out) {
    *out << c.name << ": keeps the seed " << testing::PrintToString(c.keepsSeed) << ", keeps the lessons "
         << testing::PrintToString(c.keepsLessons);
}

class SavedGameVersionTest : public SavedGameTest, public testing::WithParamInterface<Version> {};

TEST_P(SavedGameVersionTest, ReadsWhatEachVersionStored) {
    // Every key is written whatever the version is, so the test passes only if the loader goes by
    // the number in "Save" and not by which keys happen to exist.
    store->setInt("Save", GetParam().version);
    store->setInt("Seed", 777);  // no new game draws it: seeds are 0 to 499
    store->setInt("TrainingSteps", 7);
    for (int step = 0; step < 7; ++step) store->setInt("TrainingStep" + std::to_string(step), 1);
    store->setInt("Money", 30);
    LoadGame();

    if (GetParam().keepsSeed) {
        EXPECT_EQ(game->Seed, 777);
    } else {
        EXPECT_GE(game->Seed, 0);
        EXPECT_LT(game->Seed, 500);
    }
    // The generator has to run on the seed the game ends up with, whether it was read from the
    // store or newly drawn.
    engine::Random seeded(static_cast<std::uint32_t>(game->Seed));
    EXPECT_EQ(scene->random().range(0, 1 << 30), seeded.range(0, 1 << 30));
    EXPECT_EQ(game->TrainingStages(), AllSteps(GetParam().keepsLessons));
    // Money is taken over from each of the three versions, including those whose seed or lessons
    // are dropped.
    EXPECT_EQ(game::GameManager::Money(*scene), 30.0f);
}

INSTANTIATE_TEST_SUITE_P(SavedGame, SavedGameVersionTest,
                         testing::Values(Version{"Version0", 0, false, false}, Version{"Version1", 1, true, false},
                                         Version{"Version2", 2, true, true}),
                         test::CaseName{});

struct StoredLessons {
    const char* name;
    // How many lessons the save claims to describe; entries from this index on are ignored even
    // when their keys exist.
    std::int32_t count;                // "TrainingSteps"
    std::vector<std::int32_t> values;  // TrainingStep0, 1, ...; -1: key missing
    std::vector<bool> expected;
};

void PrintTo(const StoredLessons& c, std::ostream* out) {
    *out << c.name << ": " << c.count << " told, stored " << testing::PrintToString(c.values) << ", done "
         << testing::PrintToString(c.expected);
}

class SavedGameLessonsTest : public SavedGameTest, public testing::WithParamInterface<StoredLessons> {};

TEST_P(SavedGameLessonsTest, EveryLessonHasItsEntry) {
    store->setInt("Save", 2);
    store->setInt("TrainingSteps", GetParam().count);
    for (std::size_t step = 0; step < GetParam().values.size(); ++step) {
        // A negative value in the table leaves the key out of the store, which lets a case test a
        // gap between stored lessons.
        if (GetParam().values[step] >= 0) store->setInt("TrainingStep" + std::to_string(step), GetParam().values[step]);
    }
    LoadGame();
    EXPECT_EQ(game->TrainingStages(), GetParam().expected);
}

// In the first case the 2 counts as done and the missing step 3 as not done. In the second only
// steps 0 to 2 are told of, so the 1s stored for steps 3 to 6 are dropped. In each case the game
// still ends up with seven entries.
INSTANTIATE_TEST_SUITE_P(
    SavedGame, SavedGameLessonsTest,
    testing::Values(
        StoredLessons{"AboveZeroIsDone", 7, {1, 0, 2, -1, 1, 0, 1}, {true, false, true, false, true, false, true}},
        StoredLessons{
            "OnlyTheToldOnesCount", 3, {1, 0, 1, 1, 1, 1, 1}, {true, false, true, false, false, false, false}},
        StoredLessons{"NoneTold", 0, {1, 1, 1, 1, 1, 1, 1}, std::vector<bool>(7, false)}),
    test::CaseName{});

// --- floors -------------------------------------------------------------------------------------

TEST_F(SavedGameTest, WithoutABuildingTheSavedFloorsAreKept) {
    store->setInt("Save", 2);
    store->setInt("LanesQuantity", 3);
    store->setInt("Lane1Level", 4);
    LoadGame();
    EXPECT_TRUE(logged.contains(Log::Level::Warning, "No LaneGenerator in the scene: the saved floors are not built"));
    // Closing saves the game, but a scene without a building knows nothing of the floors. Writing
    // their keys anyway would wipe out the player's floors, so both have to come through
    // unchanged.
    CloseGame();
    EXPECT_EQ(store->getInt("LanesQuantity"), 3);
    EXPECT_EQ(store->getInt("Lane1Level"), 4);
}

// --- the time away ------------------------------------------------------------------------------

struct TimeAway {
    const char* name;
    float passiveIncome;        // $/s
    // Used only when savedTime is nullptr; the cases with a date text of their own set it to 0.
    std::chrono::seconds away;  // from the save to now
    const char* savedTime;      // nullptr: the time of the save
    float payment;              // below 0: beyond the 32-bit range, paid whole
};

void PrintTo(const TimeAway& c, std::ostream* out) {
    *out << c.name << ": " << c.passiveIncome << " $/s, " << c.away.count() << " s away, saved time "
         << testing::PrintToString(c.savedTime) << ", pays " << c.payment;
}

class SavedGameTimeAwayTest : public testing::TestWithParam<TimeAway> {};

TEST_P(SavedGameTimeAwayTest, PaysThePassiveIncomeOfTheTimeAway) {
    const engine::ManualClock clock(std::chrono::sys_days{std::chrono::year{2024} / 6 / 15} + std::chrono::hours{9});
    // Without a text of its own, a case gets the time of the save in the format the game writes,
    // reckoned back from the fixed clock. A negative `away` puts the save into the future.
    const std::string saved =
        GetParam().savedTime ? GetParam().savedTime : engine::DateTimeText::format(clock.now() - GetParam().away);
    const float payment = SavedGame::OfflinePayment(GetParam().passiveIncome, saved, clock);
    // A negative expected payment is a mark, not an amount. From 02.01.2020 to the clock's
    // 15.06.2024 about 140.5 million seconds pass, so 100 $ a second gives some 1.4e10; the exact
    // sum shifts with the local time zone, so only a lower bound is checked.
    if (GetParam().payment < 0.0f)
        EXPECT_GT(payment, 3e9f) << "not cut at the 32-bit range";
    else
        EXPECT_EQ(payment, GetParam().payment);
}

// Payments drop the fraction: 2.5 x 3 is 7.5 and pays 7. A 64-bit count of nanoseconds from 1970
// reaches from 1677 to 2262, so the dates of January 1677 and 2263 lie just outside it, where an
// overflow could turn into a huge time away. 31.02.2024 has the right form but is no date, and the
// last text is a date in another form; both pay nothing.
INSTANTIATE_TEST_SUITE_P(
    SavedGame, SavedGameTimeAwayTest,
    testing::Values(TimeAway{"HundredSeconds", 2.5f, std::chrono::seconds{100}, nullptr, 250.0f},
                    TimeAway{"FractionDropped", 2.5f, std::chrono::seconds{3}, nullptr, 7.0f},
                    TimeAway{"BeyondTheIntRange", 1e6f, std::chrono::seconds{10000}, nullptr, 1e10f},
                    TimeAway{"TimeInTheFuture", 2.5f, std::chrono::seconds{-100}, nullptr, 0.0f},
                    TimeAway{"FarInTheFuture", 2.5f, std::chrono::seconds{0}, "31.12.9999 23:59:59", 0.0f},
                    TimeAway{"JustBeyondTheClocksEnd", 2.5f, std::chrono::seconds{0}, "01.01.2263 00:00:00", 0.0f},
                    // No build of the game is older than 2020: such a time is a wrong clock's.
                    TimeAway{"TheYear1900", 2.5f, std::chrono::seconds{0}, "01.01.1900 00:00:00", 0.0f},
                    TimeAway{"TheYearOne", 2.5f, std::chrono::seconds{0}, "01.01.0001 00:00:00", 0.0f},
                    TimeAway{"TheYear1677", 2.5f, std::chrono::seconds{0}, "01.01.1677 00:00:00", 0.0f},
                    TimeAway{"BeforeTheGameExisted", 2.5f, std::chrono::seconds{0}, "30.12.2019 12:00:00", 0.0f},
                    TimeAway{"SinceTheGameExisted", 100.0f, std::chrono::seconds{0}, "02.01.2020 00:00:00", -1.0f},
                    TimeAway{"TheYearOneWithoutIncome", 0.0f, std::chrono::seconds{0}, "01.01.0001 00:00:00", 0.0f},
                    TimeAway{"NoTime", 2.5f, std::chrono::seconds{0}, "", 0.0f},
                    TimeAway{"NotADate", 2.5f, std::chrono::seconds{0}, "31.02.2024 10:00:00", 0.0f},
                    TimeAway{"OtherForm", 2.5f, std::chrono::seconds{0}, "2024-06-15 08:00:00", 0.0f}),
    test::CaseName{});

// --- the honest clock ---------------------------------------------------------------------------

// A game saved at `saved` (universal seconds since 1970) in zone `savedIn`, then started again at
// each of `startsAfter` (seconds from the save; each run saves as it closes) in zone `startedIn`.
struct ClockCase {
    const char* name;
    std::int64_t saved;
    const char* savedIn;
    const char* startedIn;
    std::vector<std::int64_t> startsAfter;
    // Holds one entry for each entry of startsAfter, in the same order.
    std::vector<double> secondsAway;  // what each start reckons
    int oldSaveVersion = -1;          // 0 to 2: only the local "Time", as older builds write it
};

void PrintTo(const ClockCase& c, std::ostream* out) { *out << c.name; }

class SavedGameClockTest : public SavedGameTest, public testing::WithParamInterface<ClockCase> {
protected:
    static engine::Clock::TimePoint At(std::int64_t seconds) {
        return engine::Clock::TimePoint{std::chrono::seconds{seconds}};
    }
};

// Time zones as POSIX rules, which need no zone database on the machine. Central Europe is one
// hour ahead of UTC, two in summer, and changes on the last Sundays of March and October.
const char* const kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
const char* const kNewYork = "EST5EDT,M3.2.0,M11.1.0";

TEST_P(SavedGameClockTest, TheTimeAwayIsReckonedOnUniversalTime) {
    const ClockCase& c = GetParam();
    {
        // The zone must be set before anything is formatted, since "Time" is local time. It holds
        // only for this block, so that the starts below can run in another zone.
        test::ScopedEnvironmentVariable zone("TZ", c.savedIn);
        clock.set(At(c.saved));
        // An old save is written by hand with just its version and local time; otherwise the game
        // makes the save itself and both universal keys must equal the clock.
        if (c.oldSaveVersion >= 0) {
            store->setInt("Save", c.oldSaveVersion);
            store->setString("Time", engine::DateTimeText::format(clock.now()));
        } else {
            LoadGame();
            CloseGame();
            EXPECT_EQ(store->getString("UniversalTime"), std::to_string(c.saved));
            EXPECT_EQ(store->getString("LatestUniversalTime"), std::to_string(c.saved));
        }
    }
    test::ScopedEnvironmentVariable zone("TZ", c.startedIn);
    std::vector<double> reckoned;
    // Each run saves as it closes, so a start finds the marks left by the runs before it. The
    // order of startsAfter is therefore part of the case.
    for (const std::int64_t after : c.startsAfter) {
        clock.set(At(c.saved + after));
        LoadGame();
        // Has to be read before CloseGame, while the game that reckoned it still exists.
        reckoned.push_back(game->OfflineSeconds());
        CloseGame();
    }
    EXPECT_EQ(reckoned, c.secondsAway);
    // An old save has no mark yet: the first run of this build sets it.
    const std::int64_t latestStart = *std::max_element(c.startsAfter.begin(), c.startsAfter.end());
    // The mark never moves back: with a single start at -3600 the maximum with 0 keeps it at the
    // time of the save. For an old save the starts alone count, so a start at -100 leaves the mark
    // 100 seconds before the save.
    const std::int64_t mark = c.saved + (c.oldSaveVersion >= 0 ? latestStart : std::max<std::int64_t>(0, latestStart));
    EXPECT_EQ(store->getString("LatestUniversalTime"), std::to_string(mark)) << "the mark is the latest time seen";
}

// 15.06.2024 09:00 UTC; 27.10.2024 00:40 UTC is 02:40 summer time in Central Europe, 20 minutes
// before the clocks go back to 02:00.
constexpr std::int64_t kJune = 1718442000;
constexpr std::int64_t kBeforeAutumnChange = 1729989600;

// In BackAndForthTwice the first start pays 3600 seconds and moves the mark there; the starts at
// -3600 and again at 3600 pay nothing, and 3660 pays the 60 seconds past the mark. On the trip to
// New York the local clock shows 06:00 after a save at 11:00, so local times would make the save
// lie in the future, while universal time gives the true hour.
INSTANTIATE_TEST_SUITE_P(
    SavedGame, SavedGameClockTest,
    testing::Values(ClockCase{"UniversalTimeForward", kJune, kCentralEurope, kCentralEurope, {7200}, {7200.0}},
                    ClockCase{"UniversalTimeBack", kJune, kCentralEurope, kCentralEurope, {-3600}, {0.0}},
                    // Back an hour (and saved there), then forward again: only the 10 minutes past the mark pay.
                    ClockCase{"BackThenForward", kJune, kCentralEurope, kCentralEurope, {-3600, 600}, {0.0, 600.0}},
                    ClockCase{"BackAndForthTwice",
                              kJune,
                              kCentralEurope,
                              kCentralEurope,
                              {3600, -3600, 3600, 3660},
                              {3600.0, 0.0, 0.0, 60.0}},
                    // 02:40 summer time to 02:30 winter time: 50 minutes, though the local clock went back.
                    ClockCase{
                        "DaylightSavingEnds", kBeforeAutumnChange, kCentralEurope, kCentralEurope, {3000}, {3000.0}},
                    ClockCase{"TripAcrossTimeZones", kJune, kCentralEurope, kNewYork, {3600}, {3600.0}},
                    ClockCase{"OldSaveVersion2", kJune, kCentralEurope, kCentralEurope, {100}, {100.0}, 2},
                    ClockCase{"OldSaveVersion0", kJune, kCentralEurope, kCentralEurope, {100}, {100.0}, 0},
                    ClockCase{"OldSaveWithTheClockBack", kJune, kCentralEurope, kCentralEurope, {-100}, {0.0}, 2}),
    test::CaseName{});

TEST_F(SavedGameTest, ADamagedUniversalTimeFallsBackOnTheOtherKeys) {
    clock.set(engine::Clock::TimePoint{std::chrono::seconds{kJune}});
    store->setInt("Save", 2);
    // The two keys left disagree: the local time says 500 seconds away and the latest time seen
    // says 200. The later one wins, so time up to the mark is not paid again.
    store->setString("Time", engine::DateTimeText::format(clock.now() - std::chrono::seconds{500}));
    store->setString("UniversalTime", "yesterday");
    store->setString("LatestUniversalTime", std::to_string(kJune - 200));
    LoadGame();
    EXPECT_EQ(game->OfflineSeconds(), 200.0);
    EXPECT_TRUE(logged.contains(Log::Level::Warning, "\"UniversalTime\" \"yesterday\" is not a universal time"));
}

// The universal marks are believed only where a real clock could have made them: not before the
// game existed, and the latest time seen not more than a day ahead of the clock at the start (a
// clock set a month ahead and put right would stop every payment for a month).
TEST_F(SavedGameTest, OnlyTheUniversalTimesARealClockMakesAreBelieved) {
    constexpr std::int64_t kDay = 24 * 60 * 60;
    // A mark 30 days ahead is dropped, so the 7200 seconds since "UniversalTime" count and closing
    // sets the mark back to the clock. Exactly one day ahead is still believed: nothing is paid
    // and the mark stays. When the time of the save is a month ahead too, nothing is paid and the
    // mark stays as well.
    const struct {
        const char* name;
        std::string universalTime, latestUniversalTime, time;
        double secondsAway;
        std::int64_t markAfter;  // the latest time seen once the game has closed again
    } cases[] = {
        {"AMonthAheadIsNotBelieved", std::to_string(kJune - 7200), std::to_string(kJune + 30 * kDay), "", 7200.0,
         kJune},
        {"ADayAheadIsBelieved", std::to_string(kJune - 7200), std::to_string(kJune + kDay), "", 0.0, kJune + kDay},
        {"BothAheadPayNothing", std::to_string(kJune + 30 * kDay), std::to_string(kJune + 30 * kDay), "", 0.0,
         kJune + 30 * kDay},
        {"Before2020IsNotBelieved", "0", "1000", "", 0.0, kJune},
        {"Before2020FallsBackOnTheLocalTime", "0", "0",
         engine::DateTimeText::format(engine::Clock::TimePoint{std::chrono::seconds{kJune - 300}}), 300.0, kJune},
    };
    test::ScopedEnvironmentVariable zone("TZ", "UTC0");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one store, so it is emptied first; otherwise the keys saved by the case
        // before would still be read.
        store->replaceAll({});
        clock.set(engine::Clock::TimePoint{std::chrono::seconds{kJune}});
        store->setInt("Save", 2);
        store->setString("UniversalTime", c.universalTime);
        store->setString("LatestUniversalTime", c.latestUniversalTime);
        // An empty text means the key is missing altogether, not that an empty time is stored.
        if (!c.time.empty()) store->setString("Time", c.time);
        LoadGame();
        EXPECT_EQ(game->OfflineSeconds(), c.secondsAway);
        CloseGame();
        EXPECT_EQ(store->getString("LatestUniversalTime"), std::to_string(c.markAfter));
    }
}

// The game state never builds from, nor saves over, a store that holds what no game reaches;
// the program sets such a file aside before the scene starts (DamagedSaveTest).
TEST_F(SavedGameTest, ASaveBeyondAnyGameIsNeitherLoadedNorSavedOver) {
    store->setInt("Save", 2);
    store->setInt("Money", 500);
    store->setInt("LanesQuantity", IntMax);
    store->setInt("Lane0Level", IntMax);
    // A copy of the whole store, to show after closing that no key was changed, added or removed.
    const std::vector<engine::StoreEntry> before = store->entries();
    LoadGame();
    // The 500 is a valid amount by itself, yet it is not loaded: one impossible value refuses the
    // save as a whole, so no half-loaded game can come about.
    EXPECT_EQ(game::GameManager::Money(*scene), 0.0);
    EXPECT_TRUE(logged.contains(Log::Level::Error, "\"LanesQuantity\" must be from 1 to 300, not 2147483647"));
    CloseGame();
    EXPECT_EQ(store->entries(), before);
}

TEST_F(SavedGameTest, ASaveWithoutATimeLoadsAndPaysNothingForTheTimeAway) {
    store->setInt("Save", 2);
    store->setInt("Money", 80);
    LoadGame();
    EXPECT_EQ(game::GameManager::Money(*scene), 80.0f);
    // A missing time is no reason to refuse a save; the money is loaded and only the payment for
    // the time away is left out, with a warning.
    EXPECT_TRUE(logged.contains(Log::Level::Warning, "no money is paid for the time away"));
}

// --- a failed save ------------------------------------------------------------------------------

// The real store, failing like a full disk when the save reaches `failingKey`.
class FailingStore final : public engine::KeyValueStore {
public:
    // Keeps only a reference to the real store, which must therefore outlive this object; the
    // key's text is its own copy.
    FailingStore(engine::KeyValueStore& store, std::string failingKey)
        : store_(store), failingKey_(std::move(failingKey)) {}
    // Public so that a test can end the failure in the middle of a run and see the next save
    // succeed.
    bool failing = true;

    void setInt(const std::string& key, std::int32_t value) override {
        // Checked before the value is passed on, so the failing key itself never reaches the real
        // store, while the keys written before it do.
        failIfDue(key);
        store_.setInt(key, value);
    }
    void setString(const std::string& key, const std::string& value) override {
        failIfDue(key);
        store_.setString(key, value);
    }
    std::int32_t getInt(const std::string& key, std::int32_t defaultValue) const override {
        return store_.getInt(key, defaultValue);
    }
    std::string getString(const std::string& key, const std::string& defaultValue) const override {
        return store_.getString(key, defaultValue);
    }
    bool hasKey(const std::string& key) const override { return store_.hasKey(key); }
    // Transactions run on the real store. That is what lets a rollback after the failure take back
    // the keys already written.
    void beginTransaction() override { store_.beginTransaction(); }
    void commit() override { store_.commit(); }
    void rollback() override { store_.rollback(); }
    bool inTransaction() const override { return store_.inTransaction(); }
    std::vector<engine::StoreEntry> entries() const override { return store_.entries(); }
    void replaceAll(const std::vector<engine::StoreEntry>& entries) override { store_.replaceAll(entries); }

private:
    void failIfDue(const std::string& key) const {
        if (failing && key == failingKey_) throw engine::StoreError("database or disk is full");
    }
    engine::KeyValueStore& store_;
    std::string failingKey_;
};

TEST_F(SavedGameTest, AFailedSaveIsLoggedAndKeepsThePreviousSave) {
    LoadGame();
    game::GameManager::Instance(*scene)->ChangeMoneyAmount(100.0f);
    CloseGame();
    // Taken after the first game has closed with $ 100, this is the state the failed save has to
    // leave behind.
    const std::vector<engine::StoreEntry> previous = store->entries();

    FailingStore failing(*store, "Time");  // Money and more are written before it
    // The next start gives the game this store in place of the real one; `store` stays usable for
    // looking at what arrived.
    gameStore = &failing;
    LoadGame();
    game::GameManager::Instance(*scene)->ChangeMoneyAmount(50.0f);
    // Being paused makes the game save. The save breaks off at "Time", and the error must be
    // caught and logged rather than end the game.
    scene->notifyApplicationPause(true);

    EXPECT_TRUE(logged.contains(Log::Level::Error, "The game could not be saved"));
    EXPECT_TRUE(logged.contains(Log::Level::Error, "database or disk is full"));
    // A transaction left open would take in the next save as well, so the failed one must have
    // been rolled back.
    EXPECT_FALSE(store->inTransaction());
    EXPECT_EQ(store->entries(), previous) << "the store keeps its whole previous save";
    // A second connection to the same file sees only what was committed, so this shows the $ 100
    // to be on the disk and not just in the open store.
    engine::SqliteStore reopened(savePath());
    EXPECT_EQ(reopened.getInt("Money"), 100);

    PlayFrames(3);
    EXPECT_EQ(game::GameManager::Money(*scene), 150.0f) << "the game goes on";
    failing.failing = false;
    // With the failure over, the same trigger saves again: the $ 50 earned before the failed save
    // were kept in the running game and now reach the store with the rest.
    scene->notifyApplicationPause(true);
    EXPECT_EQ(store->getInt("Money"), 150);
    CloseGame();  // its last save goes through `failing`, which goes with this test
}

}  // namespace
