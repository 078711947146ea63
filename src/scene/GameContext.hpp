#pragma once
#include <filesystem>
#include <memory>

namespace engine {
class KeyValueStore;
}

namespace game {

class Settings;

/// What the program hands the scene when it builds it: the balance data, the saved game's
/// store and the folder of the player's files.
struct GameContext {
    std::shared_ptr<const Settings> settings;
    engine::KeyValueStore& store;
    std::filesystem::path dataDirectory;
};

}  // namespace game
