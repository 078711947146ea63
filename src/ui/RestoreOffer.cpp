#include "ui/RestoreOffer.hpp"

#include <spdlog/fmt/fmt.h>

#include "core/GameManager.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {
namespace {

// A line of the popup holds about this many characters at a readable size.
constexpr std::size_t kLineLength = 40;

// `text` on lines of about kLineLength characters, broken after a '/' where it is longer.
std::string brokenAtSlashes(const std::string& text) {
    std::string result;
    std::size_t lineStart = 0;
    std::size_t lastSlash = std::string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        result += text[i];
        if (text[i] == '/') lastSlash = result.size();
        if (result.size() - lineStart > kLineLength && lastSlash != std::string::npos && lastSlash > lineStart) {
            result.insert(lastSlash, "\n");
            lineStart = lastSlash + 1;
            lastSlash = std::string::npos;
        }
    }
    return result;
}

}  // namespace

std::string RestoreOffer::Message(const DamagedSave& damaged) {
    return fmt::format("Your saved game was damaged.\nIt was kept as\n{}\n{}", damaged.keptAs.filename().string(),
                       brokenAtSlashes("in " + damaged.keptAs.parent_path().string()));
}

std::string RestoreOffer::Offer(const DamagedSave::Backup& backup) {
    return fmt::format("Restore the newest backup?\n{}\n{}", backup.time, SavedGameSummary::Text(backup.summary));
}

void RestoreOffer::Restore() {
    if (_parts.root) _parts.root->setActive(false);
    if (_damagedSave && _damagedSave->restore) _damagedSave->restore();
}

void RestoreOffer::NewGame() {
    if (_parts.root) _parts.root->setActive(false);
}

// The popup waits for the welcome picture, as the welcome-back popup does; then it is shown once.
void RestoreOffer::update(float) {
    const GameManager* game = GameManager::Instance(scene());
    if (!game || !game->IsWelcomeOver()) return;
    Show();
    pauseUpdates();
}

void RestoreOffer::Show() {
    if (!_damagedSave || !_parts.root) return;
    const bool offered = _damagedSave->newestBackup.has_value();
    if (_parts.message) _parts.message->text = Message(*_damagedSave);
    if (_parts.offer) _parts.offer->text = offered ? Offer(*_damagedSave->newestBackup) : "A new game has begun.";
    if (_parts.offerButtons) _parts.offerButtons->setActive(offered);
    if (_parts.ok) _parts.ok->object().setActive(!offered);
    _parts.root->setAsLastSibling();
    _parts.root->setActive(true);
}

}  // namespace game
