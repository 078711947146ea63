/*
 * Runs SqliteStore on real files in a temporary folder: typed values, transactions, setting
 * unreadable files aside, a writer killed in mid-work, and copies in both directions. The fixture
 * supplies the folder and a database path; each test opens the store itself and often closes and
 * reopens it, so that what it checks has come from the disk. StoreTransaction begins on
 * construction and undoes its writes if it is destroyed without a commit. Many failure checks go
 * through storeErrorOf, which turns a StoreError into its text so that the path can be searched
 * for in it.
 */
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>

#include "platform/base/Log.hpp"
#include "platform/base/LogRecorder.hpp"
#include "platform/base/ManualClock.hpp"
#include "platform/store/SqliteStore.hpp"
#include "platform/store/StoreError.hpp"
#include "platform/store/StoreTransaction.hpp"
#include "platform/system/DateTimeText.hpp"
#include "support/CaseName.hpp"
#include "support/FileContents.hpp"
#include "support/TempDir.hpp"

using engine::Log;
using engine::SqliteStore;
using engine::StoreEntry;
using engine::StoreError;
using engine::StoreTransaction;
using test::readAll;
using test::writeAll;
namespace fs = std::filesystem;

namespace {

// The message of the StoreError that `action` throws, or "" when it throws none.
template <class Action>
std::string storeErrorOf(Action action) {
    // Only StoreError is caught. Another exception type escapes to gtest and fails the test, so a
    // wrong kind of error cannot pass for the expected one.
    try {
        action();
    } catch (const StoreError& error) {
        return error.what();
    }
    return "";
}

class SqliteStoreTest : public ::testing::Test {
protected:
    // Must be declared before `path`, whose initialiser uses it. Stores made in a test body are
    // destroyed before the fixture, so they are closed by the time the folder goes.
    test::TempDir dir;
    fs::path path = dir / "save.db";
};

TEST_F(SqliteStoreTest, ValuesOfBothTypesAreKeptAcrossReopening) {
    // If keys were pasted into the SQL text, the quote would end the string literal and the rest
    // would run as a statement of its own.
    const std::string awkwardKey = "Lane'); DROP TABLE kv; --";
    {
        // The inner scope closes this store, so the second one below has to read the values back
        // from the file.
        SqliteStore store(path);
        store.setInt("Money", 12);
        store.setInt("Seed", -499);
        store.setString("Time", "07.03.2024 18:05:09");
        store.setInt(awkwardKey, 3);
        store.setString("Blank", "");
        store.setInt("Level", 1);
        store.setInt("Level", 2);  // overwrite
        store.setString("Changes", "text");
        store.setInt("Changes", 5);  // a new value may change the type
    }
    SqliteStore store(path);
    EXPECT_EQ(store.getInt("Money"), 12);
    EXPECT_EQ(store.getInt("Seed"), -499);
    EXPECT_EQ(store.getString("Time"), "07.03.2024 18:05:09");
    EXPECT_EQ(store.getInt(awkwardKey), 3) << "a key is data, never SQL";
    EXPECT_TRUE(store.hasKey("Blank"));
    EXPECT_EQ(store.getString("Blank", "unset"), "");
    EXPECT_EQ(store.getInt("Level"), 2);
    EXPECT_EQ(store.getInt("Changes"), 5);
    // The int replaced the text under the same key, so no string is left to find and the default
    // comes back.
    EXPECT_EQ(store.getString("Changes", "none"), "none");
}

TEST_F(SqliteStoreTest, MissingKeysAndValuesOfTheOtherTypeGiveTheDefault) {
    SqliteStore store(path);
    store.setInt("Number", 7);
    // Digits stored as text stay text: getInt below must return its default of -1, not a converted
    // 7.
    store.setString("Text", "7");

    EXPECT_FALSE(store.hasKey("Missing"));
    EXPECT_EQ(store.getInt("Missing"), 0);
    EXPECT_EQ(store.getInt("Missing", 1), 1);
    EXPECT_EQ(store.getString("Missing"), "");
    EXPECT_EQ(store.getString("Missing", "x"), "x");

    EXPECT_EQ(store.getInt("Text", -1), -1);
    EXPECT_EQ(store.getString("Number", "x"), "x");
    EXPECT_TRUE(store.hasKey("Number"));
    EXPECT_TRUE(store.hasKey("Text"));
}

TEST_F(SqliteStoreTest, AnUnfinishedTransactionLeavesNothing) {
    SqliteStore store(path);
    store.setInt("Money", 1);

    // Three ways to abandon a transaction follow: an explicit rollback, an exception, and a scope
    // that ends without a commit. Money must be 1 again after each.
    store.beginTransaction();
    store.setInt("Money", 2);
    store.setInt("Seed", 3);
    store.rollback();
    EXPECT_EQ(store.getInt("Money"), 1);
    EXPECT_FALSE(store.hasKey("Seed"));

    try {
        StoreTransaction save(store);
        store.setInt("Money", 4);
        throw std::runtime_error("the save was interrupted");
    } catch (const std::runtime_error&) {
    }
    // Stack unwinding destroyed `save` before the handler was entered, so the rollback is already
    // done here.
    EXPECT_FALSE(store.inTransaction());
    EXPECT_EQ(store.getInt("Money"), 1);

    {
        StoreTransaction save(store);
        store.setInt("Money", 5);
    }  // no commit
    EXPECT_EQ(store.getInt("Money"), 1);
}

TEST_F(SqliteStoreTest, ACommittedTransactionIsThereAfterReopening) {
    {
        SqliteStore store(path);
        // Declared after the store and so destroyed before it; in the other order the transaction
        // would end on a store that is already gone.
        StoreTransaction save(store);
        store.setInt("Save", 2);
        store.setString("Time", "01.01.2024 00:00:00");
        save.commit();
        // commit() ends the transaction at once, while `save` is still in scope, and its
        // destructor must then leave the committed values alone.
        EXPECT_FALSE(store.inTransaction());
    }
    SqliteStore store(path);
    EXPECT_EQ(store.getInt("Save"), 2);
    EXPECT_EQ(store.getString("Time"), "01.01.2024 00:00:00");
}

TEST_F(SqliteStoreTest, TransactionsDoNotNest) {
    SqliteStore store(path);
    EXPECT_THROW(store.commit(), std::logic_error);
    // Unlike commit, a rollback with nothing to undo is allowed, so cleanup code may call it
    // without asking first.
    EXPECT_NO_THROW(store.rollback());
    StoreTransaction save(store);
    EXPECT_THROW(store.beginTransaction(), std::logic_error);
    // replaceAll is refused while a transaction is open, even with an empty list, so it cannot
    // become part of a caller's larger transaction.
    EXPECT_THROW(store.replaceAll({}), std::logic_error);
    // The refused calls must leave the outer transaction open and usable.
    EXPECT_TRUE(store.inTransaction());
}

TEST_F(SqliteStoreTest, EntriesAreSortedByKeyWithTheirTypes) {
    SqliteStore store(path);
    store.setInt("Lane1Level", 4);
    store.setString("Time", "01.01.2024 00:00:00");
    store.setInt("Lane10Level", 2);
    store.setInt("EXP", 55);

    // Keys are ordered by their characters, not by the number inside them: Lane10Level comes
    // before Lane1Level because the character '0' sorts before 'L'.
    const std::vector<StoreEntry> expected{
        StoreEntry::ofInt("EXP", 55),
        StoreEntry::ofInt("Lane10Level", 2),
        StoreEntry::ofInt("Lane1Level", 4),
        StoreEntry::ofString("Time", "01.01.2024 00:00:00"),
    };
    EXPECT_EQ(store.entries(), expected);
    EXPECT_EQ(expected.back().type(), StoreEntry::Type::String);
    EXPECT_EQ(StoreEntry::typeFromName(StoreEntry::typeName(StoreEntry::Type::Int)), StoreEntry::Type::Int);
    // An unknown type name gives no value instead of falling back to one of the two types.
    EXPECT_EQ(StoreEntry::typeFromName("float"), std::nullopt);
}

TEST_F(SqliteStoreTest, ReplaceAllLeavesExactlyTheGivenEntries) {
    SqliteStore source(dir / "exported.db");
    source.setInt("Money", 100);
    source.setString("Time", "02.02.2022 02:02:02");
    source.setInt("Save", 2);

    SqliteStore store(path);
    store.setInt("Money", 1);
    // A key that the source does not have; it tells a true replacement from a merge, which would
    // keep it.
    store.setInt("Stale", 9);
    store.replaceAll(source.entries());

    EXPECT_EQ(store.entries(), source.entries());
    EXPECT_FALSE(store.hasKey("Stale"));
}

TEST_F(SqliteStoreTest, TheFileIsWriteAheadLoggedWithNormalSync) {
    SqliteStore store(path);
    EXPECT_EQ(store.journalMode(), "wal");
    // SQLite records WAL mode in the database file, but the synchronous level belongs to the
    // connection and must be set on each opening.
    EXPECT_EQ(store.synchronousLevel(), 1) << "1 is NORMAL";
}

TEST_F(SqliteStoreTest, ClosingFlushesTheLogIntoTheFileAndEndsTheStore) {
    SqliteStore store(path);
    store.setInt("Money", 3);
    store.beginTransaction();
    store.setInt("Money", 4);
    // Closing in the middle of a transaction drops the uncommitted 4, so the reopened store below
    // finds 3. The second close must do nothing.
    store.close();
    store.close();

    // SQLite removes the log when the last connection closes after moving its content into the
    // main file, so a leftover log would mean that the close was not complete.
    EXPECT_FALSE(fs::exists(fs::path(path.string() + "-wal")));
    EXPECT_NE(storeErrorOf([&] { store.getInt("Money"); }).find(path.string()), std::string::npos);
    EXPECT_THROW(store.setInt("Money", 5), StoreError);
    // The braces matter: with parentheses this would declare a new variable named `store` instead
    // of starting a transaction on the existing one.
    EXPECT_THROW(StoreTransaction{store}, StoreError);
    EXPECT_EQ(SqliteStore(path).getInt("Money"), 3) << "an unfinished transaction is not saved at close";
}

// One kind of unreadable file. `bytes` returns the content to plant, and may use `scratch` as a
// place to build a real database that it then damages.
struct UnreadableFile {
    const char* name;
    std::string (*bytes)(const fs::path& scratch);
};

void PrintTo(const UnreadableFile& c, std::ostream* out) { *out << c.name; }

// Has no SQLite header at all, so it is not a database from its first byte on; `scratch` is not
// needed.
std::string garbage(const fs::path&) { return std::string(5000, '\x5A') + "not a saved game"; }

std::string cutOffHeader(const fs::path& scratch) {
    { SqliteStore(scratch).setInt("Money", 1); }
    // An SQLite header takes 100 bytes, so 40 keep its beginning and lose the rest. The store
    // above was a temporary and is already closed, which puts its data in the main file before it
    // is read.
    return readAll(scratch).substr(0, 40);
}

std::string damagedTable(const fs::path& scratch) {
    {
        SqliteStore store(scratch);
        for (int i = 0; i < 50; ++i) store.setString("Key" + std::to_string(i), std::string(50, 'v'));
    }
    std::string bytes = readAll(scratch);
    const std::size_t pageSize = 4096;
    // Overwrites bytes 4096 to 8191, the second page. The header page before it stays intact, so
    // the damage shows only when the table is read. The file must have at least two pages, or the
    // fill would run past the end of the string.
    std::fill(bytes.begin() + pageSize, bytes.begin() + 2 * pageSize, '\xFF');  // the table's first page
    return bytes;
}

// A saved game of two pages (8192 bytes: the header page and the table's), cut to `length`
// bytes: inside the table's page the header still reads well and only a whole read finds it.
template <std::size_t length>
std::string cutInsideTheData(const fs::path& scratch) {
    {
        SqliteStore store(scratch);
        for (int i = 0; i < 20; ++i) store.setInt("Lane" + std::to_string(i) + "Level", i);
    }
    const std::string bytes = readAll(scratch);
    // Guards the layout that the cut lengths rely on: each lies between 4096 and 8192, inside the
    // second page. With another layout the cuts would no longer test what they are meant to.
    EXPECT_EQ(bytes.size(), 8192u);
    return bytes.substr(0, length);
}

// Adds the parameter through WithParamInterface because SqliteStoreTest already derives from Test;
// TestWithParam would bring in that base a second time.
class SqliteStoreUnreadableTest : public SqliteStoreTest, public ::testing::WithParamInterface<UnreadableFile> {};

TEST_P(SqliteStoreUnreadableTest, IsKeptUnderANewNameAndAFreshStoreStarts) {
    const std::string bytes = GetParam().bytes(dir / "scratch.db");
    writeAll(path, bytes);
    // SQLite pairs a log with its database by name alone, so a log left here would sit beside the
    // fresh file as if it belonged to it.
    writeAll(fs::path(path.string() + "-wal"), "stale log");  // must not leak into the new store
    // Must exist before the store, since the warnings are logged while the constructor runs.
    engine::LogRecorder logged;

    SqliteStore store(path);

    // An ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(store.setAsidePath().has_value());
    const fs::path aside = *store.setAsidePath();
    EXPECT_EQ(aside.parent_path(), path.parent_path());
    // rfind with position 0 can match only at the start, so a result of 0 means that the name has
    // this prefix.
    EXPECT_EQ(aside.filename().string().rfind("save.db.unreadable-", 0), 0u) << aside;

    EXPECT_EQ(readAll(aside), bytes) << "the old bytes are never lost";
    EXPECT_TRUE(logged.contains(Log::Level::Warning, path.string()));
    EXPECT_TRUE(logged.contains(Log::Level::Warning, aside.string()));

    EXPECT_TRUE(store.entries().empty());
    store.setInt("Save", 2);
    store.close();
    // Reopening under the original path shows that the fresh store took the usual place and is
    // itself readable.
    EXPECT_EQ(SqliteStore(path).getInt("Save"), 2);
}

// The cut length is a template argument, so each cutInsideTheData<n> is a plain function that fits
// the `bytes` pointer. The lengths run from one byte into the second page, 4097, to 92 bytes short
// of the full 8192.
INSTANTIATE_TEST_SUITE_P(Files, SqliteStoreUnreadableTest,
                         ::testing::Values(UnreadableFile{"Garbage", garbage},
                                           UnreadableFile{"CutOffHeader", cutOffHeader},
                                           UnreadableFile{"DamagedTable", damagedTable},
                                           UnreadableFile{"CutTo4097", cutInsideTheData<4097>},
                                           UnreadableFile{"CutTo4200", cutInsideTheData<4200>},
                                           UnreadableFile{"CutTo6000", cutInsideTheData<6000>},
                                           UnreadableFile{"CutTo7900", cutInsideTheData<7900>},
                                           UnreadableFile{"CutTo8100", cutInsideTheData<8100>}),
                         test::CaseName{});

TEST_F(SqliteStoreTest, ASetAsideNameThatIsTakenGetsANumber) {
    // A fixed clock makes the new name predictable: 07.03.2024 18:05:09 becomes 20240307-180509.
    engine::ManualClock clock(engine::DateTimeText::toTimePoint(*engine::DateTimeText::parse("07.03.2024 18:05:09")));
    const fs::path first = dir / "save.db.unreadable-20240307-180509";
    writeAll(first, "older");
    // With the plain name and -1 both taken, the search has to go on to -2; a single retry would
    // not be enough.
    writeAll(dir / "save.db.unreadable-20240307-180509-1", "older still");

    writeAll(path, garbage(path));
    SqliteStore store(path, clock);

    EXPECT_EQ(store.setAsidePath(), dir / "save.db.unreadable-20240307-180509-2");
    EXPECT_EQ(readAll(first), "older");
}

TEST_F(SqliteStoreTest, AFolderThatCannotBeMadeIsANamedError) {
    writeAll(dir / "afile", "a file where a folder should be");
    // No folder can be made below a regular file, not even by root, whom permission bits would not
    // stop. The test therefore works under any user.
    const fs::path folder = dir / "afile" / "sub";

    EXPECT_NE(storeErrorOf([&] { SqliteStore::ensureWritableFolder(folder); }).find(folder.string()),
              std::string::npos);
    EXPECT_NE(storeErrorOf([&] { SqliteStore store(folder / "save.db"); }).find(folder.string()), std::string::npos);
}

TEST_F(SqliteStoreTest, MissingFoldersAreMadeWithTheirParents) {
    const fs::path nested = dir / "a" / "b" / "save.db";
    SqliteStore(nested).setInt("Save", 2);
    EXPECT_EQ(SqliteStore(nested).getInt("Save"), 2);
}

// A folder in the file's place is not set aside as damaged bytes are: the constructor throws
// instead.
TEST_F(SqliteStoreTest, APathThatCannotBeOpenedIsANamedError) {
    fs::create_directory(path);  // a folder in place of the file
    EXPECT_NE(storeErrorOf([&] { SqliteStore store(path); }).find(path.string()), std::string::npos);
}

// A writer that is killed at any moment leaves the last committed save whole: every key of one
// snapshot carries the same counter.
TEST_F(SqliteStoreTest, AKilledWriterNeverLeavesATornSave) {
    constexpr int kKeys = 20;
    const auto key = [](int i) { return "Key" + std::to_string(i); };

    // The rounds share one database, so later ones open what a killed writer left behind. The
    // delay before the kill grows from 5 to 26 milliseconds, to hit different moments of the work.
    for (int round = 0; round < 4; ++round) {
        // The child writes one byte here after its first commit, so the parent does not kill it
        // before there is a save to check.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            ::close(ready[0]);
            try {
                SqliteStore store(path);
                // Has no end condition: the child leaves the loop only when it is killed or when
                // something throws. In the second case _exit(2) ends it without running the
                // cleanup of the test process it was forked from.
                for (std::int32_t counter = 1;; ++counter) {
                    StoreTransaction save(store);
                    for (int i = 0; i < kKeys; ++i) store.setInt(key(i), counter);
                    save.commit();
                    // Only the first commit is announced. The odd cast quiets the compiler's
                    // warning about an ignored result of write.
                    if (counter == 1) (void)!::write(ready[1], "x", 1);
                }
            } catch (...) {
            }
            ::_exit(2);
        }
        ::close(ready[1]);
        char signal = 0;
        // If the child dies before its first save, read returns 0 instead of blocking. That works
        // only because the parent has closed its own copy of the write end above.
        ASSERT_EQ(::read(ready[0], &signal, 1), 1) << "the writer did not save";
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(5000 + round * 7000));
        ::kill(writer, SIGKILL);
        int status = 0;
        ::waitpid(writer, &status, 0);
        // Fails if the child reached _exit(2), because then the kill did not interrupt a running
        // writer and the round would prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own";

