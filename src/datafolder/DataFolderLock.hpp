#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

namespace game {

/// One game per data folder: a lock on "deadrise.lock" in the folder, held by a running game
/// (and by `save import` and `save restore` while they change the saved game), so that two
/// copies never overwrite each other's saves. It is the system's lock on an open file (flock),
/// so it goes with the process: a game that is killed or crashes leaves no stale lock. The file
/// holds the holder's pid and what it is, so that a refused start can name it.
class DataFolderLock {
public:
    /// Another process holds the lock; the message names it ("the data folder "D" is in use by
    /// another deadrise: pid 4242, a headless game").
    class Busy : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// Takes the lock of `folder` (which must exist) for this process, which is `holder` ("a
    /// game in a window", "save import"...). Throws Busy when another process holds it, and
    /// std::runtime_error naming the file when it cannot be opened or is not a file. On a file
    /// system that has no locks the lock is not held: that is logged, and the game goes on.
    static DataFolderLock Take(const std::filesystem::path& folder, const std::string& holder);
    /// The lock for a save command that replaces the saved game (`command` "import" or
    /// "restore"): a running game would undo it with its next save. Busy then says so and ends
    /// with `nothingDone` ("nothing was imported").
    static DataFolderLock TakeForCommand(const std::filesystem::path& folder, const std::string& command,
                                         const std::string& nothingDone);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    /// Releases the lock.
    ~DataFolderLock();

    /// "<folder>/deadrise.lock".
    static std::filesystem::path FileIn(const std::filesystem::path& folder);

private:
    explicit DataFolderLock(int descriptor) : descriptor_(descriptor) {}

    int descriptor_ = -1;
};

}  // namespace game
