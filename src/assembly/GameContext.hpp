#pragma once
#include <filesystem>

#include "core/GameAssets.hpp"

namespace engine {
class AdService;
class AnalyticsService;
class Clock;
class KeyValueStore;
}  // namespace engine

namespace game {

struct DamagedSave;

/// What the program hands the scene when it builds it: the designer's data (read once by the
/// program, kept in the scene's context for every component), the saved game's store, the
/// folder of the player's files, the wall clock, the rewarded-video service and the analytics
/// service.
struct GameContext {
    GameAssets assets;
    engine::KeyValueStore& store;
    std::filesystem::path dataDirectory;
    const engine::Clock& clock;
    engine::AdService* ads = nullptr;  ///< none: no ad is ever ready
    /// Where the analytics events go (it must outlive the scene); none: only to the developer log.
    engine::AnalyticsService* analytics = nullptr;
    /// The saved game was found damaged and set aside (it must outlive the scene); none: it was whole.
    const DamagedSave* damagedSave = nullptr;
};

}  // namespace game
