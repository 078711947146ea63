#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Clock.hpp"
#include "platform/store/KeyValueStore.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The saved game in one SQLite file.
///
/// The file runs in write-ahead-log mode with synchronous=NORMAL: a killed process never leaves
/// a torn save, and at worst a power cut loses the saves since the last checkpoint. Values live
/// in one table with SQLite's own INTEGER and TEXT types. Keys are bound as parameters of
/// statements prepared once per store, so any text is a safe key and a save is cheap.
///
/// Not thread-safe: one store is used from one thread at a time.
class SqliteStore final : public KeyValueStore {
public:
    /// Opens the store at `path`, creating the file and its folder when missing.
    ///
    /// The whole file is checked (PRAGMA integrity_check). A file that is not a sound SQLite
    /// database (garbage, a cut-off header, a file cut inside its data, a damaged page) is never
    /// deleted:
    /// it is renamed to "<name>.unreadable-YYYYMMDD-HHMMSS" (local time of `clock`, with "-1",
    /// "-2" ... added when that name is taken), a warning naming both paths is logged, and a new
    /// empty store is made at `path`. Its write-ahead log, if any, goes with it ("<aside>-wal").
    /// A file found damaged later, by any read or write, makes that operation throw StoreError
    /// saying so; the next write (or transaction) sets the file aside the same way first and
    /// goes to a new store.
    ///
    /// Throws StoreError, naming the path, when the folder cannot be made or written or the
    /// file cannot be opened.
    explicit SqliteStore(std::filesystem::path path);
    /// Asks for a store that only reads (the save commands' show and export).
    struct ReadOnly {};
    /// Opens the existing store at `path` for reading only: nothing is made, changed or moved,
    /// so a read-only folder or file is fine (a log there without its index is read from a
    /// private temporary copy, removed at close). Throws StoreError naming the path when it is
    /// missing, cannot be opened, or is damaged (which the game sets aside at its next start).
    SqliteStore(std::filesystem::path path, ReadOnly);
    SqliteStore(std::filesystem::path path, const Clock& clock);
    /// Closes the store (see close()).
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    void setInt(const std::string& key, std::int32_t value) override;
    void setString(const std::string& key, const std::string& value) override;
    /// Also gives `defaultValue` for a value that the store itself never writes (a float, a blob,
    /// an integer beyond 32 bits), should the file have been edited by hand.
    std::int32_t getInt(const std::string& key, std::int32_t defaultValue = 0) const override;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const override;
    bool hasKey(const std::string& key) const override;

    void beginTransaction() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;

    /// Leaves out values of types the store never writes (see getInt).
    std::vector<StoreEntry> entries() const override;
    void replaceAll(const std::vector<StoreEntry>& entries) override;

    /// Copies the store as its last commit left it to the file `target`, with SQLite's online
    /// backup, as a database of its own without a log beside it. The copy is written under a
    /// temporary name in `target`'s folder ("<target>.partial-<pid>") and renamed to `target`
    /// once whole and on disk, so `target` is never half a copy, even after a kill. Throws
    /// StoreError naming `target` when the copy cannot be made (a missing, read-only or full
    /// folder); nothing is left behind then. Throws std::logic_error inside a transaction.
    void copyTo(const std::filesystem::path& target) const;
    /// Makes the store hold exactly what the database file `source` holds (a copy made by
    /// copyTo), in one write of its own: a killed process leaves the store whole, as it was
    /// or as `source`. `source` is only read, and checked whole first. Throws StoreError naming
    /// `source` when it is missing or damaged, or the store cannot take it; the store is then
    /// as it was. Throws std::logic_error inside a transaction.
    void copyFrom(const std::filesystem::path& source);

    /// Sets the file aside as one found damaged at opening is (with its log, byte for byte, and
    /// the warning that names both paths and `why`), and goes on with a new empty store at the
    /// path: for a file that SQLite reads well but that holds what the game cannot load.
    /// Throws std::logic_error on a store opened for reading only or inside a transaction.
    void setAside(const std::string& why);

    /// Checks the whole file now, as opening does (PRAGMA integrity_check: some 25 microseconds for a
    /// saved game of 300 floors), for damage written into it since. What SQLite found wrong, or
    /// nothing when the file is sound. A damaged file is then set aside before the next write,
    /// like one that a read or a write found damaged, and the next save goes to a new store.
    std::optional<std::string> findDamage() const;

    /// Rolls back an unfinished transaction, writes the log into the database file and closes it.
    /// Afterwards every operation throws StoreError. Closing twice does nothing.
    void close();
    bool isOpen() const { return database_ != nullptr; }

    const std::filesystem::path& path() const { return path_; }
    /// Where an unreadable file found at opening was moved, if one was.
    const std::optional<std::filesystem::path>& setAsidePath() const { return setAsidePath_; }
    /// The connection's journal mode as SQLite reports it ("wal").
    std::string journalMode() const;
    /// The connection's synchronous level as SQLite reports it (1 is NORMAL).
    int synchronousLevel() const;

    /// Makes sure `folder` exists (with its parents) and that a file can be written in it.
    /// Throws StoreError naming the folder otherwise.
    static void ensureWritableFolder(const std::filesystem::path& folder);

private:
    struct DatabaseCloser {
        void operator()(sqlite3* database) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    enum class OpenResult { Opened, Unreadable };

    OpenResult tryOpen();
    bool passesIntegrityCheck() const;
    void setAsideUnreadableFile(const Clock& clock);
    void setAsideIfDamaged();
    void closeAsFound();
    void requireNoTransaction(const char* what) const;
    void removePrivateCopy();
    void prepareStatements();
    Statement prepare(const char* sql) const;
    void execute(sqlite3_stmt* statement) const;
    bool stepToKey(const std::string& key) const;
    std::optional<StoreEntry::Value> readValue(const std::string& key) const;
    /// The connection; throws StoreError once the store is closed.
    sqlite3* requireOpen() const;
    [[noreturn]] void fail(const std::string& what) const;

    std::filesystem::path path_;
    bool readOnly_ = false;
    std::filesystem::path readFrom_;  // a private copy that a read-only store reads instead
    std::optional<std::filesystem::path> setAsidePath_;
    mutable std::string damage_;    // what SQLite found wrong, for the messages
    mutable bool damaged_ = false;  // a read or write found the file damaged after opening
    Database database_;
    Statement upsert_;
    Statement select_;
    Statement selectAll_;
    Statement deleteAll_;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
};

}  // namespace engine
