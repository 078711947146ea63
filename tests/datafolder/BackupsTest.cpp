// The backups' folder as the game keeps it: names, rotation, what a copy reads as, and the
// hourly schedule, on real SQLite copies in a temporary data folder.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>

#include "datafolder/BackupSchedule.hpp"
#include "datafolder/Backups.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/LogRecorder.hpp"
#include "platform/base/ManualClock.hpp"
#include "platform/store/SqliteStore.hpp"
#include "support/CaseName.hpp"
#include "support/Evening.hpp"
#include "support/TempDir.hpp"

using engine::SqliteStore;
using engine::StoreEntry;
using game::Backups;
using test::kEvening;
using namespace std::chrono;
namespace fs = std::filesystem;

namespace {

std::int64_t secondsOf(system_clock::time_point instant) {
    return duration_cast<seconds>(instant.time_since_epoch()).count();
}

// ---- which copies stay: a table of copy times (newest first) and what remains -----------------

struct RotationCase {
    std::string name;
    std::vector<system_clock::time_point> copies;  // as listed: newest first, those ahead of the clock last
    std::vector<bool> kept;
    std::optional<system_clock::time_point> now = std::nullopt;  // none: the newest copy's time
};

void PrintTo(const RotationCase& c, std::ostream* out) { *out << c.name; }

std::vector<system_clock::time_point> hourly(system_clock::time_point newest, int count) {
    std::vector<system_clock::time_point> times;
    for (int i = 0; i < count; ++i) times.push_back(newest - hours{i});
    return times;
}

std::vector<bool> firstKept(std::size_t kept, std::size_t count) {
    std::vector<bool> result(count, false);
    for (std::size_t i = 0; i < kept && i < count; ++i) result[i] = true;
    return result;
}

// Eight copies in the evening's last eight hours, then two a day (20:00 and 08:00) on each of
// the nine days before it: the eight, and the 20:00 copy of the six days before the evening.
RotationCase hourlyThenDaily() {
    RotationCase c{"EightHourlyThenTheNewestOfSixEarlierDays", hourly(kEvening, 8), firstKept(8, 8)};
    for (int day = 1; day <= 9; ++day) {
        c.copies.push_back(kEvening - days{day} - hours{3});
        c.copies.push_back(kEvening - days{day} - hours{15});
        c.kept.push_back(day <= 6);
        c.kept.push_back(false);
    }
    return c;
}

RotationCase midnight() {
    // 00:30 and 23:30 of the day before are on two days of universal time: both daily ones.
    const auto newest = sys_days{year{2026} / 12 / 25} + minutes{30};
    RotationCase c{"MidnightStartsANewDay", hourly(newest, 8), firstKept(8, 8)};
    c.copies.push_back(newest - hours{24});  // 00:30 of the 24th: the 24th's newest is 23:30, already kept
    c.kept.push_back(false);
    c.copies.push_back(newest - hours{25});  // 23:30 of the 23rd: that day's newest
    c.kept.push_back(true);
    return c;
}

class BackupRotationTest : public testing::TestWithParam<RotationCase> {};

// A month ahead: ten copies of a clock that ran ahead, then nine made with the right clock.
RotationCase aheadOfTheClock() {
    RotationCase c{"CopiesAheadOfTheClockAreKeptApartAndNotCounted", hourly(kEvening, 9), firstKept(8, 9), kEvening};
    for (const auto instant : hourly(kEvening + days{30}, 10)) {
        c.copies.push_back(instant);
        c.kept.push_back(true);
    }
    return c;
}

RotationCase withinTheAllowance() {
    // A clock set right by four minutes: its copy is the newest of the eight.
    RotationCase c{"ACopyAFewMinutesAheadCountsAsMadeWithTheRightClock", {kEvening + minutes{4}}, {true}, kEvening};
    for (const auto instant : hourly(kEvening, 8)) c.copies.push_back(instant);
    for (bool kept : firstKept(7, 8)) c.kept.push_back(kept);
    return c;
}

TEST_P(BackupRotationTest, KeepsTheEightNewestAndTheNewestOfEachOfTheSevenLatestDays) {
    std::vector<std::int64_t> times;
    for (const auto instant : GetParam().copies) times.push_back(secondsOf(instant));
    const auto now = GetParam().now.value_or(GetParam().copies.empty() ? kEvening : GetParam().copies.front());
    EXPECT_EQ(Backups::Kept(times, secondsOf(now)), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Backups, BackupRotationTest,
    testing::Values(RotationCase{"None", {}, {}},
                    RotationCase{"FewerThanEightAllStay", hourly(kEvening, 5), firstKept(5, 5)},
                    RotationCase{"TwelveOfOneDayKeepTheEightNewest", hourly(kEvening, 12), firstKept(8, 12)},
                    // One copy a day for ten days: the eight newest; the seven latest days are among them.
                    RotationCase{"OneADayForTenDays",
                                 {kEvening, kEvening - days{1}, kEvening - days{2}, kEvening - days{3},
                                  kEvening - days{4}, kEvening - days{5}, kEvening - days{6}, kEvening - days{7},
                                  kEvening - days{8}, kEvening - days{9}},
                                 firstKept(8, 10)},
                    // A player who comes back once a month keeps the days that have copies, however old.
                    RotationCase{"DaysWithoutCopiesDoNotCount",
                                 {kEvening, kEvening - days{30}, kEvening - days{60}, kEvening - days{90}},
                                 firstKept(4, 4)},
                    hourlyThenDaily(), midnight(), aheadOfTheClock(), withinTheAllowance()),
    test::CaseName{});

// Ten days of a copy every hour, rotated after each as the game does, played on the rule alone:
// the folder never holds more than the hourly and daily ones, the copy just made always stays,
// and it settles on the evening's eight and the last copy of each of the six days before.
TEST(BackupRotation, TenDaysOfHourlyCopiesSettleOnTheHourlyAndTheDailyOnes) {
    std::vector<std::int64_t> folder;  // newest first, as listed
    for (int hoursBefore = 239; hoursBefore >= 0; --hoursBefore) {
        const std::int64_t made = secondsOf(kEvening - hours{hoursBefore});
        folder.insert(folder.begin(), made);
        const std::vector<bool> kept = Backups::Kept(folder, made);
        ASSERT_TRUE(kept.front()) << hoursBefore << " hours before the evening";
        std::vector<std::int64_t> left;
        for (std::size_t i = 0; i < folder.size(); ++i)
            if (kept[i]) left.push_back(folder[i]);
        folder = std::move(left);
        ASSERT_LE(folder.size(), Backups::HourlyKept + Backups::DailyKept)
            << hoursBefore << " hours before the evening";
    }
    std::vector<std::int64_t> expected;
    for (const auto instant : hourly(kEvening, 8)) expected.push_back(secondsOf(instant));
    for (int day = 1; day <= 6; ++day) expected.push_back(secondsOf(kEvening - days{day}));
    EXPECT_EQ(folder, expected);
}

// ---- the folder on disk ------------------------------------------------------------------------

class BackupsTest : public testing::Test {
protected:
    BackupsTest() {
        store.replaceAll({StoreEntry::ofInt("Save", 2), StoreEntry::ofInt("Money", 1500), StoreEntry::ofInt("Level", 4),
                          StoreEntry::ofInt("LanesQuantity", 3)});
    }

    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const Backups::Copy& copy : backups.list()) result.push_back(copy.path.filename().string());
        return result;
    }