        SqliteStore store(path);
        const std::int32_t counter = store.getInt(key(0));
        EXPECT_GE(counter, 1);
        // Every key must match the first. A torn save would show, for example, some keys at 12 and
        // the others still at 11.
        for (int i = 1; i < kKeys; ++i) ASSERT_EQ(store.getInt(key(i)), counter) << key(i);
    }
}

}  // namespace

// ---- copies ---------------------------------------------------------------------------------

namespace {

// A saved game of a thousand floors: the largest the game loads, a few pages.
std::vector<StoreEntry> thousandFloors() {
    std::vector<StoreEntry> entries{StoreEntry::ofInt("Save", 2), StoreEntry::ofInt("LanesQuantity", 1000),
                                    StoreEntry::ofString("MoneyExact", "3000000000")};
    // Levels repeat from 0 to 49. Together with the three entries above this makes 1003 entries.
    for (int i = 0; i < 1000; ++i) entries.push_back(StoreEntry::ofInt("Lane" + std::to_string(i) + "Level", i % 50));
    // Sorted by key, the order in which entries() returns them, so that the two lists can be
    // compared directly.
    std::sort(entries.begin(), entries.end(), [](const StoreEntry& a, const StoreEntry& b) { return a.key < b.key; });
    return entries;
}

std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path().filename());
    // A directory iterator promises no order, so the names are sorted before they are compared.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

