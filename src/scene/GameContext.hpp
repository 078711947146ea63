#pragma once
#include <filesystem>
#include <memory>

namespace engine {
class AdService;
class Clock;
class KeyValueStore;
}  // namespace engine

namespace game {

class Settings;

/// What the program hands the scene when it builds it: the balance data, the saved game's
/// store, the folder of the player's files, the wall clock and the rewarded-video service.
struct GameContext {
    std::shared_ptr<const Settings> settings;
    engine::KeyValueStore& store;
    std::filesystem::path dataDirectory;
    const engine::Clock& clock;
    engine::AdService* ads = nullptr;  ///< none: no ad is ever ready
};

}  // namespace game
