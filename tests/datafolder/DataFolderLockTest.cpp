// A game running on a data folder, and what else is started on that folder meanwhile: a second
// game, an import and a restore are refused and change nothing; the commands that only read
// still work; a killed game leaves no lock behind; damage written into the save while it runs
// is said when it ends. The real executable, in the background, on a temporary data folder.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <set>

#include "datafolder/Backups.hpp"
#include "datafolder/DataFolderLock.hpp"
#include "platform/store/SqliteStore.hpp"
#include "support/BackgroundDeadrise.hpp"
#include "support/RunDeadrise.hpp"
#include "support/TempDir.hpp"

using engine::SqliteStore;
using engine::StoreEntry;
using game::Backups;
using test::runDeadrise;
using namespace std::chrono;
namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<StoreEntry> playersGame() {
    std::vector<StoreEntry> game{StoreEntry::ofInt("Save", 2),          StoreEntry::ofInt("Seed", 42),
                                 StoreEntry::ofInt("Money", 1500),      StoreEntry::ofInt("Level", 4),
                                 StoreEntry::ofInt("LanesQuantity", 3), StoreEntry::ofInt("TrainingSteps", 7)};
    for (int step = 0; step < 7; ++step) game.push_back(StoreEntry::ofInt("TrainingStep" + std::to_string(step), 1));
    return game;
}

class RunningGameTest : public testing::Test {
protected:
    RunningGameTest() { SqliteStore(saveFile).replaceAll(playersGame()); }

    // A headless game that plays far longer than any test waits (in small steps, so that no hour
    // of play, and with it no hourly copy, passes meanwhile), once it holds the folder.
    test::BackgroundDeadrise& startGame() {
        game.emplace(std::vector<std::string>{"--headless", "--seconds", "100000", "--fixed-dt", "0.001", "--data-dir",
                                              data.string()},
                     dir / "game-output.txt");
        const std::string signature = "pid " + std::to_string(game->pid()) + ", a headless game";
        EXPECT_TRUE(game->waitUntil([&] {
            // Signed, its start copy made and its first line of analytics written: all it makes at a start.
            return readAll(game::DataFolderLock::FileIn(data)).starts_with(signature) && backups.list().size() == 1 &&
                   fs::exists(data / "analytics.jsonl");
        })) << game->output();
        return *game;
    }

    test::RunResult save(const std::vector<std::string>& command) {
        std::vector<std::string> arguments{"save"};
        arguments.insert(arguments.end(), command.begin(), command.end());
        arguments.insert(arguments.end(), {"--data-dir", data.string()});
        return runDeadrise(arguments);
    }

    std::set<std::string> folderNames() const {
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(data))
            names.insert(fs::relative(entry.path(), data).string());
        return names;
    }

    test::TempDir dir;
    fs::path data = dir / "data";
    fs::path saveFile = data / "savegame.db";
    Backups backups{data};
    std::optional<test::BackgroundDeadrise> game;
};

TEST_F(RunningGameTest, ASecondStartAnImportAndARestoreAreRefusedAndChangeNothing) {
    test::BackgroundDeadrise& running = startGame();
    const std::string holder =
        "is in use by another deadrise (pid " + std::to_string(running.pid()) + ", a headless game)";
    const fs::path file = dir / "other.json";
    std::ofstream(file) << R"({"Save": 2, "Money": 777777, "Level": 33})";
    const std::set<std::string> before = folderNames();

    const struct {
        std::vector<std::string> arguments;
        std::string says;
    } refused[] = {
        {{"--headless", "--seconds", "1", "--data-dir", data.string()},
         "close that game first, or play this one on another folder"},
        {{"save", "import", file.string(), "--data-dir", data.string()}, "would undo the import; nothing was imported"},
        {{"save", "restore", "1", "--data-dir", data.string()}, "would undo the restore; nothing was restored"},
    };
    for (const auto& attempt : refused) {
        SCOPED_TRACE(attempt.arguments[0] + " " + attempt.arguments[1]);
        const auto run = runDeadrise(attempt.arguments);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(holder), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(attempt.says), std::string::npos) << run.output;
    }
    EXPECT_EQ(folderNames(), before) << "nothing was made or set aside";

    // Reading goes on as ever.
    const auto shown = save({"show"});
    EXPECT_EQ(shown.exitCode, 0) << shown.output;
    EXPECT_NE(shown.output.find("LanesQuantity"), std::string::npos) << shown.output;
    EXPECT_EQ(save({"export", (dir / "out.json").string()}).exitCode, 0);
    EXPECT_EQ(save({"backups"}).exitCode, 0);

    ASSERT_EQ(running.stop(SIGTERM), 0) << running.output();
    const SqliteStore store(saveFile, SqliteStore::ReadOnly{});
    EXPECT_EQ(store.getInt("Level"), 4) << "the running game's own save, not the import's";
    EXPECT_EQ(store.getInt("LanesQuantity"), 3);
    for (const Backups::Copy& copy : backups.list()) EXPECT_EQ(copy.reason, Backups::Reason::Hourly) << copy.path;
}

TEST_F(RunningGameTest, AKilledGameLeavesNoLockBehind) {
    startGame().stop(SIGKILL);
    const auto next = runDeadrise({"--headless", "--seconds", "0.5", "--data-dir", data.string()});
    EXPECT_EQ(next.exitCode, 0) << next.output;
    const fs::path file = dir / "save.json";
    std::ofstream(file) << R"({"Save": 2, "Level": 5})";
    const auto imported = save({"import", file.string()});
    EXPECT_EQ(imported.exitCode, 0) << imported.output;
}

// Pages of the save that the game's own saves never touch, overwritten while it runs: nothing
// of the game notices until the end, where the check finds it.
TEST_F(RunningGameTest, DamageWrittenIntoTheSaveWhileItRunsIsSaidAtTheEndAndTheGameIsSavedWhole) {
    {
        SqliteStore store(saveFile);
        store.setString("Notes", std::string(40000, 'n'));  // ten pages of its own, read by nobody
    }
    test::BackgroundDeadrise& running = startGame();
    {
        std::fstream file(saveFile, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(4 * 4096);
        file << std::string(3 * 4096, '\xee');
    }
    const int exitCode = running.stop(SIGTERM);
    const std::string output = running.output();

    EXPECT_EQ(exitCode, 1) << output;
    EXPECT_NE(output.find("was damaged while the game ran"), std::string::npos) << output;
    EXPECT_NE(output.find("this run's game was saved whole in its place"), std::string::npos) << output;
    const SqliteStore store(saveFile, SqliteStore::ReadOnly{});
    EXPECT_EQ(store.getInt("Level"), 4);
    EXPECT_EQ(store.getInt("LanesQuantity"), 3);
    bool keptAside = false;
    for (const auto& entry : fs::directory_iterator(data))
        keptAside |= entry.path().filename().string().starts_with("savegame.db.unreadable-");
    EXPECT_TRUE(keptAside);
}

}  // namespace
