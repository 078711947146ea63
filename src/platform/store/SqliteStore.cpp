#include "platform/store/SqliteStore.hpp"

#include <cerrno>
#include <cstring>
#include <limits>
#include <span>
#include <stdexcept>
#include <string_view>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/Log.hpp"
#include "platform/base/SystemClock.hpp"
#include "platform/store/StoreError.hpp"
#include "platform/store/StoreTransaction.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Another process (the save command, a second copy of the game) may hold the write lock for a
// moment; wait that long for it before giving up.
constexpr int kBusyTimeoutMilliseconds = 1000;

// Resets a statement when the scope ends, so that it is ready for its next use and releases
// its read lock even when a step threw.
using ResetOnExit = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

bool isUnreadable(int resultCode) {
    const int primary = resultCode & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

fs::path withSuffix(const fs::path& path, const std::string& suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

bool pathExists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

// The first "<path>.unreadable-<stamp>", "<path>.unreadable-<stamp>-1", ... that is not taken.
fs::path freeSetAsideName(const fs::path& path, const std::tm& local) {
    const fs::path base =
        withSuffix(path, fmt::format(".unreadable-{:04}{:02}{:02}-{:02}{:02}{:02}", local.tm_year + 1900,
                                     local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec));
    fs::path candidate = base;
    for (int number = 1; pathExists(candidate); ++number) candidate = withSuffix(base, "-" + std::to_string(number));
    return candidate;
}

// The name SQLite is given for the file at `path`. SQLite reads a name beginning "file:" as a
// URI whenever URIs are on, and this system's SQLite turns them on for every open, whatever its
// flags say: a relative path beginning so ("file:x", a folder of that name) is given as
// "./file:x", which is the same file and no URI.
std::string fileNameOf(const fs::path& path) {
    std::string name = path.string();
    if (path.is_relative() && name.starts_with("file:")) name.insert(0, "./");
    return name;
}

// SQLite's findings of damage on one line, for a message: "Page 5: ...; Page 6: ...", without its
// "*** in database main ***" heading, and cut after a few findings.
std::string oneLine(std::string_view findings) {
    constexpr std::string_view heading = "*** in database main ***";
    constexpr std::size_t longest = 240;
    if (findings.starts_with(heading)) findings.remove_prefix(heading.size());
    std::string line;
    for (const char c : findings) {
        if (c == '\n' || c == '\r') {
            if (!line.empty() && !line.ends_with("; ")) line += "; ";
        } else {
            line += c;
        }
    }
    while (line.ends_with("; ")) line.resize(line.size() - 2);
    if (line.size() > longest) line = line.substr(0, longest) + "...";
    return line.empty() ? "damaged" : line;
}

// A value as the store's interface sees it; nothing for a type the store never writes.
std::optional<StoreEntry::Value> columnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 number = sqlite3_column_int64(row, column);
            if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
                return std::nullopt;
            return static_cast<std::int32_t>(number);
        }
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
            return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
        }
        default: return std::nullopt;
    }
}

// The file for reading only. SQLite reads a write-ahead-logged file through an index beside it,
// which a read-only folder cannot hold; without a log the file alone is the whole save, and
// is opened as unchanging, which needs no index.
std::string readOnlyUri(const fs::path& path) {
    std::string uri = "file:";
    for (const char c : path.string()) {
        if (c == '%' || c == '?' || c == '#') {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            uri += c;
        }
    }
    return uri + (pathExists(withSuffix(path, "-wal")) ? "?mode=ro" : "?mode=ro&immutable=1");
}

// Copies every page of `from` into `to` in one step, so the copy is one consistent snapshot of
// `from` and one write transaction of `to`. The SQLite result code.
int copyDatabase(sqlite3* from, sqlite3* to) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup) return sqlite3_errcode(to);
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    return stepped == SQLITE_DONE ? finished : stepped;
}

// Flushes the folder's entry of a file just renamed into it, so the rename survives a power cut.
void syncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

