/*
 * Sums up a saved game straight from its key-value store, with no scene or running game needed,
 * and turns the result into one line of text.
 */
#include "core/SavedGameSummary.hpp"

#include <spdlog/fmt/fmt.h>

#include "core/SavedGame.hpp"
#include "core/Utils.hpp"
#include "platform/store/KeyValueStore.hpp"

namespace game {

SavedGameSummary SavedGameSummary::Of(const engine::KeyValueStore& store) {
    SavedGameSummary summary;
    summary.version = store.getInt(SavedGame::SaveKey);
    summary.money = SavedGame::ReadAmount(store, SavedGame::MoneyKey, SavedGame::MoneyExactKey);
    summary.level = store.getInt(SavedGame::LevelKey);
    summary.floors = store.getInt(SavedGame::LanesQuantityKey, 1);
    return summary;
}

std::string SavedGameSummary::Text(const SavedGameSummary& summary) {
    // No scene is passed, so the money takes the short notation whatever the player's setting:
    // 1999 is written "1.9K".
    return fmt::format("$ {}, level {}, {} {}", Utils::StringFromNumber(summary.money), summary.level, summary.floors,
                       summary.floors == 1 ? "floor" : "floors");
}

}  // namespace game