    test::TempDir dir;
    SqliteStore store{dir / "savegame.db"};
    Backups backups{dir.path()};
};

TEST_F(BackupsTest, CopiesAreNamedByUniversalTimeAndNeverWrittenOver) {
    backups.make(store, Backups::Reason::Hourly, kEvening);
    backups.make(store, Backups::Reason::BeforeImport, kEvening + milliseconds{300});
    backups.make(store, Backups::Reason::BeforeRestore, kEvening + milliseconds{600});
    backups.make(store, Backups::Reason::Hourly, kEvening + seconds{1});
    EXPECT_EQ(names(), (std::vector<std::string>{
                           "savegame-20261224-230001Z-00-hourly.db", "savegame-20261224-230000Z-02-restore.db",
                           "savegame-20261224-230000Z-01-import.db", "savegame-20261224-230000Z-00-hourly.db"}));
    const auto inspected = backups.inspect();
    ASSERT_EQ(inspected.size(), 4u);
    EXPECT_EQ(game::SavedGameSummary::Text(*inspected[0].summary), "$ 1.5K, level 4, 3 floors");
    EXPECT_EQ(Backups::TimeText(inspected[1].copy.universalTime), "2026-12-24 23:00:00 UTC");
}

TEST_F(BackupsTest, RotationLeavesTheHourlyAndDailyCopiesAndNothingThatIsNotTheGames) {
    fs::create_directories(backups.folder());
    for (const char* stranger : {"notes.txt", "savegame-20261324-000000Z-00-hourly.db", "savegame.db.partial-77"})
        std::ofstream(backups.folder() / stranger) << "not a copy of the game's";
    // Two copies a day (08:00 and 20:00) in the week before the evening, then one an hour in its
    // last eight hours, made in that order and rotated after each as the game does; every third
    // is an import's, which counts like the others.
    struct Made {
        system_clock::time_point when;
        Backups::Reason reason;
        std::string name;
    };
    std::vector<Made> made;
    const auto copyAt = [&made](int dayOfDecember, int hour) {
        const bool import = made.size() % 3 == 0;
        made.push_back({sys_days{year{2026} / 12 / dayOfDecember} + hours{hour},
                        import ? Backups::Reason::BeforeImport : Backups::Reason::Hourly,
                        fmt::format("savegame-202612{:02}-{:02}0000Z-00-{}.db", dayOfDecember, hour,
                                    import ? "import" : "hourly")});
    };
    for (int day = 17; day <= 23; ++day) {
        copyAt(day, 8);
        copyAt(day, 20);
    }
    for (int hour = 16; hour <= 23; ++hour) copyAt(24, hour);
    for (const Made& copy : made) {
        backups.make(store, copy.reason, copy.when);
        backups.rotate();
    }
    const auto nameOf = [&](int dayOfDecember, int hour) {
        const auto when = sys_days{year{2026} / 12 / dayOfDecember} + hours{hour};
        return std::find_if(made.begin(), made.end(), [&](const Made& copy) { return copy.when == when; })->name;
    };
    // The evening's eight, then the 20:00 copy of each of the six days before it.
    std::vector<std::string> expected;
    for (int hour = 23; hour >= 16; --hour) expected.push_back(nameOf(24, hour));
    for (int day = 23; day >= 18; --day) expected.push_back(nameOf(day, 20));
    EXPECT_EQ(names(), expected);
    for (const char* stranger : {"notes.txt", "savegame-20261324-000000Z-00-hourly.db", "savegame.db.partial-77"})
        EXPECT_TRUE(fs::exists(backups.folder() / stranger)) << stranger;
}