void removeQuietly(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

// SQLite names its files by the store's whole path with a suffix ("-journal" the longest) in a
// buffer of 512 bytes; a longer path fails with nothing but "unable to open database file".
constexpr std::size_t kLongestSqlitePath = 512 - sizeof("-journal");

void requireShortEnoughPath(const fs::path& path) {
    std::error_code ignored;
    const fs::path whole = fs::absolute(path, ignored);
    const std::size_t length = (whole.empty() ? path : whole).string().size();
    if (length > kLongestSqlitePath)
        throw StoreError(
            fmt::format("The path of \"{}\" is {} bytes long, and SQLite opens paths of at most {} bytes: "
                        "choose a folder with a shorter path",
                        path.string(), length, kLongestSqlitePath));
}

const char* kindOfFile(const fs::file_status& status) {
    switch (status.type()) {
        case fs::file_type::directory: return "a folder";
        case fs::file_type::fifo: return "a FIFO (a named pipe)";
        case fs::file_type::socket: return "a socket";
        case fs::file_type::block:
        case fs::file_type::character: return "a device";
        default: return "not a regular file";
    }
}

// What lies where the store's file should be must be a file, or nothing (a new store is made):
// SQLite would block on a FIFO or say "disk I/O error", and "unable to open" for a folder.
void requireFileOrNothing(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found || fs::is_regular_file(status)) return;
    if (error) return;  // SQLite says what it finds
    throw StoreError(
        fmt::format("\"{}\" is {}, where the saved game's file should be: move it away (the game then "
                    "starts a new saved game) or choose another data folder",
                    path.string(), kindOfFile(status)));
}

// A log without its index in a folder this user cannot write: SQLite can neither make the index
// nor read the log without one ("unable to open database file"), and leaving the log out would
// show an older save than the game's.
bool needsPrivateCopy(const fs::path& path) {
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    return pathExists(withSuffix(path, "-wal")) && !pathExists(withSuffix(path, "-shm")) &&
           ::access(folder.c_str(), W_OK) != 0;
}

// The file and its log copied into a fresh private folder, where SQLite can index the log.
fs::path privateCopyOf(const fs::path& path) {
    std::string pattern = (fs::temp_directory_path() / "deadrise-read-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw StoreError(
            fmt::format("The saved game \"{}\" has a log but no index beside it, in a folder that cannot "
                        "be written, and no temporary folder could be made to read it: {}",
                        path.string(), std::strerror(errno)));
    const fs::path copy = fs::path(pattern) / path.filename();
    std::error_code error;
    fs::copy_file(path, copy, error);
    if (!error) fs::copy_file(withSuffix(path, "-wal"), withSuffix(copy, "-wal"), error);
    if (error) {
        fs::remove_all(pattern, error);
        throw StoreError(
            fmt::format("The saved game \"{}\" has a log but no index beside it, in a folder that cannot "
                        "be written, and could not be copied to read it: {}",
                        path.string(), error.message()));
    }
    return copy;
}

// What the player can do about a failed write, by its cause.
std::string whatToDoAbout(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return "make room on that disk, or choose a data folder on another one";
        case EACCES:
        case EPERM:
        case EROFS: return "give this user the right to write there, or choose another data folder";
        default: return "choose another data folder";
    }
}

void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace

void SqliteStore::DatabaseCloser::operator()(sqlite3* database) const { sqlite3_close_v2(database); }
void SqliteStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteStore::SqliteStore(std::filesystem::path path) : SqliteStore(std::move(path), SystemClock{}) {}

SqliteStore::SqliteStore(std::filesystem::path path, ReadOnly) : path_(std::move(path)), readOnly_(true) {
    requireShortEnoughPath(path_);
    requireFileOrNothing(path_);
    if (needsPrivateCopy(path_)) readFrom_ = privateCopyOf(path_);
    try {
        if (tryOpen() == OpenResult::Unreadable)
            throw StoreError(
                fmt::format("The saved game \"{}\" is damaged ({}); the game keeps it aside and starts a new "
                            "one at its next start",
                            path_.string(), damage_.empty() ? sqlite3_errmsg(database_.get()) : damage_));
        prepareStatements();
    } catch (...) {
        database_.reset();
        removePrivateCopy();
        throw;
    }
}

