#pragma once
#include <cstdint>
#include <string>

namespace engine {
class KeyValueStore;
}  // namespace engine

namespace game {

/// What a player recognises a saved game by: its money, level and number of floors, read as
/// the game reads them (the exact money when there is one; one floor when the count is missing).
struct SavedGameSummary {
    std::int32_t version = 0;  ///< the format's "Save"
    double money = 0.0;
    std::int32_t level = 0;
    std::int32_t floors = 1;

    static SavedGameSummary Of(const engine::KeyValueStore& store);
    /// "$ 57.6K, level 12, 5 floors": the money in the short notation of the HUD.
    static std::string Text(const SavedGameSummary& summary);
};

}  // namespace game
