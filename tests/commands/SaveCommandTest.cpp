// `deadrise save show | export | import` as a player or support meets them: the real executable
// on a real saved game in a temporary data folder.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "platform/store/SqliteStore.hpp"
#include "support/FileContents.hpp"
#include "support/RunDeadrise.hpp"
#include "support/ScopedEnvironmentVariable.hpp"
#include "support/TempDir.hpp"

using engine::SqliteStore;
using engine::StoreEntry;
using test::readAll;
using test::runDeadrise;
namespace fs = std::filesystem;

namespace {

// Sorted by key, since the tests compare it with entries() as a whole. "Money" stands at
// 2147483647, the most a 32-bit int holds, while "MoneyExact" carries the real 3000000000 as text.
// "LanesQuantity" 2 allows the floors 0 and 1, so an import accepts both lane levels.
const std::vector<StoreEntry> kSavedGame{
    StoreEntry::ofInt("EXP", 55),
    StoreEntry::ofInt("Lane0Level", 4),
    StoreEntry::ofInt("Lane1Level", 0),
    StoreEntry::ofInt("LanesQuantity", 2),
    StoreEntry::ofInt("Level", 3),
    StoreEntry::ofInt("Money", 2147483647),
    StoreEntry::ofString("MoneyExact", "3000000000"),
    StoreEntry::ofInt("Save", 2),
    StoreEntry::ofInt("Seed", 42),
    StoreEntry::ofString("Time", "07.03.2024 18:05:09"),
    StoreEntry::ofInt("TrainingStep0", 1),
    StoreEntry::ofInt("TrainingSteps", 7),
};

// The store lives only for this one expression, so the test holds no connection to the file when
// the next command runs.
std::vector<StoreEntry> entriesOf(const fs::path& saveFile) { return SqliteStore(saveFile).entries(); }

class SaveCommandTest : public ::testing::Test {
protected:
    // Nothing else in the fixture makes the `data` folder, so opening the store here has to.
    void SetUp() override { SqliteStore(saveFile).replaceAll(kSavedGame); }

    test::TempDir dir;
    fs::path data = dir / "data";
    fs::path saveFile = data / "savegame.db";
};

}  // namespace

TEST_F(SaveCommandTest, ShowListsEveryKeyWithItsTypeAndValueOnePerLineSortedByKey) {
    // "Time" is given before "Note" and "Lane0Level" comes last, so the sorted output cannot be an
    // echo of the order here. The line break in "Note" has to come out as a backslash and an n, or
    // that key would take two lines.
    SqliteStore(saveFile).replaceAll({StoreEntry::ofInt("Money", -3),
                                      StoreEntry::ofString("Time", "07.03.2024 18:05:09"),
                                      StoreEntry::ofString("Note", "two\nlines"), StoreEntry::ofInt("Lane0Level", 12)});
    const auto run = runDeadrise({"save", "show", "--data-dir", data.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output,
              "Lane0Level  int     12\n"
              "Money       int     -3\n"
              "Note        string  \"two\\nlines\"\n"
              "Time        string  \"07.03.2024 18:05:09\"\n");
}

TEST_F(SaveCommandTest, ExportAndImportCarryTheSavedGameExactlyToAnotherFolder) {
    const fs::path file = dir / "save.json";
    const auto exported = runDeadrise({"save", "export", file.string(), "--data-dir", data.string()});
    ASSERT_EQ(exported.exitCode, 0) << exported.output;
    EXPECT_EQ(exported.output, "exported 12 keys of " + saveFile.string() + " to " + file.string() + "\n");
    const auto json = nlohmann::json::parse(readAll(file));
    // Types must survive the trip: an int becomes a JSON number and text stays text. Were
    // "MoneyExact" written as the number 3000000000, it would not equal the string below, and the
    // import would refuse it.
    EXPECT_TRUE(json.at("Money").is_number_integer());
    EXPECT_EQ(json.at("Money"), 2147483647);
    EXPECT_EQ(json.at("Time"), "07.03.2024 18:05:09");
    EXPECT_EQ(json.at("MoneyExact"), "3000000000");

    // The other folder holds a bigger game: after the import, nothing of it is left.
    const fs::path other = dir / "other";
    // Nine floors make Lane8Level the topmost. Keys that the file does not name have to go as
    // well, or this level would be left over in a game of 2 floors.
    SqliteStore(other / "savegame.db")
        .replaceAll({StoreEntry::ofInt("LanesQuantity", 9), StoreEntry::ofInt("Lane8Level", 3)});
    const auto imported = runDeadrise({"save", "import", file.string(), "--data-dir", other.string()});
    ASSERT_EQ(imported.exitCode, 0) << imported.output;
    // The bigger game is not lost: it is kept as a backup, and the line says where.
    EXPECT_TRUE(imported.output.starts_with("imported 12 keys from " + file.string() + " into " +
                                            (other / "savegame.db").string() +
                                            "; the saved game it replaced is kept as " + (other / "backups").string()))
        << imported.output;
    EXPECT_EQ(entriesOf(other / "savegame.db"), kSavedGame);

    const fs::path newFolder = dir / "new" / "folder";
    ASSERT_EQ(runDeadrise({"save", "import", file.string(), "--data-dir", newFolder.string()}).exitCode, 0);
    EXPECT_EQ(entriesOf(newFolder / "savegame.db"), kSavedGame) << "a missing data folder is made";
}

TEST_F(SaveCommandTest, ARefusedImportNamesTheFileAndKeyAndLeavesTheSavedGameAsItWas) {
    // Each pair is a document and the start of its message after the file's name. The first gives
    // levels for the floors 0 and 1 without "LanesQuantity", which counts as 1 floor; the last
    // lacks its closing brace.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"Save": 2, "Money": 100, "Lane0Level": 1, "Lane1Level": 2})",
         R"("Lane1Level" is for a floor that does not exist: without "LanesQuantity" there is 1 floor (floor 0))"},
        {R"({"Save": 2, "Money": "lots"})", R"("Money" must be a whole number, not "lots")"},
        {R"({"Save": 2, "Money": 1)", "not valid JSON"},
    };
    const fs::path file = dir / "import.json";
    for (const auto& [json, problem] : cases) {
        std::ofstream(file, std::ios::trunc) << json;
        const auto run = runDeadrise({"save", "import", file.string(), "--data-dir", data.string()});
        EXPECT_EQ(run.exitCode, 1) << json;
        EXPECT_NE(run.output.find("deadrise: " + file.string() + ": " + problem), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("; nothing was imported\n"), std::string::npos) << run.output;
        // One newline in the whole output means that neither a second message nor a line break
        // from the file's text slipped in.
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << "one line: " << run.output;
        EXPECT_EQ(entriesOf(saveFile), kSavedGame) << json;
    }
}