TEST_F(BackupsTest, ADamagedCopyOrOneOfANewerFormatIsListedButNotOfferedAsWhole) {
    backups.make(store, Backups::Reason::Hourly, kEvening);
    store.setInt("Save", 3);
    backups.make(store, Backups::Reason::Hourly, kEvening + hours{1});
    std::ofstream(backups.folder() / "savegame-20261225-010000Z-00-hourly.db") << "garbage";

    const auto inspected = backups.inspect();
    ASSERT_EQ(inspected.size(), 3u);
    EXPECT_FALSE(inspected[0].summary);
    EXPECT_EQ(inspected[1].summary->version, 3);
    EXPECT_FALSE(Backups::Readable(inspected[1]));
    const auto whole = backups.newestWhole();
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->copy.path.filename(), "savegame-20261224-230000Z-00-hourly.db");
}

TEST_F(BackupsTest, ABackupsFolderThatIsAFileIsANamedError) {
    std::ofstream(backups.folder()) << "in the way";
    for (const auto& action : std::vector<std::function<void()>>{
             [&] { backups.list(); }, [&] { backups.make(store, Backups::Reason::Hourly, kEvening); }}) {
        try {
            action();
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(backups.folder().string()), std::string::npos) << error.what();
        }
    }
}

TEST_F(BackupsTest, ACopyKilledHalfwayIsNeverListed) {
    std::vector<StoreEntry> large{StoreEntry::ofInt("Save", 2), StoreEntry::ofInt("LanesQuantity", 1000)};
    for (int i = 0; i < 1000; ++i) large.push_back(StoreEntry::ofInt("Lane" + std::to_string(i) + "Level", i));
    store.replaceAll(large);
    for (int round = 0; round < 3; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t copier = ::fork();
        ASSERT_GE(copier, 0);
        if (copier == 0) {
            ::close(ready[0]);
            try {
                const SqliteStore own(dir / "savegame.db", SqliteStore::ReadOnly{});
                for (int i = 0;; ++i) {
                    backups.make(own, Backups::Reason::Hourly, kEvening + hours{round * 1000 + i});
                    backups.rotate();
                    if (i == 0) (void)!::write(ready[1], "x", 1);
                }
            } catch (...) {
            }
            ::_exit(2);
        }
        ::close(ready[1]);
        char signal = 0;
        ASSERT_EQ(::read(ready[0], &signal, 1), 1) << "the copier made no copy";
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(3000 + round * 5000));
        ::kill(copier, SIGKILL);
        int status = 0;
        ::waitpid(copier, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the copier stopped on its own";

        for (const Backups::Inspected& copy : backups.inspect()) {
            ASSERT_TRUE(copy.summary) << copy.copy.path << " is listed and damaged";
            EXPECT_EQ(copy.summary->floors, 1000);
        }
    }
}

