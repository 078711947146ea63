#pragma once
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "datafolder/Backups.hpp"

namespace engine {
class SqliteStore;
}  // namespace engine

namespace game {

/// `deadrise save backups` and `deadrise save restore N`, and the copy kept before an import.
/// Each throws std::runtime_error with the one-line message when it cannot do its job, and
/// changes nothing then.
class BackupCommand {
public:
    BackupCommand() = delete;

    /// One line a copy, newest first: its number (1 the newest), universal time, why it was
    /// made and what it holds, read only ("damaged" for a copy that cannot be read).
    static void List(const std::filesystem::path& dataFolder, std::ostream& out);
    /// Puts copy `number` (as listed) back as the saved game, after keeping the saved game it
    /// replaces as a copy of its own. Refuses a number that is not listed, a damaged copy and a
    /// copy of a newer format.
    static void Restore(const std::filesystem::path& dataFolder, const std::string& number, std::ostream& out);
    /// Keeps `store` as a copy before a change of `reason`; nothing when the store holds nothing.
    /// Throws when the copy cannot be made: the change must not go on without it.
    static std::optional<Backups::Copy> KeepBefore(const Backups& backups, const engine::SqliteStore& store,
                                                   Backups::Reason reason);
};

}  // namespace game
