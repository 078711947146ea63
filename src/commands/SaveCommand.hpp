#pragma once
#include <filesystem>
#include <iosfwd>
#include <string>

#include "commands/SaveRequest.hpp"

namespace game {

/// `deadrise save show | export FILE | import FILE | backups | restore N`: the saved game for
/// players and support (the backups are BackupCommand's).
///
/// show lists every key with its type and value, one per line, sorted by key. export writes the
/// keys as one JSON object (ints as JSON integers, strings as JSON strings), whole or not at all.
/// import replaces the saved game with a JSON file's keys in one transaction, after checking that
/// the game can use every one of them (SavedGameImport), and keeps the saved game it replaces as
/// a backup first; a refused file, or a backup that cannot be made, changes nothing.
class SaveCommand {
public:
    /// `dataDirectory` is the --data-dir option; empty: the data folder the game itself uses.
    SaveCommand(SaveRequest request, std::string dataDirectory);

    /// Runs the command: the listing and confirmations go to `out`, messages to `err`. The result
    /// is the exit code: 0 done, 1 refused, no saved game, or the store or a file failed.
    int run(std::ostream& out, std::ostream& err) const;

private:
    // Each throws std::runtime_error with the one-line message when it cannot do its job.
    void show(const std::filesystem::path& folder, std::ostream& out, std::ostream& err) const;
    void exportTo(const std::filesystem::path& folder, std::ostream& out) const;
    void importFrom(const std::filesystem::path& folder, std::ostream& out) const;

    SaveRequest request_;
    std::string dataDirectory_;
};

}  // namespace game
