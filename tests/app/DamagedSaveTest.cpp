// What a damaged, foreign or unwritable saved game does to the real game: it says what it found,
// keeps the file (aside, byte for byte, or where it is), and either goes on with a new game or
// does not start at all, never overwriting what it cannot read.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

#include <sqlite3.h>

#include "platform/store/SqliteStore.hpp"
#include "support/CaseName.hpp"
#include "support/FileContents.hpp"
#include "support/RunDeadrise.hpp"
#include "support/TempDir.hpp"

using engine::SqliteStore;
using test::readAll;
using test::runDeadrise;
using test::writeAll;
namespace fs = std::filesystem;

namespace {

// A saved game as the game writes it: two pages, 8192 bytes.
void writeRealSave(const fs::path& file, int version = 2) {
    SqliteStore store(file);
    store.setInt("Save", version);
    store.setInt("Seed", 42);
    store.setInt("Money", 1234);
    store.setInt("LanesQuantity", 2);
    store.setInt("Lane0Level", 7);
    store.setInt("Lane1Level", 3);
    store.setString("Time", "07.03.2024 18:05:09");
    for (int i = 0; i < 7; ++i) store.setInt("TrainingStep" + std::to_string(i), 1);
}

// A real save changed by `sql` as a hand with the sqlite3 tool would change it, to values of
// any type SQLite holds.
std::string realSaveChangedBy(const fs::path& scratch, const std::string& sql) {
    writeRealSave(scratch);
    sqlite3* database = nullptr;
    sqlite3_open(scratch.c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
    return readAll(scratch);
}

std::string realSaveWith(const fs::path& scratch, const std::string& key, const std::string& value) {
    return realSaveChangedBy(scratch, "INSERT OR REPLACE INTO kv(key, value) VALUES('" + key + "', " + value + ")");
}

// A building of `floors` floors, each with its level key.
std::string realSaveOfFloors(const fs::path& scratch, int floors) {
    std::string sql = "BEGIN; INSERT OR REPLACE INTO kv VALUES('LanesQuantity', " + std::to_string(floors) + ");";
    for (int i = 0; i < floors; ++i)
        sql += "INSERT OR REPLACE INTO kv VALUES('Lane" + std::to_string(i) + "Level', 1);";
    return realSaveChangedBy(scratch, sql + "COMMIT;");
}

std::string realSaveCutTo(const fs::path& scratch, std::size_t length) {
    writeRealSave(scratch);
    return readAll(scratch).substr(0, length);
}

// The file the game moved the save to, if it did.
std::optional<fs::path> setAsideFile(const fs::path& data) {
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.path().filename().string().starts_with("savegame.db.unreadable-") &&
            !entry.path().filename().string().ends_with("-wal"))
            return entry.path();
    return std::nullopt;
}

enum class Outcome {
    KeptAsideAndANewGameStarts,  // exit 0, the bytes under a new name, a new save in place
    LastGoodSaveKept,            // exit 0, the saved game loaded and saved again
    NotStartedFileUntouched,     // exit 1, nothing in the folder changed
};

struct DamagedSave {
    const char* name;
    std::string (*bytes)(const fs::path& scratch);  // what lies at savegame.db
    Outcome outcome;
    const char* message;  // in the game's output
};

void PrintTo(const DamagedSave& c, std::ostream* out) { *out << c.name << ": \"" << c.message << '"'; }

class DamagedSaveTest : public testing::TestWithParam<DamagedSave> {
protected:
    test::TempDir dir;
    fs::path data = dir / "data";
    fs::path saveFile = data / "savegame.db";
};

TEST_P(DamagedSaveTest, SaysWhatItFoundKeepsTheFileAndNeverOverwritesIt) {
    fs::create_directories(data);
    const std::string bytes = GetParam().bytes(dir / "scratch.db");
    if (bytes != "<folder>") writeAll(saveFile, bytes);
    if (bytes == "<folder>") fs::create_directories(saveFile);
    if (std::string(GetParam().name) == "BadLog") writeAll(data / "savegame.db-wal", std::string(9000, '\x33'));

    const auto run = runDeadrise({"--headless", "--seconds", "0.5", "--data-dir", data.string()});

    EXPECT_NE(run.output.find(GetParam().message), std::string::npos) << run.output;
    switch (GetParam().outcome) {
        case Outcome::KeptAsideAndANewGameStarts: {
            EXPECT_EQ(run.exitCode, 0) << run.output;
            const auto aside = setAsideFile(data);
            ASSERT_TRUE(aside.has_value()) << run.output;
            EXPECT_EQ(readAll(*aside), bytes) << "kept byte for byte";
            EXPECT_NE(run.output.find(aside->string()), std::string::npos) << "says where: " << run.output;
            EXPECT_EQ(SqliteStore(saveFile).getInt("Save"), 2) << "the new game is saved";
            break;
        }
        case Outcome::LastGoodSaveKept:
            EXPECT_EQ(run.exitCode, 0) << run.output;
            EXPECT_FALSE(setAsideFile(data).has_value());
            EXPECT_EQ(SqliteStore(saveFile).getInt("Lane0Level"), 7);
            break;
        case Outcome::NotStartedFileUntouched:
            EXPECT_EQ(run.exitCode, 1) << run.output;
            EXPECT_FALSE(setAsideFile(data).has_value());
            if (bytes != "<folder>") {
                EXPECT_EQ(readAll(saveFile), bytes) << "left as it was";
            }
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Saves, DamagedSaveTest,
    testing::Values(
        DamagedSave{"CutTo4097", [](const fs::path& s) { return realSaveCutTo(s, 4097); },
                    Outcome::KeptAsideAndANewGameStarts, "could not be read"},
        DamagedSave{"CutTo4200", [](const fs::path& s) { return realSaveCutTo(s, 4200); },
                    Outcome::KeptAsideAndANewGameStarts, "could not be read"},
        DamagedSave{"CutTo6000", [](const fs::path& s) { return realSaveCutTo(s, 6000); },
                    Outcome::KeptAsideAndANewGameStarts, "could not be read"},
        DamagedSave{"CutTo7900", [](const fs::path& s) { return realSaveCutTo(s, 7900); },
                    Outcome::KeptAsideAndANewGameStarts, "could not be read"},
        DamagedSave{"CutTo8100", [](const fs::path& s) { return realSaveCutTo(s, 8100); },
                    Outcome::KeptAsideAndANewGameStarts, "could not be read"},
        DamagedSave{"CutInTheHeader", [](const fs::path& s) { return realSaveCutTo(s, 60); },
                    Outcome::KeptAsideAndANewGameStarts, "could not be read"},
        DamagedSave{"Garbage", [](const fs::path&) { return std::string(5000, '\x5a'); },
                    Outcome::KeptAsideAndANewGameStarts, "could not be read"},
        DamagedSave{"ZeroBytes", [](const fs::path&) { return std::string(8192, '\0'); },
                    Outcome::KeptAsideAndANewGameStarts, "could not be read"},
        DamagedSave{"BadLog",
                    [](const fs::path& s) {
                        writeRealSave(s);
                        return readAll(s);
                    },
                    Outcome::LastGoodSaveKept, ""},
        DamagedSave{"NewerVersion",
                    [](const fs::path& s) {
                        writeRealSave(s, 3);
                        return readAll(s);
                    },
                    Outcome::NotStartedFileUntouched, "written by a newer build of the game (saved-game format 3"},
        DamagedSave{"AFolder", [](const fs::path&) { return std::string("<folder>"); },
                    Outcome::NotStartedFileUntouched, "savegame.db"},
        // What no game reaches, set by hand: kept aside like damage, at once, with nothing built.
        DamagedSave{"TwoBillionFloors",
                    [](const fs::path& s) { return realSaveWith(s, "LanesQuantity", "2147483647"); },
                    Outcome::KeptAsideAndANewGameStarts, R"("LanesQuantity" must be from 1 to 300, not 2147483647)"},
        DamagedSave{"NinetyNineThousandFloors", [](const fs::path& s) { return realSaveOfFloors(s, 99'999); },
                    Outcome::KeptAsideAndANewGameStarts, R"("LanesQuantity" must be from 1 to 300, not 99999)"},
        DamagedSave{"TwoBillionRanks", [](const fs::path& s) { return realSaveWith(s, "Lane0Level", "2147483647"); },
                    Outcome::KeptAsideAndANewGameStarts, R"("Lane0Level" must be from 0 to 500, not 2147483647)"},
        DamagedSave{"ADebt", [](const fs::path& s) { return realSaveWith(s, "Money", "-30000"); },
                    Outcome::KeptAsideAndANewGameStarts,
                    R"("Money" must be from 0 to 2147483647 (a larger amount goes in "MoneyExact"), not -30000)"},
        DamagedSave{"AnExactDebt",
                    [](const fs::path& s) {
                        return realSaveChangedBy(s,
                                                 "UPDATE kv SET value = -2147483648 WHERE key = 'Money';"
                                                 "INSERT INTO kv VALUES('MoneyExact', '-3e37')");
                    },
                    Outcome::KeptAsideAndANewGameStarts,
                    R"("Money" must be from 0 to 2147483647 (a larger amount goes in "MoneyExact"), not -2147483648)"},
        DamagedSave{"BeyondTheLargestFloat", [](const fs::path& s) { return realSaveWith(s, "MoneyExact", "'1e39'"); },
                    Outcome::KeptAsideAndANewGameStarts, R"("MoneyExact" must be from 0 to 3.4e38)"},
        DamagedSave{"ALevelNoGameReaches", [](const fs::path& s) { return realSaveWith(s, "Level", "2147483600"); },
                    Outcome::KeptAsideAndANewGameStarts, R"("Level" must be from 0 to 1000, not 2147483600)"},
        // A version of a type the store never writes is no version: never read as 0 and saved over.
        DamagedSave{"VersionAsText", [](const fs::path& s) { return realSaveWith(s, "Save", "'3'"); },
                    Outcome::KeptAsideAndANewGameStarts, R"("Save" must be a whole number, not "3")"},
        DamagedSave{"VersionAsAFraction", [](const fs::path& s) { return realSaveWith(s, "Save", "3.5"); },
                    Outcome::KeptAsideAndANewGameStarts, R"("Save" holds a value of a type the game never writes)"},
        DamagedSave{"VersionBeyond32Bits", [](const fs::path& s) { return realSaveWith(s, "Save", "99999999999"); },
                    Outcome::KeptAsideAndANewGameStarts, R"("Save" holds a value of a type the game never writes)"},
        DamagedSave{"RanksAsBytes", [](const fs::path& s) { return realSaveWith(s, "Lane1Level", "x'07'"); },
                    Outcome::KeptAsideAndANewGameStarts,
                    R"("Lane1Level" holds a value of a type the game never writes)"}),
    test::CaseName{});

// A data folder is a path, whatever it looks like: SQLite would read a name beginning "file:" as
// an address and save somewhere else ("file:x" into x/), where `save show` finds nothing.
TEST(DataFolderPath, AFolderNamedLikeAnAddressHoldsTheSave) {
    for (const char* folder : {"file:x", "file:x?mode=ro", "file:x#top", "file:", "file:%41"}) {
        SCOPED_TRACE(folder);
        test::TempDir dir;
        const auto run = test::runDeadriseIn(dir.path(), {"--headless", "--seconds", "0.2", "--data-dir", folder});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(fs::exists(dir / folder / "savegame.db")) << run.output;
        EXPECT_FALSE(fs::exists(dir / "x")) << "saved somewhere else";

        const auto shown = test::runDeadriseIn(dir.path(), {"save", "show", "--data-dir", folder});
        EXPECT_EQ(shown.exitCode, 0) << shown.output;
        EXPECT_NE(shown.output.find("LanesQuantity"), std::string::npos) << shown.output;
        // The import keeps the save it replaces as a backup: a copy written beside it, by name too.
        writeAll(dir / "in.json", R"({"Save": 2, "Money": 77})");
        const auto imported = test::runDeadriseIn(dir.path(), {"save", "import", "in.json", "--data-dir", folder});
        EXPECT_EQ(imported.exitCode, 0) << imported.output;
        const auto backups = test::runDeadriseIn(dir.path(), {"save", "backups", "--data-dir", folder});
        EXPECT_NE(backups.output.find("before import"), std::string::npos) << backups.output;
        EXPECT_EQ(SqliteStore(dir / folder / "savegame.db").getInt("Money"), 77);
    }
}

// A game whose saves all fail must not end as if it had saved.
TEST(UnwritableSave, ARunWhoseSavesFailedExitsWith1AndKeepsThePreviousSave) {
    test::TempDir dir;
    const fs::path data = dir / "data";
    fs::create_directories(data);
    writeRealSave(data / "savegame.db");
    const std::string before = readAll(data / "savegame.db");
    fs::permissions(dir.path(), fs::perms::all);
    fs::permissions(data, fs::perms::all);  // the folder is writable, the file is not
    fs::permissions(data / "savegame.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const auto run = test::runDeadriseWithoutOwnership({"--headless", "--seconds", "0.5", "--data-dir", data.string()});

    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("could not be saved"), std::string::npos) << run.output;
    EXPECT_EQ(readAll(data / "savegame.db"), before);
}

// Showing and exporting only read: a folder without write permission is no obstacle.
TEST(UnwritableSave, ShowAndExportReadAReadOnlyFolder) {
    test::TempDir dir;
    const fs::path data = dir / "data";
    const fs::path out = dir / "out";
    fs::create_directories(data);
    fs::create_directories(out);
    writeRealSave(data / "savegame.db");
    fs::permissions(dir.path(), fs::perms::all);
    fs::permissions(out, fs::perms::all);
    fs::permissions(data / "savegame.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    const auto shown = test::runDeadriseWithoutOwnership({"save", "show", "--data-dir", data.string()});
    const auto exported = test::runDeadriseWithoutOwnership(
        {"save", "export", (out / "save.json").string(), "--data-dir", data.string()});
    fs::permissions(data, fs::perms::all);

    EXPECT_EQ(shown.exitCode, 0) << shown.output;
    EXPECT_NE(shown.output.find("Lane0Level"), std::string::npos) << shown.output;
    EXPECT_EQ(exported.exitCode, 0) << exported.output;
    EXPECT_NE(readAll(out / "save.json").find("\"Lane0Level\": 7"), std::string::npos);
}

// A building far taller than any real one: every amount saturates, none becomes NaN or
// infinite, and the money saved is the most the format holds rather than 0.
TEST(TallBuilding, TwoHundredFloorsAnHourAwaySaveTheLargestAmountNotNaN) {
    test::TempDir dir;
    const fs::path data = dir / "data";
    {
        SqliteStore store(data / "savegame.db");
        store.setInt("Save", 2);
        store.setInt("Money", 0);
        store.setInt("LanesQuantity", 200);
        for (int i = 0; i < 200; ++i) store.setInt("Lane" + std::to_string(i) + "Level", 10);
        store.setString("Time", "01.01.2024 00:00:00");
    }
    const auto run = runDeadrise({"--headless", "--seconds", "1", "--data-dir", data.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    SqliteStore store(data / "savegame.db");
    EXPECT_EQ(store.getInt("Money"), 2147483647);
    const std::string exact = store.getString("MoneyExact");
    double money = 0.0;
    const auto parsed = std::from_chars(exact.data(), exact.data() + exact.size(), money);
    EXPECT_TRUE(parsed.ec == std::errc() && std::isfinite(money) && money >= 2147483647.0) << exact;
}

}  // namespace