// ---- once an hour of play ----------------------------------------------------------------------

class BackupScheduleTest : public BackupsTest {
protected:
    engine::ManualClock clock{kEvening};
    game::BackupSchedule schedule{dir.path(), store, clock};
};

TEST_F(BackupScheduleTest, CountsPlayedTimeNotTheWallClock) {
    schedule.played(3599.0);
    clock.advance(hours{5});  // the wall clock alone makes no copy
    EXPECT_TRUE(names().empty());
    schedule.played(1.0);
    EXPECT_EQ(names().size(), 1u);
    for (int minute = 0; minute < 180; ++minute) {
        clock.advance(minutes{1});
        schedule.played(60.0);
    }
    EXPECT_EQ(names().size(), 4u);  // three hours left open: three more
}

TEST_F(BackupScheduleTest, AStartCopiesAtOnceOnlyWhenTheNewestCopyIsAnHourOld) {
    schedule.start();  // none yet
    EXPECT_EQ(names().size(), 1u);
    clock.advance(minutes{59});
    game::BackupSchedule(dir.path(), store, clock).start();
    EXPECT_EQ(names().size(), 1u);
    clock.advance(minutes{1});
    game::BackupSchedule(dir.path(), store, clock).start();
    EXPECT_EQ(names().size(), 2u);
}

TEST_F(BackupScheduleTest, AnEmptySaveIsNotCopiedAndAFailedCopyIsLoggedAndPlayGoesOn) {
    store.replaceAll({});
    schedule.start();
    EXPECT_FALSE(fs::exists(backups.folder()));

    store.setInt("Save", 2);
    std::ofstream(backups.folder()) << "in the way";
    engine::LogRecorder logged;
    EXPECT_NO_THROW(schedule.start());
    EXPECT_NO_THROW(schedule.played(3600.0));
    EXPECT_TRUE(logged.contains(engine::Log::Level::Warning, backups.folder().string()));
}

TEST_F(BackupScheduleTest, AClockThatRanAheadTakesNoCopyOfTheRightClockAway) {
    // Eight days played with the clock a month ahead, two copies a day, rotated as the game does.
    clock.set(kEvening + days{30});
    const Backups ahead{dir.path(), clock};
    for (int copy = 0; copy < 16; ++copy) {
        ahead.rotate(ahead.make(store, Backups::Reason::Hourly, clock.now()));
        clock.advance(hours{12});
    }
    const std::size_t madeAhead = ahead.list().size();

    // Back on the right clock: the start copy, two hours of play, an import.
    clock.set(kEvening);
    const Backups right{dir.path(), clock};
    schedule.start();
    for (int hour = 0; hour < 2; ++hour) {
        clock.advance(hours{1});
        schedule.played(3600.0);
    }
    clock.advance(minutes{5});
    const Backups::Copy imported = right.make(store, Backups::Reason::BeforeImport, clock.now());
    right.rotate(imported);

    const std::vector<Backups::Copy> copies = right.list();
    ASSERT_EQ(copies.size(), madeAhead + 4);
    EXPECT_EQ(copies[0].path, imported.path);
    for (std::size_t i = 0; i < copies.size(); ++i) EXPECT_EQ(copies[i].aheadOfClock, i >= 4) << copies[i].path;
}

