/*
 * Carries out one save request on the data folder and turns a standard exception thrown on the way
 * into one line on the error stream and exit code 1. Listing and exporting open the saved game
 * read only and work from the entries taken out of it. Importing checks the whole file first, then
 * locks the folder, opens the store for writing, keeps a copy of its contents and only then
 * replaces them. The backup actions are passed on with the resolved folder.
 */
#include "commands/SaveCommand.hpp"

#include <algorithm>
#include <ostream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "commands/BackupCommand.hpp"
#include "commands/ListedText.hpp"
#include "commands/SavedGameImport.hpp"
#include "datafolder/DataFolder.hpp"
#include "datafolder/DataFolderLock.hpp"
#include "platform/store/SqliteStore.hpp"
#include "platform/system/AtomicFileWriter.hpp"

namespace game {
namespace {

using engine::StoreEntry;
using nlohmann::json;

// The saved game as it is, only read: a missing file is an error here rather than a new empty
// store, and a damaged one is reported and left where it is (the game sets it aside).
std::unique_ptr<engine::SqliteStore> openExistingSave(const std::filesystem::path& folder) {
    const std::filesystem::path saveFile = DataFolder::saveFile(folder);
    std::error_code ignored;
    // With an error code passed in, a path that cannot be examined counts as missing instead of
    // throwing a filesystem error.
    if (!std::filesystem::exists(saveFile, ignored)) throw std::runtime_error("no saved game at " + saveFile.string());
    return std::make_unique<engine::SqliteStore>(saveFile, engine::SqliteStore::ReadOnly{});
}

// Text is quoted even when plain, so the text "5" cannot be mistaken for the integer 5.
std::string listedValue(const StoreEntry& entry) {
    return entry.type() == StoreEntry::Type::Int ? std::to_string(entry.intValue())
                                                 : ListedText::of(entry.stringValue(), true);
}

std::string padded(std::string text, std::size_t width) {
    // The larger of the two sizes is used because resizing to the bare width would cut longer
    // text.
    text.resize(std::max(text.size(), width), ' ');
    return text;
}

// Throws at the first entry that JSON cannot carry, so a caller gets either every entry or none.
json asJson(const std::vector<StoreEntry>& entries) {
    json document = json::object();
    for (const StoreEntry& entry : entries) {
        if (entry.type() == StoreEntry::Type::Int) {
            document[entry.key] = entry.intValue();
            continue;
        }
        // JSON carries only UTF-8; a key or text that is not cannot be exported faithfully.
        try {
            (void)json(entry.key).dump();
            (void)json(entry.stringValue()).dump();
        } catch (const json::type_error&) {
            // The trial dumps above fail here, where the key is still known; a failure in the
            // final dump could not name it. The key itself may be the invalid part, so it is shown
            // with replacement characters.
            throw std::runtime_error("cannot export " + ListedText::of(entry.key, true) +
                                     ": the key or its text is not valid UTF-8, which JSON cannot hold");
        }
        document[entry.key] = entry.stringValue();
    }
    return document;
}

std::string keysText(std::size_t count) { return std::to_string(count) + (count == 1 ? " key" : " keys"); }

}  // namespace

SaveCommand::SaveCommand(SaveRequest request, std::string dataDirectory)
    : request_(std::move(request)), dataDirectory_(std::move(dataDirectory)) {}

int SaveCommand::run(std::ostream& out, std::ostream& err) const {
    try {
        const std::filesystem::path folder = DataFolder::resolve(dataDirectory_);
        // An empty path means that no data folder was found, and stops every action before it
        // touches a file.
        if (folder.empty()) throw std::runtime_error(DataFolder::notFoundMessage());
        switch (request_.action) {
            case SaveRequest::Action::Show: show(folder, out, err); break;
            case SaveRequest::Action::Export: exportTo(folder, out); break;
            case SaveRequest::Action::Import: importFrom(folder, out); break;
            case SaveRequest::Action::Backups: BackupCommand::List(folder, out); break;
            case SaveRequest::Action::Restore: BackupCommand::Restore(folder, request_.file, out); break;
        }
        return 0;
    } catch (const std::exception& error) {
        err << "deadrise: " << error.what() << "\n";
        return 1;
    }
}

void SaveCommand::show(const std::filesystem::path& folder, std::ostream& out, std::ostream& err) const {
    // The store is a temporary that closes at the end of this statement; the listing works from
    // the entries alone.
    const std::vector<StoreEntry> entries = openExistingSave(folder)->entries();
    if (entries.empty()) {
        err << "deadrise: the saved game at " << DataFolder::saveFile(folder).string()
            << " holds no keys; the game starts a new one\n";
        // An empty store is only a message, not a failure: the exit code stays 0.
        return;
    }
    std::size_t keyWidth = 0;
    // Widths are measured on the keys as listed, since quoting lengthens them: a b has 3
    // characters but takes 5 with its quotes.
    for (const StoreEntry& entry : entries) keyWidth = std::max(keyWidth, ListedText::of(entry.key, false).size());
    for (const StoreEntry& entry : entries) {
        out << padded(ListedText::of(entry.key, false), keyWidth) << "  "
            << padded(std::string(StoreEntry::typeName(entry.type())), 6) << "  " << listedValue(entry) << "\n";
    }
}

void SaveCommand::exportTo(const std::filesystem::path& folder, std::ostream& out) const {
    const std::vector<StoreEntry> entries = openExistingSave(folder)->entries();
    // The document is built before the writer is called, so an entry that cannot be exported
    // leaves the target file untouched.
    engine::AtomicFileWriter::write(request_.file, asJson(entries).dump(2) + "\n");
    out << "exported " << keysText(entries.size()) << " of " << DataFolder::saveFile(folder).string() << " to "
        << request_.file << "\n";
}

void SaveCommand::importFrom(const std::filesystem::path& folder, std::ostream& out) const {
    // Parsed before the folder is locked or the store opened, so a refused file has no effect on
    // either.
    auto imported = SavedGameImport::fromFile(request_.file);
    if (auto* refused = std::get_if<SavedGameImport::Refusal>(&imported))
        throw std::runtime_error(refused->message + "; nothing was imported");
    const auto& entries = std::get<std::vector<StoreEntry>>(imported);
    engine::SqliteStore::ensureWritableFolder(folder);
    // Held until the function returns. Being declared before the store, it is released after the
    // store has closed.
    const DataFolderLock lock = DataFolderLock::TakeForCommand(folder, "import", "nothing was imported");
    engine::SqliteStore store(DataFolder::saveFile(folder));
    // An import replaces everything: without a copy of what it replaces it cannot be undone.
    const Backups backups(folder);
    // Stays empty when the store held nothing to keep; the import then goes ahead without a copy.
    std::optional<Backups::Copy> kept;
    try {
        kept = BackupCommand::KeepBefore(backups, store, Backups::Reason::BeforeImport);
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string(error.what()) +
                                 "; the saved game could not be kept as a backup first, so nothing was imported");
    }
    store.replaceAll(entries);
    // Reached only once the replacement has succeeded; if that throws, no rotation takes place.
    backups.rotate(kept);
    out << "imported " << keysText(entries.size()) << " from " << request_.file << " into "
        << DataFolder::saveFile(folder).string();
    if (kept) out << "; the saved game it replaced is kept as " << kept->path.string();
    out << "\n";
}

}  // namespace game