SqliteStore::SqliteStore(std::filesystem::path path, const Clock& clock) : path_(std::move(path)) {
    const fs::path folder = path_.parent_path();
    ensureWritableFolder(folder.empty() ? fs::path(".") : folder);
    requireShortEnoughPath(path_);
    requireFileOrNothing(path_);
    if (tryOpen() == OpenResult::Unreadable) {
        setAsideUnreadableFile(clock);
        if (tryOpen() == OpenResult::Unreadable) fail("A new saved game could not be started at");
    }
    prepareStatements();
}

SqliteStore::~SqliteStore() { close(); }

// Opens the file and reads it whole: the integrity check visits every page, so a file cut
// inside its data or damaged anywhere is found now rather than by a later save.
SqliteStore::OpenResult SqliteStore::tryOpen() {
    sqlite3* raw = nullptr;
    const int flags = readOnly_ ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const std::string name = readOnly_ ? readOnlyUri(readFrom_.empty() ? path_ : readFrom_) : fileNameOf(path_);
    const int opened = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    database_.reset(raw);  // closed again by the owner even when opening failed
    if (opened != SQLITE_OK) fail("Cannot open the saved game");
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMilliseconds);

    const char* const setup[] = {
        "PRAGMA journal_mode=WAL",
        "PRAGMA synchronous=NORMAL",
        "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
    };
    for (const char* sql : readOnly_ ? std::span<const char* const>() : std::span(setup)) {
        const int result = sqlite3_exec(raw, sql, nullptr, nullptr, nullptr);
        if (isUnreadable(result)) return OpenResult::Unreadable;
        if (result != SQLITE_OK) fail("Cannot open the saved game");
    }
    if (!passesIntegrityCheck()) return OpenResult::Unreadable;
    if (readOnly_) return OpenResult::Opened;
    if (const std::string mode = journalMode(); mode != "wal")
        Log::warning("The saved game \"{}\" runs without a write-ahead log (journal mode {})", path_.string(), mode);
    return OpenResult::Opened;
}

// True when SQLite finds every page of the file sound and the table of values is there.
bool SqliteStore::passesIntegrityCheck() const {
    for (const char* sql : {"PRAGMA integrity_check", "SELECT count(*) FROM kv"}) {
        sqlite3_stmt* raw = nullptr;
        const int prepared = sqlite3_prepare_v2(database_.get(), sql, -1, &raw, nullptr);
        const Statement statement(raw);
        if (isUnreadable(prepared)) return false;
        if (prepared != SQLITE_OK) fail("Cannot check the saved game");
        const int step = sqlite3_step(statement.get());
        if (isUnreadable(step)) return false;
        if (step != SQLITE_ROW) fail("Cannot check the saved game");
        const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        if (sql[0] == 'P' && (answer == nullptr || std::string_view(answer) != "ok")) {
            damage_ = answer ? oneLine(answer) : "damaged";
            return false;
        }
    }
    return true;
}

std::optional<std::string> SqliteStore::findDamage() const {
    // The pages this connection holds would be checked as they were read, not as the file now is.
    sqlite3_db_release_memory(requireOpen());
    if (passesIntegrityCheck()) return std::nullopt;
    if (damage_.empty()) damage_ = sqlite3_errmsg(database_.get());
    if (!readOnly_) damaged_ = true;
    return damage_;
}

// Moves the damaged file out of the way, its write-ahead log with it, so that nothing of it is
// lost and nothing of it leaks into the new saved game.
void SqliteStore::setAsideUnreadableFile(const Clock& clock) {
    database_.reset();
    const fs::path target = freeSetAsideName(path_, clock.localTime());
    std::error_code error;
    fs::rename(path_, target, error);
    if (error)
        throw StoreError(fmt::format("The saved game \"{}\" cannot be read and cannot be moved to \"{}\": {}",
                                     path_.string(), target.string(), error.message()));
    if (pathExists(withSuffix(path_, "-wal"))) fs::rename(withSuffix(path_, "-wal"), withSuffix(target, "-wal"), error);
    fs::remove(withSuffix(path_, "-shm"), error);
    setAsidePath_ = target;
    Log::warning("The saved game \"{}\" could not be read ({}); it was kept as \"{}\" and a new saved game was started",
                 path_.string(), damage_.empty() ? "not a database" : damage_, target.string());
}

