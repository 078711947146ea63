#include "ui/RestoreOffer.hpp"

#include <spdlog/fmt/fmt.h>

#include "core/GameManager.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

std::string RestoreOffer::Message(const DamagedSave& damaged) {
    return fmt::format("Your saved game was damaged.\nIt was kept as\n{}\nin {}", damaged.keptAs.filename().string(),
                       damaged.keptAs.parent_path().string());
}

std::string RestoreOffer::Offer(const DamagedSave::Backup& backup) {
    return fmt::format("Restore the newest backup?\n{}\n{}", backup.time, SavedGameSummary::Text(backup.summary));
}

void RestoreOffer::Restore() {
    if (_popUp) _popUp->setActive(false);
    if (_damagedSave && _damagedSave->restore) _damagedSave->restore();
}

void RestoreOffer::NewGame() {
    if (_popUp) _popUp->setActive(false);
}

// The popup waits for the welcome picture, as the welcome-back popup does; then it is shown once.
void RestoreOffer::update(float) {
    const GameManager* game = GameManager::Instance(scene());
    if (!game || !game->IsWelcomeOver()) return;
    Show();
    pauseUpdates();
}

void RestoreOffer::Show() {
    if (!_damagedSave || !_popUp) return;
    const bool offered = _damagedSave->newestBackup.has_value();
    if (_message) _message->text = Message(*_damagedSave);
    if (_offer) _offer->text = offered ? Offer(*_damagedSave->newestBackup) : "A new game has begun.";
    if (_offerButtons) _offerButtons->setActive(offered);
    if (_ok) _ok->setActive(!offered);
    _popUp->setAsLastSibling();
    _popUp->setActive(true);
}

}  // namespace game