TEST_F(SqliteStoreTest, ACopyIsAWholeFileOfItsOwnWithTheLastCommitAndNoLog) {
    SqliteStore store(path);
    store.replaceAll(thousandFloors());
    // A folder of their own for the copies, so that a listing shows exactly what copyTo made.
    fs::create_directory(dir / "copies");
    store.copyTo(dir / "copies" / "copy.db");
    // A transaction under way is not part of the copy... and cannot be copied from inside.
    store.beginTransaction();
    store.setInt("Save", 9);
    EXPECT_THROW(store.copyTo(dir / "copies" / "other.db"), std::logic_error);
    store.rollback();

    EXPECT_EQ(filesIn(dir / "copies"), std::vector<fs::path>{"copy.db"});  // no partial file, no log
    // Opened read-only, so that looking at the copy does not change it. Its journal mode is
    // "delete" where the live store has "wal".
    SqliteStore copy(dir / "copies" / "copy.db", SqliteStore::ReadOnly{});
    EXPECT_EQ(copy.entries(), thousandFloors());
    EXPECT_EQ(copy.journalMode(), "delete");
}

TEST_F(SqliteStoreTest, ACopyThatCannotBeWrittenIsANamedErrorAndLeavesNothing) {
    SqliteStore store(path);
    store.setInt("Save", 2);
    writeAll(dir / "backups", "a file where the folder should be");
    // One target lies in a folder that does not exist, the other below a regular file. copyTo does
    // not make missing folders, though opening a store does.
    for (const fs::path& target : {dir / "missing" / "copy.db", dir / "backups" / "copy.db"}) {
        SCOPED_TRACE(target.string());
        EXPECT_NE(storeErrorOf([&] { store.copyTo(target); }).find(target.string()), std::string::npos);
    }
    // The -shm and -wal files belong to the store, which is still open. No "missing" folder may
    // appear.
    EXPECT_EQ(filesIn(dir.path()), (std::vector<fs::path>{"backups", "save.db", "save.db-shm", "save.db-wal"}));
}

