/*
 * Builds the asset bundle by handing one folder to each asset's own loader.
 */
#include "core/GameAssets.hpp"

#include "core/Bonuses.hpp"
#include "core/BuildSettings.hpp"
#include "core/HouseAds.hpp"
#include "core/Settings.hpp"
#include "platform/store/DataAssets.hpp"

namespace game {

GameAssets GameAssets::Load(const engine::DataAssets& folder) {
    // Braces evaluate left to right, so a load that throws keeps the later ones from running.
    return {Settings::Load(folder), Bonuses::Load(folder), BuildSettings::Load(folder), HouseAds::Load(folder)};
}

}  // namespace game