// A read or a write found the file damaged after it opened well. It is set aside like a file
// found damaged at opening, before the next write, and a new store takes its place, so the next
// save is whole again. Its connection closes without copying its log into it first: the file
// is kept as it was found.
void SqliteStore::setAsideIfDamaged() {
    if (!damaged_ || !database_ || inTransaction()) return;
    damaged_ = false;
    closeAsFound();
    setAsideUnreadableFile(SystemClock{});
    if (tryOpen() == OpenResult::Unreadable) fail("A new saved game could not be started at");
    prepareStatements();
}

void SqliteStore::setAside(const std::string& why) {
    requireOpen();
    if (readOnly_) throw std::logic_error("A saved game opened for reading only cannot be set aside");
    requireNoTransaction("set aside");
    damage_ = why;
    closeAsFound();
    setAsideUnreadableFile(SystemClock{});
    if (tryOpen() == OpenResult::Unreadable) fail("A new saved game could not be started at");
    prepareStatements();
}

// Readies the connection to close without copying its log into the file first, so that the
// file and its log are kept as they were found.
void SqliteStore::closeAsFound() {
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    for (Statement* statement : {&upsert_, &select_, &selectAll_, &deleteAll_, &begin_, &commit_, &rollback_})
        statement->reset();
}

void SqliteStore::prepareStatements() {
    upsert_ =
        prepare("INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    select_ = prepare("SELECT value FROM kv WHERE key = ?1");
    selectAll_ = prepare("SELECT key, value FROM kv ORDER BY key");
    deleteAll_ = prepare("DELETE FROM kv");
    begin_ = prepare("BEGIN IMMEDIATE");
    commit_ = prepare("COMMIT");
    rollback_ = prepare("ROLLBACK");
}

SqliteStore::Statement SqliteStore::prepare(const char* sql) const {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(requireOpen(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK)
        fail(fmt::format("Cannot prepare \"{}\" on the saved game", sql));
    return Statement(raw);
}

// Runs a statement that returns no rows, leaving it ready for its next use.
void SqliteStore::execute(sqlite3_stmt* statement) const {
    requireOpen();
    ResetOnExit reset(statement, sqlite3_reset);
    if (sqlite3_step(statement) != SQLITE_DONE)
        fail(fmt::format("Cannot run \"{}\" on the saved game", sqlite3_sql(statement)));
}

sqlite3* SqliteStore::requireOpen() const {
    if (!database_) throw StoreError(fmt::format("The saved game \"{}\" is closed", path_.string()));
    return database_.get();
}

void SqliteStore::fail(const std::string& what) const {
    const char* reason = database_ ? sqlite3_errmsg(database_.get()) : "not open";
    if (database_ && !readOnly_ && isUnreadable(sqlite3_extended_errcode(database_.get()))) {
        damaged_ = true;
        damage_ = reason;
        throw StoreError(fmt::format("{} \"{}\": {}; the file is damaged and is set aside before the next save", what,
                                     path_.string(), reason));
    }
    if (database_ && (sqlite3_extended_errcode(database_.get()) & 0xFF) == SQLITE_FULL)
        throw StoreError(fmt::format("{} \"{}\": {}; {}", what, path_.string(), reason, whatToDoAbout(ENOSPC)));
    throw StoreError(fmt::format("{} \"{}\": {}", what, path_.string(), reason));
}

// ---- values --------------------------------------------------------------------------------

void SqliteStore::setInt(const std::string& key, std::int32_t value) {
    setAsideIfDamaged();
    requireOpen();
    bindText(upsert_.get(), 1, key);
    sqlite3_bind_int64(upsert_.get(), 2, value);
    execute(upsert_.get());
}

void SqliteStore::setString(const std::string& key, const std::string& value) {
    setAsideIfDamaged();
    requireOpen();
    bindText(upsert_.get(), 1, key);
    bindText(upsert_.get(), 2, value);
    execute(upsert_.get());
}

// Binds `key` to the lookup and steps it: true when the key exists, and its row is then current.
// The caller resets the lookup.
bool SqliteStore::stepToKey(const std::string& key) const {
    requireOpen();
    bindText(select_.get(), 1, key);
    const int result = sqlite3_step(select_.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        fail(fmt::format("Cannot read the key \"{}\" of the saved game", key));
    return result == SQLITE_ROW;
}

// The value under `key`; nothing when the key is missing or holds a type the store never writes.
std::optional<StoreEntry::Value> SqliteStore::readValue(const std::string& key) const {
    ResetOnExit reset(select_.get(), sqlite3_reset);
    if (!stepToKey(key)) return std::nullopt;
    return columnValue(select_.get(), 0);
}

std::int32_t SqliteStore::getInt(const std::string& key, std::int32_t defaultValue) const {
    const auto value = readValue(key);
    const auto* number = value ? std::get_if<std::int32_t>(&*value) : nullptr;
    return number ? *number : defaultValue;
}

std::string SqliteStore::getString(const std::string& key, const std::string& defaultValue) const {
    auto value = readValue(key);
    auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? std::move(*text) : defaultValue;
}

bool SqliteStore::hasKey(const std::string& key) const {
    ResetOnExit reset(select_.get(), sqlite3_reset);
    return stepToKey(key);
}

std::vector<StoreEntry> SqliteStore::entries() const {
    requireOpen();
    ResetOnExit reset(selectAll_.get(), sqlite3_reset);
    std::vector<StoreEntry> result;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(selectAll_.get())) == SQLITE_ROW) {
        auto value = columnValue(selectAll_.get(), 1);
        if (!value) continue;
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(selectAll_.get(), 0));
        result.push_back(
            {std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(selectAll_.get(), 0))), std::move(*value)});
    }
    if (step != SQLITE_DONE) fail("Cannot list the keys of the saved game");
    return result;
}

