#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/services/HouseAdCard.hpp"

namespace engine {
class DataAssets;
}

namespace game {

/// The cards of the game's own ads, designer data read by the name "HouseAds"
/// (assets/HouseAds.json): each card's title, tagline, body and footer, and its background,
/// accent and ink colours written "#RRGGBB" (or "#RRGGBBAA"). A missing or malformed card is an
/// error naming the file and the field ("Cards[1].Accent").
class HouseAds {
public:
    static std::shared_ptr<const HouseAds> Load(const engine::DataAssets& folder);
    static HouseAds FromJson(const nlohmann::json& asset, const std::string& file);

    /// At least one card, in the order they are shown.
    const std::vector<engine::HouseAdCard>& Cards() const { return _cards; }

private:
    std::vector<engine::HouseAdCard> _cards;
};

}  // namespace game
