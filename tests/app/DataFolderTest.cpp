// What the game and its save commands say of a data folder they cannot use: what is wrong and
// what to do, with exit code 1 and nothing changed. The real executable on temporary folders.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "platform/store/SqliteStore.hpp"
#include "support/CaseName.hpp"
#include "support/RunDeadrise.hpp"
#include "support/TempDir.hpp"

using engine::SqliteStore;
using engine::StoreEntry;
using test::runDeadrise;
namespace fs = std::filesystem;

namespace {

// Puts the game before a data folder it cannot use, or can only read, and judges it by exit code
// and printed text. UnusableFolderTest takes a folder builder and a list of attempts from its
// table and runs them in turn on one folder, so a refused command has to leave the folder as it
// was for the next. FullDisk builds its disk inside a shell command and therefore starts the game
// through its own pipe, not through runDeadrise. ReadOnlyFolder alone expects success, with the
// newest value shown. The last two tests write kGame as their saved game.
const std::vector<StoreEntry> kGame{StoreEntry::ofInt("LanesQuantity", 3), StoreEntry::ofInt("Level", 4),
                                    StoreEntry::ofInt("Save", 2)};

// A data folder whose own path is `length` bytes long, below `dir`.
fs::path folderOfLength(const fs::path& dir, std::size_t length) {
    fs::path folder = dir;
    // Adds a separator and up to 200 letters a turn, because common file systems refuse a single
    // name above 255 bytes. From a 20-byte dir to 512: 491 left makes 221, 290 left makes 422, 89
    // left makes 512. A dir already that long comes back unchanged.
    while (folder.string().size() + 1 < length) {
        const std::size_t left = length - folder.string().size() - 1;
        folder /= std::string(std::min<std::size_t>(left, 200), 'd');
    }
    return folder;
}

// A command needs at least two words, since the trace label reads the first two. A last word
// "FILE" is replaced by the path of a JSON save that the test writes.
struct Attempt {
    std::vector<std::string> command;  // before --data-dir
    std::string says;
};

struct UnusableFolder {
    const char* name;
    std::function<fs::path(const fs::path& dir)> make;  // the data folder
    std::vector<Attempt> attempts;
};

void PrintTo(const UnusableFolder& c, std::ostream* out) { *out << c.name; }

const std::vector<std::string> kStart{"--headless", "--seconds", "0.5"};

class UnusableFolderTest : public testing::TestWithParam<UnusableFolder> {
protected:
    test::TempDir dir;
};

TEST_P(UnusableFolderTest, EveryEntrySaysWhatIsWrongAndWhatToDo) {
    const fs::path data = GetParam().make(dir.path());
    const fs::path file = dir / "save.json";
    // The unnamed stream closes at the end of this statement, so the JSON is complete on disk
    // before a command reads it.
    std::ofstream(file) << R"({"Save": 2, "Level": 9})";
    for (const Attempt& attempt : GetParam().attempts) {
        std::vector<std::string> arguments = attempt.command;
        // Has to come before --data-dir is appended, while the placeholder is still the last word.
        if (arguments.back() == "FILE") arguments.back() = file.string();
        SCOPED_TRACE(arguments[0] + " " + arguments[1]);
        arguments.insert(arguments.end(), {"--data-dir", data.string()});
        const auto run = runDeadrise(arguments);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(attempt.says), std::string::npos) << run.output;
        // A second error or a stray log line fails the attempt even when the expected words are
        // there.
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << "one line: " << run.output;
    }
}

// The folder is made first because mkfifo does not create missing parents; `make` then puts
// something other than a save at the save's own path.
fs::path withSaveFile(const fs::path& dir, const std::function<void(const fs::path&)>& make) {
    const fs::path data = dir / "data";
    fs::create_directories(data);
    make(data / "savegame.db");
    return data;
}

const std::string kFifo = "is a FIFO (a named pipe), where the saved game's file should be: move it away";
const std::string kFolder = "is a folder, where the saved game's file should be: move it away";
// The length printed before these words depends on the path, so only the fixed part is matched.
const std::string kLong =
    "bytes long, and SQLite opens paths of at most 503 bytes: choose a folder with a shorter path";

INSTANTIATE_TEST_SUITE_P(
    DataFolder, UnusableFolderTest,
    testing::Values(UnusableFolder{"ASaveThatIsAFifo",
                                   [](const fs::path& dir) {
                                       return withSaveFile(dir,
                                                           [](const fs::path& save) { ::mkfifo(save.c_str(), 0644); });
                                   },
                                   {{kStart, kFifo}, {{"save", "show"}, kFifo}, {{"save", "import", "FILE"}, kFifo}}},
                    UnusableFolder{"ASaveThatIsAFolder",
                                   [](const fs::path& dir) {
                                       return withSaveFile(dir,
                                                           [](const fs::path& save) { fs::create_directories(save); });
                                   },
                                   {{kStart, kFolder},
                                    {{"save", "show"}, kFolder},
                                    {{"save", "export", "FILE"}, kFolder},
                                    {{"save", "import", "FILE"}, kFolder}}},
                    UnusableFolder{"APathOf512Bytes",
                                   [](const fs::path& dir) {
                                       // 512 bytes is over the limit of 503 before "/savegame.db"
                                       // adds its 12, which makes 524.
                                       const fs::path data = folderOfLength(dir, 512);
                                       fs::create_directories(data);
                                       return data;
                                   },
                                   {{kStart, kLong}, {{"save", "import", "FILE"}, kLong}}},
                    UnusableFolder{"ALockThatIsAFifo",
                                   [](const fs::path& dir) {
                                       const fs::path data = dir / "data";
                                       fs::create_directories(data);
                                       ::mkfifo((data / "deadrise.lock").c_str(), 0644);
                                       return data;
                                   },
                                   {{kStart, "deadrise.lock\": it is not a regular file; move that file away"},
                                    {{"save", "import", "FILE"}, "it is not a regular file"}}}),
    test::CaseName{});