// A small disk of its own, where the machine lets the tests mount one (as root).
class SmallDisk {
public:
    explicit SmallDisk(const fs::path& where) : path_(where) {
        fs::create_directories(where);
        // Mounting needs privileges that many machines do not give. A refusal is only remembered,
        // so that the test can skip itself instead of failing.
        mounted_ = ::mount("tmpfs", where.c_str(), "tmpfs", 0, "size=1m") == 0;
    }
    ~SmallDisk() {
        // MNT_DETACH takes the mount out of the folder tree at once, even if a file on it is still
        // in use, so the temporary folder can be removed afterwards.
        if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    /// Fills the disk up to `free` bytes.
    void fillLeaving(std::uintmax_t free) const {
        // The old filler goes first; otherwise the space it takes would be missing from
        // `available`.
        fs::remove(path_ / "filler");
        const std::uintmax_t available = fs::space(path_).available;
        // The sizes are unsigned, so subtracting a larger `free` would wrap to a huge number; in
        // that case the filler is empty.
        writeAll(path_ / "filler", std::string(available > free ? available - free : 0, '\0'));
    }

private:
    fs::path path_;
    bool mounted_ = false;
};

TEST_F(SqliteStoreTest, ACopyOnAFullDiskLeavesNothingBehind) {
    const SmallDisk disk(dir / "disk");
    if (!disk.mounted()) GTEST_SKIP() << "this machine mounts no disk for the tests";
    SqliteStore store(path);
    store.replaceAll(thousandFloors());
    // The copy runs out of room at every stage (its first pages, its log, its journal), until it fits.
    int refused = 0;
    // Each round leaves 4096 bytes more than the last, so the copy fails a little later each time.
    for (std::uintmax_t free = 4096; free < 256 * 1024; free += 4096) {
        SCOPED_TRACE(free);
        disk.fillLeaving(free);
        const fs::path copy = dir / "disk" / "copy.db";
        const std::string error = storeErrorOf([&] { store.copyTo(copy); });
        if (error.empty()) {
            // The first copy that reports success must also be complete and leave no helper file
            // beside it.
            EXPECT_EQ(SqliteStore(copy, SqliteStore::ReadOnly{}).entries(), thousandFloors());
            EXPECT_EQ(filesIn(dir / "disk"), (std::vector<fs::path>{"copy.db", "filler"}));
            break;
        }
        ++refused;
        EXPECT_NE(error.find(copy.string()), std::string::npos) << error;
        // After a refusal only the filler may remain. A partial copy would also take up room in
        // the next round.
        EXPECT_EQ(filesIn(dir / "disk"), std::vector<fs::path>{"filler"});
    }
    // The first success ends the loop, so the refusals come in a row from the start: at least 4,
    // 8, 12 and 16 KiB must have been too little. Fewer would mean that hardly any stage was
    // tried.
    EXPECT_GT(refused, 3);
}

TEST_F(SqliteStoreTest, CopyingBackReplacesEverythingTheStoreHolds) {
    SqliteStore store(path);
    store.replaceAll(thousandFloors());
    store.copyTo(dir / "copy.db");
    // Adds Money, a key that the copy lacks, so the comparison after copyFrom fails if old entries
    // survive.
    store.replaceAll({StoreEntry::ofInt("Save", 2), StoreEntry::ofInt("Money", 5)});

    store.copyFrom(dir / "copy.db");
    EXPECT_EQ(store.entries(), thousandFloors());
    store.setInt("Money", 7);  // the store goes on as before, in its own log
    store.close();
    EXPECT_EQ(SqliteStore(path).getInt("Money"), 7);
    // The copy itself is in "delete" mode; copying it back must not carry that mode into the
    // store.
    EXPECT_EQ(SqliteStore(path).journalMode(), "wal");
}

TEST_F(SqliteStoreTest, ACopyThatIsMissingOrDamagedIsRefusedAndTheStoreStaysAsItWas) {
    SqliteStore store(path);
    store.replaceAll({StoreEntry::ofInt("Save", 2), StoreEntry::ofInt("Money", 5)});
    store.copyTo(dir / "cut.db");
    // 5000 bytes keep the first 4096-byte page with its header and cut into the next, so the file
    // still begins like a sound database.
    writeAll(dir / "cut.db", readAll(dir / "cut.db").substr(0, 5000));
    writeAll(dir / "garbage.db", std::string(8192, 'x'));
    for (const fs::path& source : {dir / "missing.db", dir / "cut.db", dir / "garbage.db"}) {
        SCOPED_TRACE(source.string());
        EXPECT_NE(storeErrorOf([&] { store.copyFrom(source); }).find(source.string()), std::string::npos);
        // Checked after each refusal, so a source that fails part of the way through cannot leave
        // the store half replaced.
        EXPECT_EQ(store.entries(),
                  (std::vector<StoreEntry>{StoreEntry::ofInt("Money", 5), StoreEntry::ofInt("Save", 2)}));
    }
    EXPECT_FALSE(fs::exists(dir / "missing.db"));  // only read, never made
}
