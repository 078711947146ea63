#include "core/GameAssets.hpp"

#include "core/Bonuses.hpp"
#include "core/BuildSettings.hpp"
#include "core/HouseAds.hpp"
#include "core/Settings.hpp"

namespace game {

GameAssets GameAssets::Load() { return {Settings::Load(), Bonuses::Load(), BuildSettings::Load(), HouseAds::Load()}; }

}  // namespace game