void SqliteStore::replaceAll(const std::vector<StoreEntry>& entries) {
    setAsideIfDamaged();
    StoreTransaction transaction(*this);
    execute(deleteAll_.get());
    for (const StoreEntry& entry : entries) {
        if (entry.type() == StoreEntry::Type::Int)
            setInt(entry.key, entry.intValue());
        else
            setString(entry.key, entry.stringValue());
    }
    transaction.commit();
}

// ---- copies -------------------------------------------------------------------------------

void SqliteStore::requireNoTransaction(const char* what) const {
    if (inTransaction()) throw std::logic_error(fmt::format("The saved game cannot be {} inside a transaction", what));
}

void SqliteStore::copyTo(const std::filesystem::path& target) const {
    sqlite3* source = requireOpen();
    requireNoTransaction("copied");
    const fs::path partial = withSuffix(target, fmt::format(".partial-{}", ::getpid()));
    Database copy;
    const auto failCopy = [&](const std::string& reason) {
        copy.reset();
        // The copy takes the log mode of the store with its first page, so a copy cut short
        // may have a log and its index beside it as well as a journal.
        for (const char* suffix : {"", "-journal", "-wal", "-shm"}) removeQuietly(withSuffix(partial, suffix));
        throw StoreError(
            fmt::format("Cannot copy the saved game \"{}\" to \"{}\": {}", path_.string(), target.string(), reason));
    };
    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(fileNameOf(partial).c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    copy.reset(raw);
    if (opened != SQLITE_OK) failCopy(raw ? sqlite3_errmsg(raw) : "out of memory");
    // The copy is a file of its own: a rollback journal only while it is written, no log after.
    if (copyDatabase(source, copy.get()) != SQLITE_OK ||
        sqlite3_exec(copy.get(), "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) != SQLITE_OK)
        failCopy(sqlite3_errmsg(copy.get()));
    if (sqlite3_close(copy.release()) != SQLITE_OK) failCopy("the copy did not close cleanly");
    std::error_code error;
    fs::rename(partial, target, error);
    if (error) failCopy(error.message());
    syncFolder(target.parent_path());
}

void SqliteStore::copyFrom(const std::filesystem::path& source) {
    setAsideIfDamaged();
    requireOpen();
    requireNoTransaction("replaced");
    const SqliteStore copy(source, ReadOnly{});
    if (copyDatabase(copy.database_.get(), database_.get()) != SQLITE_OK)
        throw StoreError(fmt::format("Cannot put \"{}\" back as the saved game \"{}\": {}", source.string(),
                                     path_.string(), sqlite3_errmsg(database_.get())));
}

// ---- transactions --------------------------------------------------------------------------

void SqliteStore::beginTransaction() {
    setAsideIfDamaged();
    requireOpen();
    if (inTransaction()) throw std::logic_error("A transaction of the saved game is already open");
    execute(begin_.get());
}

void SqliteStore::commit() {
    requireOpen();
    if (!inTransaction()) throw std::logic_error("No transaction of the saved game is open");
    try {
        execute(commit_.get());
    } catch (const StoreError&) {
        // Some failures leave the transaction open; end it so the store keeps its last snapshot.
        if (inTransaction()) sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqliteStore::rollback() {
    if (inTransaction()) execute(rollback_.get());
}

bool SqliteStore::inTransaction() const { return database_ && sqlite3_get_autocommit(database_.get()) == 0; }

// ---- lifetime and diagnostics --------------------------------------------------------------

void SqliteStore::close() {
    if (!database_) return removePrivateCopy();
    if (inTransaction()) sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    for (Statement* statement : {&upsert_, &select_, &selectAll_, &deleteAll_, &begin_, &commit_, &rollback_})
        statement->reset();
    // Closing the last connection copies the log into the database file and syncs it.
    sqlite3* database = database_.release();
    if (sqlite3_close(database) != SQLITE_OK) {
        Log::error("The saved game \"{}\" did not close cleanly: {}", path_.string(), sqlite3_errmsg(database));
        sqlite3_close_v2(database);
    }
    removePrivateCopy();
}

void SqliteStore::removePrivateCopy() {
    if (readFrom_.empty()) return;
    std::error_code ignored;
    fs::remove_all(readFrom_.parent_path(), ignored);
    readFrom_.clear();
}

std::string SqliteStore::journalMode() const {
    Statement statement = prepare("PRAGMA journal_mode");
    if (sqlite3_step(statement.get()) != SQLITE_ROW) fail("Cannot read the journal mode of the saved game");
    return reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
}

int SqliteStore::synchronousLevel() const {
    Statement statement = prepare("PRAGMA synchronous");
    if (sqlite3_step(statement.get()) != SQLITE_ROW) fail("Cannot read the synchronous level of the saved game");
    return sqlite3_column_int(statement.get(), 0);
}

void SqliteStore::ensureWritableFolder(const std::filesystem::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder, error))
        throw StoreError(fmt::format("Cannot create the data folder \"{}\": {}", folder.string(),
                                     error ? error.message() : "a file of that name is in the way"));
    const fs::path probe = folder / fmt::format(".write-check-{}", ::getpid());
    const int descriptor = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    int failure = descriptor < 0 ? errno : 0;
    if (descriptor >= 0) {
        if (::write(descriptor, "ok", 2) != 2) failure = errno ? errno : ENOSPC;
        if (::close(descriptor) != 0 && failure == 0) failure = errno;
        ::unlink(probe.c_str());
    }
    if (failure != 0)
        throw StoreError(fmt::format("Cannot write in the data folder \"{}\": {}; {}", folder.string(),
                                     std::strerror(failure), whatToDoAbout(failure)));
}

}  // namespace engine
