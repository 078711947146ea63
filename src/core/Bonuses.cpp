#include "core/Bonuses.hpp"

#include <string>
#include <string_view>
#include <vector>

#include <spdlog/fmt/fmt.h>
#include <nlohmann/json.hpp>

#include "platform/store/DataAssets.hpp"

namespace game {

using engine::AssetError;
using engine::DataAssets;

namespace {

constexpr const char* AssetName = "Bonuses";

}  // namespace

std::shared_ptr<const Bonuses> Bonuses::Load(const engine::DataAssets& folder) {
    return folder.load<Bonuses>(AssetName);
}

Bonuses Bonuses::FromJson(const nlohmann::json& asset, const std::string& file) {
    if (!asset.is_object()) throw AssetError(file, "", "expected an object of bonus values");

    std::vector<std::string_view> fields;
    const auto number = [&](const char* field) {
        fields.emplace_back(field);
        return DataAssets::readFloat(asset, field, file);
    };
    // Times and speeds of 0 or less would drop an icon every frame, leave icons hanging at the
    // top for ever or end an effect before it shows.
    const auto positive = [&](const char* field) {
        const float value = number(field);
        if (!(value > 0.0f))
            throw AssetError(file, field, "expected a number above 0, found " + fmt::format("{}", value));
        return value;
    };
    const auto notNegative = [&](const char* field) {
        const float value = number(field);
        if (value < 0.0f)
            throw AssetError(file, field, "expected a number of 0 or more, found " + fmt::format("{}", value));
        return value;
    };

    // An effect's time counts down a frame at a time in a float and shows as minutes and
    // seconds: an hour a grant keeps both exact, also three grants at once after a video.
    const auto duration = [&](const char* field) {
        const float value = positive(field);
        if (value > MaxEffectSeconds)
            throw AssetError(file, field,
                             fmt::format("expected at most {} seconds (an hour), found {}", MaxEffectSeconds, value));
        return value;
    };

    Bonuses bonuses;
    bonuses._doubleDamage = duration("DoubleDamage");
    bonuses._doubleIncome = duration("DoubleIncome");
    bonuses._instantMoneyBase = notNegative("InstantMoney");
    bonuses._bonusSpawnTimer = positive("BonusSpawnTimer");
    bonuses._bonusFallingSpeed = positive("BonusFallingSpeed");
    bonuses._doubleIncomeSpawnTimer = positive("DoubleIncomeSpawnTimer");
    bonuses._instantMoneySpawnTimer = positive("InstantMoneySpawnTimer");

    DataAssets::rejectUnknownFields(asset, fields, file, "a bonus value");
    return bonuses;
}

// With a base of 60 and an income of 2.5 $/s the award is 150 $; with no income it is 0.
float Bonuses::InstantMoney(float passiveIncome) const { return _instantMoneyBase * passiveIncome; }

}  // namespace game