TEST_F(BackupScheduleTest, AStartRemovesWhatCopiesCutShortLeftWhenTheirProcessIsGone) {
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string copy = "savegame-20261224-220000Z-00-hourly.db";
    std::vector<std::string> stale, kept{"savegame.db.partial-" + std::to_string(gone), "notes.db.partial-1"};
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        stale.push_back(copy + ".partial-" + std::to_string(gone) + suffix);
        kept.push_back(copy + ".partial-" + std::to_string(::getppid()) + suffix);  // a copier that still runs
    }
    fs::create_directories(backups.folder());
    for (const auto& names : {stale, kept})
        for (const std::string& name : names) std::ofstream(backups.folder() / name) << "part of a copy";

    schedule.start();
    for (const std::string& name : stale) EXPECT_FALSE(fs::exists(backups.folder() / name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(backups.folder() / name)) << name;
}

// ---- damage: what the saved game or a copy of it may suffer on disk ---------------------------

struct Damage {
    const char* name;
    void (*apply)(const fs::path& file);
};

void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }

void overwrite(const fs::path& file, std::uintmax_t offset, const std::string& bytes) {
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekp(static_cast<std::streamoff>(offset));
    stream << bytes;
}

class DamageTest : public testing::TestWithParam<Damage> {
protected:
    // A saved game of many pages, closed and opened again: its pages are all in the file, none in a log.
    DamageTest() {
        {
            SqliteStore writer(saveFile);
            writer.replaceAll({StoreEntry::ofInt("Save", 2), StoreEntry::ofInt("Level", 4),
                               StoreEntry::ofInt("LanesQuantity", 3),
                               StoreEntry::ofString("Notes", std::string(40000, 'n'))});
        }
        store.emplace(saveFile);
    }

    test::TempDir dir;
    fs::path data = dir / "data";
    fs::path saveFile = data / "savegame.db";
    std::optional<SqliteStore> store;
    engine::ManualClock clock{kEvening};
    Backups backups{data, clock};
};

TEST_P(DamageTest, ASaveDamagedWhileTheGameRunsIsNotCopiedAndItsNextSaveGoesToANewFile) {
    game::BackupSchedule schedule(data, *store, clock);
    GetParam().apply(saveFile);
    engine::LogRecorder logged;
    schedule.played(3600.0);
    EXPECT_TRUE(backups.list().empty());
    EXPECT_TRUE(logged.contains(engine::Log::Level::Warning, "is damaged"));

    store->setInt("Level", 5);
    ASSERT_TRUE(store->setAsidePath());
    EXPECT_TRUE(fs::exists(*store->setAsidePath()));
    EXPECT_EQ(SqliteStore(saveFile, SqliteStore::ReadOnly{}).getInt("Level"), 5);
}

TEST_P(DamageTest, ADamagedCopyIsListedAsSuchAndNeverOffered) {
    const Backups::Copy whole = backups.make(*store, Backups::Reason::Hourly, kEvening);
    const Backups::Copy later = backups.make(*store, Backups::Reason::Hourly, kEvening + hours{1});
    clock.advance(hours{1});
    GetParam().apply(later.path);
    const auto inspected = backups.inspect();
    ASSERT_EQ(inspected.size(), 2u);
    EXPECT_FALSE(inspected[0].summary);
    EXPECT_NE(inspected[0].damage, "");
    EXPECT_EQ(backups.newestWhole()->copy.path, whole.path);
}

INSTANTIATE_TEST_SUITE_P(
    Backups, DamageTest,
    testing::Values(Damage{"PagesOfItsDataOverwritten",
                           [](const fs::path& f) { overwrite(f, 4 * 4096, std::string(3 * 4096, '\xee')); }},
                    Damage{"ZerosOverTheTablesRoot",
                           [](const fs::path& f) { overwrite(f, 4096, std::string(4096, '\0')); }},
                    Damage{"CutShort", [](const fs::path& f) { fs::resize_file(f, 3 * 4096); }},
                    Damage{"ItsHeaderOverwritten", [](const fs::path& f) { overwrite(f, 0, std::string(100, 'x')); }}),
    test::CaseName{});

}  // namespace
