/*
 * Lists the backups of a data folder and puts a chosen one back as the saved game. List prints
 * positions counted from 1, and Restore takes such a number and looks it up in a fresh inspection
 * of the folder. Restore refuses unusable copies before it writes anything, then takes the folder
 * lock, keeps the present save through KeepBefore, copies the chosen file over it and rotates the
 * backups. Refusals are thrown as exceptions whose text says that nothing was restored.
 */
#include "commands/BackupCommand.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ostream>
#include <stdexcept>

#include <spdlog/fmt/fmt.h>

#include "core/SavedGame.hpp"
#include "datafolder/DataFolder.hpp"
#include "datafolder/DataFolderLock.hpp"
#include "platform/store/SqliteStore.hpp"

namespace game {
namespace {

constexpr std::size_t kReasonWidth = 14;  // "before restore"

std::string contentsText(const Backups::Inspected& copy) {
    // A copy without a summary is reported as unreadable. The two branches below need a summary:
    // the first is for damage found in a copy that could still be summarised, the second for a
    // format this build does not read.
    std::string text = copy.summary ? SavedGameSummary::Text(*copy.summary) : "damaged: cannot be read as a saved game";
    if (copy.summary && !copy.damage.empty())
        text += " (damaged: " + copy.damage + ", cannot be restored)";
    else if (copy.summary && !Backups::Readable(copy))
        text += fmt::format(" (\"Save\" {}: written by a newer build, cannot be restored)", copy.summary->version);
    if (copy.copy.aheadOfClock) text += " (dated ahead of the clock: made while it ran ahead, kept apart)";
    return text;
}

// The copy that `number` names in `copies`, or why there is none.
const Backups::Inspected& chosenCopy(const std::vector<Backups::Inspected>& copies, const std::string& number,
                                     const Backups& backups) {
    if (copies.empty())
        throw std::runtime_error("there are no backups in " + backups.folder().string() + "; nothing was restored");
    std::size_t index = 0;
    const char* end = number.data() + number.size();
    const auto [last, error] = std::from_chars(number.data(), end, index);
    // The whole text has to be a number in range: "2x" stops before the end, "-1" does not parse
    // as unsigned, and "0" fails the lower bound.
    if (number.empty() || error != std::errc() || last != end || index < 1 || index > copies.size())
        throw std::runtime_error(
            fmt::format("there is no backup '{}': 'deadrise save backups' lists backups 1 to {}; "
                        "nothing was restored",
                        number, copies.size()));
    // The result refers into `copies`, so the caller's vector has to outlive it.
    return copies[index - 1];
}

}  // namespace

void BackupCommand::List(const std::filesystem::path& dataFolder, std::ostream& out) {
    const Backups backups(dataFolder);
    const std::vector<Backups::Inspected> copies = backups.inspect();
    if (copies.empty()) {
        out << "no backups in " << backups.folder().string() << "\n";
        return;
    }
    // The widest number sets the column: with 12 copies the width is 2, and 1 is printed with a
    // leading space.
    const std::size_t numberWidth = std::to_string(copies.size()).size();
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const Backups::Inspected& copy = copies[i];
        out << fmt::format("{:>{}}  {}  {:<{}}  {}\n", i + 1, numberWidth, Backups::TimeText(copy.copy.universalTime),
                           Backups::ReasonText(copy.copy.reason), kReasonWidth, contentsText(copy));
    }
}

void BackupCommand::Restore(const std::filesystem::path& dataFolder, const std::string& number, std::ostream& out) {
    const Backups backups(dataFolder);
    const std::vector<Backups::Inspected> copies = backups.inspect();
    const Backups::Inspected& chosen = chosenCopy(copies, number, backups);
    const std::string name = fmt::format("backup {} ({})", number, chosen.copy.path.string());
    // This test comes first because the later ones use the summary, for instance its version in
    // the message about a newer build.
    if (!chosen.summary) throw std::runtime_error(name + " is damaged; nothing was restored");
    if (!chosen.damage.empty())
        throw std::runtime_error(name + " holds what no game reaches: " + chosen.damage + "; nothing was restored");
    if (!Backups::Readable(chosen))
        throw std::runtime_error(fmt::format(
            "{} was written by a newer build of the game (saved-game format {}; this build reads formats 0 to {}), so "
            "this build cannot restore it: restore it with that newer build, or choose another backup ('deadrise save "
            "backups' lists them); nothing was restored",
            name, chosen.summary->version, SavedGame::Version));

    engine::SqliteStore::ensureWritableFolder(dataFolder);
    // Declared before the store, so it is destroyed after it; the lock object thus lasts through
    // the backup, the copy and the rotation.
    const DataFolderLock lock = DataFolderLock::TakeForCommand(dataFolder, "restore", "nothing was restored");
    engine::SqliteStore store(DataFolder::saveFile(dataFolder));
    std::optional<Backups::Copy> kept;
    try {
        // Has to succeed before copyFrom replaces the saved game, or the old state would be lost.
        // An exception here ends the restore with the save not yet overwritten.
        kept = KeepBefore(backups, store, Backups::Reason::BeforeRestore);
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string(error.what()) +
                                 "; the saved game could not be kept as a backup first, so nothing was restored");
    }
    store.copyFrom(chosen.copy.path);
    // Reached only when the copy succeeded, so a failed restore does not rotate the backups.
    backups.rotate(kept);
    out << fmt::format("restored backup {} of {} ({}) into {}", number, Backups::TimeText(chosen.copy.universalTime),
                       SavedGameSummary::Text(*chosen.summary), store.path().string());
    if (kept)
        out << "; the saved game it replaced is kept as " << kept->path.string() << "\n";
    else
        out << "; there was no saved game to keep\n";
}

std::optional<Backups::Copy> BackupCommand::KeepBefore(const Backups& backups, const engine::SqliteStore& store,
                                                       Backups::Reason reason) {
    // An empty result means there was nothing worth keeping, which is not a failure: Restore goes
    // on and words its last message accordingly.
    if (!Backups::WorthCopying(store)) return std::nullopt;
    return backups.make(store, reason, std::chrono::system_clock::now());
}

}  // namespace game
