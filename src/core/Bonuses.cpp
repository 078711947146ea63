#include "core/Bonuses.hpp"

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/store/DataAssets.hpp"

namespace game {

using engine::AssetError;
using engine::DataAssets;

namespace {

constexpr const char* AssetName = "Bonuses";

}  // namespace

std::shared_ptr<const Bonuses> Bonuses::Load() { return DataAssets::load<Bonuses>(AssetName); }

Bonuses Bonuses::FromJson(const nlohmann::json& asset, const std::string& file) {
    if (!asset.is_object()) throw AssetError(file, "", "expected an object of bonus values");

    std::vector<std::string_view> fields;
    const auto number = [&](const char* field) {
        fields.emplace_back(field);
        return DataAssets::readFloat(asset, field, file);
    };

    Bonuses bonuses;
    bonuses._doubleDamage = number("DoubleDamage");
    bonuses._doubleIncome = number("DoubleIncome");
    bonuses._instantMoneyBase = number("InstantMoney");
    bonuses._bonusSpawnTimer = number("BonusSpawnTimer");
    bonuses._bonusFallingSpeed = number("BonusFallingSpeed");

    DataAssets::rejectUnknownFields(asset, fields, file, "a bonus value");
    return bonuses;
}

float Bonuses::InstantMoney(float passiveIncome) const { return _instantMoneyBase * passiveIncome; }

}  // namespace game
