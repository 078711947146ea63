#pragma once
#include <filesystem>
#include <memory>

namespace engine {
class Clock;
class KeyValueStore;
}  // namespace engine

namespace game {

class Settings;

/// What the program hands the scene when it builds it: the balance data, the saved game's
/// store, the folder of the player's files and the wall clock.
struct GameContext {
    std::shared_ptr<const Settings> settings;
    engine::KeyValueStore& store;
    std::filesystem::path dataDirectory;
    const engine::Clock& clock;
};

}  // namespace game
