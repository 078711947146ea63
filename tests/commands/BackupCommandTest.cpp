// `deadrise save backups`, `save restore N` and the copy an import keeps, as a player or support
// meets them, and the copies a game makes as it runs: the real executable on real saved games in
// a temporary data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "datafolder/Backups.hpp"
#include "platform/store/SqliteStore.hpp"
#include "support/Evening.hpp"
#include "support/RunDeadrise.hpp"
#include "support/TempDir.hpp"

using engine::SqliteStore;
using engine::StoreEntry;
using game::Backups;
using test::kEvening;
using test::runDeadrise;
using namespace std::chrono;
namespace fs = std::filesystem;

namespace {

// The entries stand in key order ("LanesQuantity", "Level", "Money", "Save"), because the tests
// compare this vector with what entries() returns, and == on vectors minds the order. Format 2 is
// one this build reads; a test passes 3 to stand for a save from a newer build.
std::vector<StoreEntry> savedGame(int money, int level, int floors, int version = 2) {
    return {StoreEntry::ofInt("LanesQuantity", floors), StoreEntry::ofInt("Level", level),
            StoreEntry::ofInt("Money", money), StoreEntry::ofInt("Save", version)};
}

// The executable runs as a process of its own with `data` as its folder, while `backups` and
// saved() look at the same files from inside the test. Whatever a test arranges must therefore be
// on disk before it calls save().
class BackupCommandTest : public testing::Test {
protected:
    // A copy holding `entries`, made at `when`.
    fs::path copyOf(const std::vector<StoreEntry>& entries, system_clock::time_point when,
                    Backups::Reason reason = Backups::Reason::Hourly) {
        // The scratch store lies beside the data folder, not in it, so making a copy leaves the
        // player's saved game alone. Calls within one test share the file; replaceAll drops what
        // the call before left.
        SqliteStore scratch(dir / "scratch.db");
        scratch.replaceAll(entries);
        return backups.make(scratch, reason, when).path;
    }

    // Comparing these names from before and after a command shows a copy added, removed or
    // renamed, but not one whose contents changed.
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const Backups::Copy& copy : backups.list()) result.push_back(copy.path.filename().string());
        return result;
    }

    std::vector<StoreEntry> saved() const { return SqliteStore(saveFile, SqliteStore::ReadOnly{}).entries(); }

    test::RunResult save(const std::vector<std::string>& command) {
        std::vector<std::string> arguments{"save"};
        arguments.insert(arguments.end(), command.begin(), command.end());
        arguments.insert(arguments.end(), {"--data-dir", data.string()});
        return runDeadrise(arguments);
    }

    // The order of these members matters: the paths and `backups` are built from members above
    // them, and members are initialised in the order they are declared.
    test::TempDir dir;
    fs::path data = dir / "data";
    fs::path saveFile = data / "savegame.db";
    Backups backups{data};
};

