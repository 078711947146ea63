#pragma once
#include <filesystem>
#include <optional>

#include "ui/RestoreOffer.hpp"

namespace engine {
class SqliteStore;
}  // namespace engine

namespace game {

/// After a start that set a damaged saved game aside: what the scene's popup is told (where the
/// file went, the newest whole backup) and, when the player chooses RESTORE, the restore itself.
///
/// Restoring into the store while its scene runs would leave the game's state built from the new
/// game; so RESTORE ends the scene, and once it is gone the backup goes into the store and the
/// program starts a new scene, which loads it as any start does.
class BackupOffer {
public:
    /// `store` (which must outlive the offer) as it opened; nothing to offer when it set nothing aside.
    BackupOffer(engine::SqliteStore& store, const std::filesystem::path& dataFolder);
    BackupOffer(const BackupOffer&) = delete;
    BackupOffer& operator=(const BackupOffer&) = delete;

    /// What the scene is told; nullptr when the saved game was whole, or once the offer is done.
    const DamagedSave* damagedSave() const { return damagedSave_ ? &*damagedSave_ : nullptr; }
    /// The player chose RESTORE: the scene must end.
    bool chosen() const { return chosen_; }
    /// Once the scene is gone: puts the chosen backup into the store. True when the game must
    /// start again from the store (a restore that fails is said, and the new game goes on).
    bool restoreChosen();

private:
    engine::SqliteStore& store_;
    std::optional<DamagedSave> damagedSave_;
    bool chosen_ = false;
};

}  // namespace game
