/*
 * Gathers what the player is told about a save that was set aside, and carries out the restore
 * afterwards. The constructor looks up the newest readable backup; the callback it hands out
 * merely raises chosen_, and restoreChosen acts on that flag later.
 */
#include "datafolder/BackupOffer.hpp"

#include <exception>
#include <iostream>

#include "datafolder/Backups.hpp"
#include "platform/base/Log.hpp"
#include "platform/store/SqliteStore.hpp"
#include "platform/store/StoreError.hpp"

namespace game {

BackupOffer::BackupOffer(engine::SqliteStore& store, const std::filesystem::path& dataFolder) : store_(store) {
    const auto& setAside = store.setAsidePath();
    if (!setAside) return;
    std::error_code ignored;  // a path that cannot be made absolute is still said as it is
    const std::filesystem::path absolute = std::filesystem::absolute(*setAside, ignored);
    // The callback holds this object's address, so the offer must stay where it is; calling it
    // does not touch the store.
    damagedSave_ = DamagedSave{absolute.empty() ? *setAside : absolute, std::nullopt, [this] { chosen_ = true; }};
    try {
        if (auto backup = Backups(dataFolder).newestWhole())
            damagedSave_->newestBackup =
                DamagedSave::Backup{Backups::TimeText(backup->copy.universalTime), *backup->summary, backup->copy.path};
    } catch (const std::exception& error) {
        engine::Log::warning("No backup can be offered: {}", error.what());
    }
}

bool BackupOffer::restoreChosen() {
    if (!chosen_ || !damagedSave_ || !damagedSave_->newestBackup) return false;
    chosen_ = false;
    // The path is copied out first, because the reset below destroys the optional that holds it.
    const std::filesystem::path backup = damagedSave_->newestBackup->path;
    damagedSave_.reset();
    try {
        store_.copyFrom(backup);
        engine::Log::info("The backup \"{}\" was restored", backup.string());
    } catch (const engine::StoreError& error) {
        std::cerr << "deadrise: " << error.what() << "; the new game goes on\n";
    }
    return true;
}

}  // namespace game
