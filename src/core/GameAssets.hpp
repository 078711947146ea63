#pragma once
#include <memory>

namespace engine {
class DataAssets;
}

namespace game {

class Bonuses;
class BuildSettings;
class HouseAds;
class Settings;

/// The designer's data of a run: the balance, the bonuses, the build settings and the house
/// ads' cards. The program reads them once, before the first scene, and hands them to every
/// scene it builds; the scene keeps them in its context, where each component finds them, so
/// that no component reads an asset of its own.
struct GameAssets {
    std::shared_ptr<const Settings> settings;
    std::shared_ptr<const Bonuses> bonuses;
    std::shared_ptr<const BuildSettings> build;
    std::shared_ptr<const HouseAds> houseAds;

    /// Every asset of the game, read from `folder`. Throws engine::AssetError naming the
    /// file and the field when one is missing or wrong, so a mistake stops the game at start.
    static GameAssets Load(const engine::DataAssets& folder);
};

}  // namespace game