TEST_F(SaveCommandTest, WithoutASavedGameNothingIsMadeAndTheMessageSaysWhereItLooked) {
    const fs::path empty = dir / "empty";
    const fs::path file = dir / "out.json";
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"save", "show"}, std::vector<std::string>{"save", "export", file.string()}}) {
        std::vector<std::string> arguments = command;
        arguments.insert(arguments.end(), {"--data-dir", empty.string()});
        const auto run = runDeadrise(arguments);
        EXPECT_EQ(run.exitCode, 1) << command[1];
        EXPECT_EQ(run.output, "deadrise: no saved game at " + (empty / "savegame.db").string() + "\n");
    }
    // Looking for a saved game must not leave an empty folder or database behind, which a later
    // run could take for a game.
    EXPECT_FALSE(fs::exists(empty));
    EXPECT_FALSE(fs::exists(file));

    // A refused file makes no saved game either.
    std::ofstream(file) << R"({"Save": 7})";
    EXPECT_EQ(runDeadrise({"save", "import", file.string(), "--data-dir", empty.string()}).exitCode, 1);
    // Format 7 is outside 0 to 2. Just the database is checked here, not whether its folder was
    // made.
    EXPECT_FALSE(fs::exists(empty / "savegame.db"));
}

TEST_F(SaveCommandTest, TextThatJsonCannotHoldIsNotExportedAtAll) {
    // The bytes 0xFF and 0xFE occur in no valid UTF-8 text. The rest of the saved game from SetUp
    // could be exported, yet one bad value stops the export before a file is left behind.
    SqliteStore(saveFile).setString("Note", "\xff\xfe");
    const fs::path file = dir / "save.json";
    const auto run = runDeadrise({"save", "export", file.string(), "--data-dir", data.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output,
              "deadrise: cannot export \"Note\": the key or its text is not valid UTF-8, which JSON cannot hold\n");
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(SaveCommandTest, ExportIntoAFolderThatIsNotThereFailsAndSaysWhy) {
    const fs::path file = dir / "missing" / "save.json";
    const auto run = runDeadrise({"save", "export", file.string(), "--data-dir", data.string()});
    EXPECT_EQ(run.exitCode, 1);
    // The ending is the system's own text for a path that does not exist. An export makes no
    // folders for its target, whereas an import does make the data folder it is given.
    EXPECT_EQ(run.output, "deadrise: cannot write " + file.string() + ": No such file or directory\n");
}

TEST_F(SaveCommandTest, WithoutDataDirTheCommandsUseTheGamesOwnFolder) {
    test::TempDir home;
    // The child process inherits this variable, which keeps the test away from the real player's
    // folder. It is declared after `home`, so it is undone before the folder goes.
    const test::ScopedEnvironmentVariable dataHome("XDG_DATA_HOME", home.path().string());
    const fs::path gamesSave = home / "Deadrise" / "deadrise" / "savegame.db";

    ASSERT_EQ(runDeadrise({"--headless", "--seconds", "0.1"}).exitCode, 0);
    ASSERT_TRUE(fs::exists(gamesSave));
    const auto shown = runDeadrise({"save", "show"});
    EXPECT_EQ(shown.exitCode, 0) << shown.output;

    const fs::path file = home / "save.json";
    std::ofstream(file) << R"({"Save": 2, "Money": 321})";
    ASSERT_EQ(runDeadrise({"save", "import", file.string()}).exitCode, 0);
    // Two keys are all that remains, so the import replaced what the game itself had saved there
    // rather than merging into it.
    EXPECT_EQ(entriesOf(gamesSave),
              (std::vector<StoreEntry>{StoreEntry::ofInt("Money", 321), StoreEntry::ofInt("Save", 2)}));
    EXPECT_NE(runDeadrise({"save", "show"}).output.find("Money  int     321\n"), std::string::npos);
}