// A full disk, made for the test alone: a small memory disk, filled, in a mount namespace of
// its own (where unprivileged namespaces are allowed), holding a saved game and a backup.
TEST(FullDisk, AStartAnImportAndARestoreSayTheDiskIsFullAndWhatToDo) {
    // Tries the same unshare options the runs below use: -r maps the user to root, which mounting
    // needs, and -m keeps the mount private to that process.
    if (std::system("unshare -rm true >/dev/null 2>&1") != 0) GTEST_SKIP() << "no mount namespace for a full disk";
    test::TempDir dir;
    const fs::path source = dir / "source";
    const fs::path disk = dir / "disk";
    fs::create_directories(disk);
    {
        // The inner scope closes the store before the shell copies the folder, so cp does not meet
        // a database still in use. The backup is there for `save restore 1` to find.
        SqliteStore store(source / "savegame.db");
        store.replaceAll(kGame);
        fs::create_directories(source / "backups");
        store.copyTo(source / "backups" / "savegame-20261224-230000Z-00-hourly.db");
    }
    const fs::path file = dir / "save.json";
    std::ofstream(file) << R"({"Save": 2, "Level": 9})";
    const std::string data = (disk / "data").string();

    for (const std::vector<std::string>& command : std::vector<std::vector<std::string>>{
             {"--headless", "--seconds", "0.5"}, {"save", "import", file.string()}, {"save", "restore", "1"}}) {
        SCOPED_TRACE(command[0] + " " + command[1]);
        // The shell gets disk as $0 and source as $1; shift drops only $1, so "$@" is then the
        // game and its arguments. A semicolon follows the fill because cat is meant to fail once
        // the 256k are used up, and its own error is discarded to stay out of the output. The
        // mount ends with the process, so each command meets a newly filled disk. exec replaces
        // the shell, which makes the game's exit code the one pclose reports.
        std::string line =
            "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy unshare -rm sh -c '"
            "mount -t tmpfs -o size=256k tmpfs \"$0\" && cp -r \"$1\" \"$0/data\" && "
            "{ cat /dev/zero > \"$0/fill\"; } 2>/dev/null; shift; exec \"$@\"' ";
        // Single quotes keep spaces in a path together; a path holding a single quote would break
        // the line.
        for (const std::string& word : std::vector<std::string>{disk.string(), source.string(), DEADRISE_EXE})
            line += "'" + word + "' ";
        for (const std::string& word : command) line += "'" + word + "' ";
        line += "--data-dir '" + data + "' 2>&1";
        std::string output;
        FILE* pipe = ::popen(line.c_str(), "r");
        ASSERT_TRUE(pipe);
        std::array<char, 4096> buffer{};
        while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
        const int status = ::pclose(pipe);
        EXPECT_EQ(WEXITSTATUS(status), 1) << output;
        EXPECT_NE(output.find("Cannot write in the data folder \"" + data +
                              "\": No space left on device; make room on that disk"),
                  std::string::npos)
            << output;
    }
}

// SQLite reads a logged save through an index beside it, which a read-only folder cannot take.
TEST(ReadOnlyFolder, ShowReadsASaveWhoseLogHasNoIndexBesideIt) {
    test::TempDir dir;
    const fs::path data = dir / "data";
    fs::create_directories(data);
    {
        SqliteStore store(dir / "savegame.db");
        store.replaceAll(kGame);
        store.setInt("Level", 9);  // in the log alone until the store closes
        // Copied while the store is still open, because SQLite folds the log into the database and
        // deletes it when the last connection closes. The "-shm" index is left behind on purpose.
        for (const char* name : {"savegame.db", "savegame.db-wal"}) fs::copy_file(dir / name, data / name);
    }
    ASSERT_FALSE(fs::exists(data / "savegame.db-shm"));
    // The game runs here without owning these files, so it needs the parent folder opened to reach
    // data at all.
    fs::permissions(dir.path(), fs::perms::all);
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Changing a file's mode needs search permission on its folder, not write permission, so this
    // still works after the folder is locked.
    for (const char* name : {"savegame.db", "savegame.db-wal"})
        fs::permissions(data / name, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const auto shown = test::runDeadriseWithoutOwnership({"save", "show", "--data-dir", data.string()});
    // Write permission comes back before the checks so that the temporary folder can be emptied
    // and removed.
    fs::permissions(data, fs::perms::all);

    EXPECT_EQ(shown.exitCode, 0) << shown.output;
    // 9 stands only in the log; reading the database file without it could not give this value.
    EXPECT_NE(shown.output.find("Level          int     9"), std::string::npos) << shown.output;
    EXPECT_FALSE(fs::exists(data / "savegame.db-shm"));
}

}  // namespace