TEST_F(BackupCommandTest, ListsEachCopyNewestFirstWithWhatItHolds) {
    EXPECT_EQ(save({"backups"}).output, "no backups in " + backups.folder().string() + "\n");
    copyOf(savedGame(1500, 4, 3), kEvening);
    copyOf(savedGame(2'000'000, 12, 1, 3), kEvening + hours{1}, Backups::Reason::BeforeImport);
    copyOf(savedGame(7, 0, 1), kEvening + hours{2}, Backups::Reason::BeforeRestore);
    // This file goes around make(), so the list can take its time and reason only from its name:
    // 03:00 puts it first although its contents cannot be read. It has to follow the copyOf calls,
    // since an ofstream makes no folders.
    std::ofstream(backups.folder() / "savegame-20261225-030000Z-00-hourly.db") << "garbage";

    const auto run = save({"backups"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // kEvening is 23:00 on 24 December, so one hour later already falls on the 25th. Amounts are
    // shortened (1500 to $ 1.5K, 2'000'000 to $ 2.0M), and the copy of format 3 still shows what
    // it holds.
    EXPECT_EQ(run.output,
              "1  2026-12-25 03:00:00 UTC  hourly          damaged: cannot be read as a saved game\n"
              "2  2026-12-25 01:00:00 UTC  before restore  $ 7, level 0, 1 floor\n"
              "3  2026-12-25 00:00:00 UTC  before import   $ 2.0M, level 12, 1 floor (\"Save\" 3: written by a newer "
              "build, cannot be restored)\n"
              "4  2026-12-24 23:00:00 UTC  hourly          $ 1.5K, level 4, 3 floors\n");
}

TEST_F(BackupCommandTest, RestorePutsTheChosenCopyBackAndKeepsTheSavedGameItReplaces) {
    copyOf(savedGame(100, 1, 1), kEvening);
    copyOf(savedGame(200, 2, 2), kEvening + hours{1});
    SqliteStore(saveFile).replaceAll(savedGame(999, 9, 9));

    // Numbers count from the newest copy: the one with $ 200 was made an hour later and is 1, so 2
    // means the one with $ 100.
    const auto run = save({"restore", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(saved(), savedGame(100, 1, 1));
    const auto copies = backups.inspect();
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies[0].copy.reason, Backups::Reason::BeforeRestore);
    EXPECT_EQ(SqliteStore(copies[0].copy.path, SqliteStore::ReadOnly{}).entries(), savedGame(999, 9, 9));
    EXPECT_EQ(run.output, "restored backup 2 of 2026-12-24 23:00:00 UTC ($ 100, level 1, 1 floor) into " +
                              saveFile.string() + "; the saved game it replaced is kept as " +
                              copies[0].copy.path.string() + "\n");
}

TEST_F(BackupCommandTest, RestoringTheOldestOfEightKeepsItUntilItIsBack) {
    // The hours run backwards, so hour 0 becomes number 1 and hour 7 becomes number 8, the oldest,
    // holding $ 7.
    for (int hour = 0; hour < 8; ++hour) copyOf(savedGame(hour, 1, 1), kEvening - hours{hour});
    SqliteStore(saveFile).replaceAll(savedGame(999, 9, 9));
    // The copy kept first is a ninth: the rotation after it would take the eighth away.
    ASSERT_EQ(save({"restore", "8"}).exitCode, 0);
    EXPECT_EQ(saved(), savedGame(7, 1, 1));
    // Eight copies and the one kept before the restore make nine, so a count of eight shows that
    // the rotation still ran and dropped one.
    EXPECT_EQ(names().size(), 8u);
}

TEST_F(BackupCommandTest, RefusesWhatIsNotAWholeListedCopyOfAKnownFormatAndChangesNothing) {
    copyOf(savedGame(100, 1, 1), kEvening);
    copyOf(savedGame(200, 2, 2, 3), kEvening + hours{1});
    // With this file the list reads: 1 garbage (01:00), 2 format 3 (00:00), 3 the whole copy of $
    // 100 (23:00 the day before). The refusals below rely on these numbers.
    std::ofstream(backups.folder() / "savegame-20261225-010000Z-00-hourly.db") << "garbage";
    SqliteStore(saveFile).replaceAll(savedGame(999, 9, 9));
    const std::vector<std::string> before = names();

    // `says` is a part of the output to look for, not the whole of it. The numbers cover both
    // sides of 1 to 3, plain text, a value too large for a double (1e999), and 2^64 + 1, which
    // would come out as 1, a listed backup, if it wrapped around in 64 bits.
    const struct {
        std::string number, says;
    } refusals[] = {
        {"0", "there is no backup '0': 'deadrise save backups' lists backups 1 to 3"},
        {"-1", "there is no backup '-1'"},
        {"4", "there is no backup '4'"},
        {"99", "there is no backup '99'"},
        {"abc", "there is no backup 'abc'"},
        {"1e999", "there is no backup '1e999'"},
        {"18446744073709551617", "there is no backup '18446744073709551617'"},
        {"1", "backup 1 (" + (backups.folder() / "savegame-20261225-010000Z-00-hourly.db").string() + ") is damaged"},
        {"2", "backup 2 (" + (backups.folder() / "savegame-20261225-000000Z-00-hourly.db").string() +
                  ") was written by a newer build of the game (saved-game format 3; this build reads formats 0 to 2), "
                  "so this build cannot restore it: restore it with that newer build, or choose another backup"},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.number);
        const auto run = save({"restore", refusal.number});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.output.find(refusal.says), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("nothing was restored"), std::string::npos) << run.output;
        EXPECT_EQ(saved(), savedGame(999, 9, 9));
        EXPECT_EQ(names(), before);
    }
}

// A copy that SQLite reads well but that holds what no game reaches (99,999 floors set by hand)
// is listed as damaged and never put back: the game would take a minute and gigabytes to build it.
TEST_F(BackupCommandTest, ACopyBeyondAnyGameIsListedAsDamagedAndNotRestored) {
    std::vector<StoreEntry> tower = savedGame(5, 1, 99'999);
    // Each of the 99,999 floors gets its level, Lane0Level to Lane99998Level, so the copy agrees
    // with itself and only its number of floors is out of range.
    for (int i = 0; i < 99'999; ++i) tower.push_back(StoreEntry::ofInt("Lane" + std::to_string(i) + "Level", 1));
    std::sort(tower.begin(), tower.end(), [](const StoreEntry& a, const StoreEntry& b) { return a.key < b.key; });
    copyOf(tower, kEvening);
    SqliteStore(saveFile).replaceAll(savedGame(999, 9, 9));
    const std::vector<std::string> before = names();

    const auto listed = save({"backups"});
    EXPECT_EQ(listed.output,
              "1  2026-12-24 23:00:00 UTC  hourly          $ 5, level 1, 99999 floors (damaged: "
              "\"LanesQuantity\" must be from 1 to 300, not 99999, cannot be restored)\n");
    const auto run = save({"restore", "1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("holds what no game reaches: \"LanesQuantity\" must be from 1 to 300, not 99999; "
                              "nothing was restored"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(saved(), savedGame(999, 9, 9));
    EXPECT_EQ(names(), before);
    // SQLite opens this copy without trouble, yet it does not count as whole: the values in it are
    // judged too, not just the file.
    EXPECT_FALSE(backups.newestWhole().has_value()) << "nor offered in place of a damaged save";
}

TEST_F(BackupCommandTest, AnImportKeepsTheSavedGameItReplacesAndIsRefusedWhenItCannot) {
    SqliteStore(saveFile).replaceAll(savedGame(999, 9, 9));
    const fs::path file = dir / "save.json";
    std::ofstream(file) << R"({"Save": 2, "Money": 5})";

    const auto imported = save({"import", file.string()});
    ASSERT_EQ(imported.exitCode, 0) << imported.output;
    const auto copies = backups.list();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].reason, Backups::Reason::BeforeImport);
    EXPECT_EQ(SqliteStore(copies[0].path, SqliteStore::ReadOnly{}).entries(), savedGame(999, 9, 9));
    EXPECT_NE(imported.output.find("the saved game it replaced is kept as " + copies[0].path.string()),
              std::string::npos)
        << imported.output;

    // Without its copy an import could not be undone: a backups' folder that is a file refuses it.
    fs::remove_all(backups.folder());
    // The first import left a folder at this path. It must be removed first, since an ofstream
    // cannot open a folder for writing.
    std::ofstream(backups.folder()) << "in the way";
    std::ofstream(file) << R"({"Save": 2, "Money": 6})";
    const auto refused = save({"import", file.string()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.output.find(backups.folder().string()), std::string::npos) << refused.output;
    EXPECT_NE(refused.output.find("nothing was imported"), std::string::npos) << refused.output;
    // Money is still 5 from the first import, not 6 from the refused one. An import replaces the $
    // 999 game as a whole and adds no defaults for "Level" or "LanesQuantity".
    EXPECT_EQ(saved(), (std::vector<StoreEntry>{StoreEntry::ofInt("Money", 5), StoreEntry::ofInt("Save", 2)}));
}

// Copies made on nine days while the clock ran a month ahead, the newest of the 8 and of 7 days by
// their names: the listing keeps them apart, below the others,
// and an import's own copy survives its rotation, where the message says it is.
TEST_F(BackupCommandTest, CopiesFromAClockThatRanAheadAreListedApartAndTakeNoNewCopyAway) {
    const auto monthAhead = floor<seconds>(system_clock::now()) + days{30};
    // Day 8 gives the earliest of the nine, and even that lies 30 - 8 = 22 days ahead of the
    // system clock.
    for (int day = 0; day < 9; ++day) copyOf(savedGame(day, 1, 1), monthAhead - days{day});
    copyOf(savedGame(50, 2, 1), kEvening);
    SqliteStore(saveFile).replaceAll(savedGame(999, 9, 9));
    const fs::path file = dir / "save.json";
    std::ofstream(file) << R"({"Save": 2, "Money": 5})";

    const auto imported = save({"import", file.string()});
    ASSERT_EQ(imported.exitCode, 0) << imported.output;
    const std::string keptAs = "is kept as ";
    const std::size_t at = imported.output.find(keptAs);
    ASSERT_NE(at, std::string::npos) << imported.output;
    // The path is the last thing in the output: it runs from the end of "is kept as " to just
    // before the closing newline, which the final - 1 leaves out.
    EXPECT_TRUE(fs::exists(imported.output.substr(at + keptAs.size(), imported.output.size() - at - keptAs.size() - 1)))
        << imported.output;

    const auto listed = save({"backups"});
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = listed.output.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(listed.output.substr(start, end - start));
    // Nine copies from ahead, the one of kEvening and the import's own make 11, so the rotation
    // took none away.
    ASSERT_EQ(lines.size(), 11u) << listed.output;
    EXPECT_NE(lines[0].find("before import   $ 999, level 9, 9 floors"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("2026-12-24 23:00:00 UTC  hourly          $ 50, level 2, 1 floor"), std::string::npos)
        << lines[1];
    for (std::size_t i = 2; i < lines.size(); ++i)
        EXPECT_NE(lines[i].find("(dated ahead of the clock: made while it ran ahead, kept apart)"), std::string::npos)
            << lines[i];
}

TEST_F(BackupCommandTest, AGameCopiesItsSaveOnceAnHourOfPlayAndARestartSoonAfterAddsNone) {
    // The run passes 3600 seconds once and ends 100 seconds later, far short of a second hour, so
    // one copy is due.
    const auto played =
        runDeadrise({"--headless", "--seconds", "3700", "--fixed-dt", "1", "--data-dir", data.string()});
    ASSERT_EQ(played.exitCode, 0) << played.output;
    ASSERT_EQ(backups.list().size(), 1u);
    EXPECT_EQ(backups.list()[0].reason, Backups::Reason::Hourly);
    EXPECT_TRUE(backups.newestWhole());

    // A copy made at every start or exit would raise the count to 2 here.
    const auto again = runDeadrise({"--headless", "--seconds", "5", "--data-dir", data.string()});
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(backups.list().size(), 1u);
}

// The popup's RESTORE (at its place on the screen) puts the backup back and the game goes on from it.
TEST_F(BackupCommandTest, ADamagedSaveIsReplacedByTheNewestBackupWhenThePlayerChoosesIt) {
    copyOf(savedGame(100, 4, 3), kEvening);
    fs::create_directories(data);
    // A run of the letter x lacks the header of an SQLite file, so the save is there but cannot be
    // opened as a database.
    std::ofstream(saveFile) << std::string(5000, 'x');
    const fs::path script = dir / "restore.txt";
    // The tap comes at 1.2 in a run of 2 seconds, which leaves time for the popup to open before
    // it and for play after it.
    std::ofstream(script) << "1.2 tap 155 690\n";

    const auto run =
        runDeadrise({"--headless", "--seconds", "2", "--script", script.string(), "--data-dir", data.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const SqliteStore store(saveFile, SqliteStore::ReadOnly{});
    EXPECT_EQ(store.getInt("Level"), 4);
    EXPECT_EQ(store.getInt("LanesQuantity"), 3);
    // The game plays on after the restore and may earn something before it exits, so the $ 100 of
    // the backup is a lower bound.
    EXPECT_GE(store.getInt("Money"), 100);
}

TEST_F(BackupCommandTest, NewGameKeepsTheNewGame) {
    copyOf(savedGame(100, 4, 3), kEvening);
    fs::create_directories(data);
    std::ofstream(saveFile) << std::string(5000, 'x');
    const fs::path script = dir / "new-game.txt";
    std::ofstream(script) << "1.2 tap 385 690\n";

    const auto run =
        runDeadrise({"--headless", "--seconds", "2", "--script", script.string(), "--data-dir", data.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The backup holds level 4 and 3 floors, so level 0 and 1 floor can only come from a new game
    // saved over the damaged file.
    EXPECT_EQ(SqliteStore(saveFile, SqliteStore::ReadOnly{}).getInt("Level"), 0);
    EXPECT_EQ(SqliteStore(saveFile, SqliteStore::ReadOnly{}).getInt("LanesQuantity"), 1);
}

}  // namespace
