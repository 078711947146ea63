/*
 * Decides when the saved game is copied and has Backups do it. start clears unfinished copies and
 * then compares the newest copy's time with the clock, while played adds up seconds; both lead to
 * copy, which makes the new copy before rotating old ones out.
 */
#include "datafolder/BackupSchedule.hpp"

#include <chrono>
#include <exception>

#include "core/SavedGame.hpp"
#include "platform/base/Clock.hpp"
#include "platform/base/Log.hpp"
#include "platform/store/SqliteStore.hpp"

namespace game {

BackupSchedule::BackupSchedule(const std::filesystem::path& dataFolder, const engine::SqliteStore& store,
                               const engine::Clock& clock)
    : backups_(dataFolder, clock), store_(store), clock_(clock) {}

void BackupSchedule::start() {
    try {
        backups_.removeStrayPartials();
        const std::vector<Backups::Copy> copies = backups_.list();
        const std::int64_t now = SavedGame::UniversalSeconds(clock_.now());
        // Copies dated ahead of the clock are listed last: they say nothing of how old the newest is.
        if (copies.empty() || copies.front().aheadOfClock ||
            now - copies.front().universalTime >= static_cast<std::int64_t>(Period))
            copy();
    } catch (const std::exception& error) {
        engine::Log::warning("The backups of the saved game cannot be read: {}; the game goes on", error.what());
    }
}

void BackupSchedule::played(double seconds) {
    sinceCopy_ += seconds;
    if (sinceCopy_ < Period) return;
    // Reset before the attempt, so a failed copy is tried again after another full period, not on
    // the next frame.
    sinceCopy_ = 0.0;
    copy();
}

void BackupSchedule::copy() {
    try {
        if (!Backups::WorthCopying(store_)) return;
        const Backups::Copy made = backups_.make(store_, Backups::Reason::Hourly, clock_.now());
        backups_.rotate(made);
        engine::Log::info("The saved game was copied to \"{}\"", made.path.string());
    } catch (const std::exception& error) {
        engine::Log::warning("The saved game could not be copied into the backups: {}; the game goes on", error.what());
    }
}

}  // namespace game
