#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/SavedGameSummary.hpp"
#include "platform/scene/Component.hpp"
#include "ui/RestoreOfferParts.hpp"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

/// What the start found when it had to set a damaged saved game aside, and the backup it can
/// offer in its place.
struct DamagedSave {
    struct Backup {
        std::string time;  ///< when the copy was made, as the backups' listing writes it
        SavedGameSummary summary;
        std::filesystem::path path;  ///< the copy's file
    };
    std::filesystem::path keptAs;        ///< where the damaged file now is
    std::optional<Backup> newestBackup;  ///< the newest whole backup; none: nothing to offer
    /// Puts that backup back as the saved game and starts the game again from it.
    std::function<void()> restore;
};

/// The popup that tells the player, once the welcome picture has gone, that the saved game was
/// damaged and where it was kept; with a whole backup, it offers it: RESTORE puts it back and
/// the game goes on from it, NEW GAME keeps the new game. Without one there is only OK.
class RestoreOffer : public engine::Component {
public:
    /// "Your saved game was damaged.\nIt was kept as\n<name>\nin <folder>", a long folder broken
    /// over lines after its slashes.
    static std::string Message(const DamagedSave& damaged);
    /// "Restore the newest backup?\n<time>\n$ 57.6K, level 12, 5 floors".
    static std::string Offer(const DamagedSave::Backup& backup);

    void Restore();
    void NewGame();

    // Set by the designer's scene.
    const DamagedSave* _damagedSave = nullptr;  // outlives the scene
    RestoreOfferParts _parts;                   // its layout's

protected:
    void update(float deltaTime) override;

private:
    void Show();
};

}  // namespace game
