#pragma once
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class DataAssets;
}

namespace game {

/// The bonus balance values, authored by the designer in the data asset "Bonuses"
/// (assets/Bonuses.json) and read-only for the whole run. Times in seconds.
class Bonuses {
public:
    Bonuses() = default;

    /// The longest effect one grant may give, in seconds.
    static constexpr float MaxEffectSeconds = 3600.0f;

    /// The asset "Bonuses", read from `folder` (parsed once per folder object) into a fresh value.
    /// Throws engine::AssetError naming the file and the field when the asset is missing or a
    /// field is missing or wrong.
    static std::shared_ptr<const Bonuses> Load(const engine::DataAssets& folder);
    /// The values of an asset object: every field must be present and a number (times and
    /// speeds above 0, effects at most `MaxEffectSeconds`, the instant money 0 or more); keys starting
    /// with "_" are notes and are skipped; any other key is refused as a likely misspelt field.
    /// `file` names the asset in errors.
    static Bonuses FromJson(const nlohmann::json& asset, const std::string& file);

    /// Seconds of double damage granted per grant.
    float DoubleDamage() const { return _doubleDamage; }
    /// Seconds of double income granted per grant.
    float DoubleIncome() const { return _doubleIncome; }
    /// The instant-money award in $: `_instantMoneyBase` seconds of `passiveIncome` ($/s).
    float InstantMoney(float passiveIncome) const;
    /// Mean seconds from one dropped icon to the next.
    float BonusSpawnTimer() const { return _bonusSpawnTimer; }
    /// Falling speed factor of an icon: it falls 10 times this many of the HUD's pixels a second.
    float BonusFallingSpeed() const { return _bonusFallingSpeed; }
    /// Seconds of play from one dropped double-income icon to the next.
    float DoubleIncomeSpawnTimer() const { return _doubleIncomeSpawnTimer; }
    /// Seconds of play from one instant-money icon, dropped from above the building, to the next.
    float InstantMoneySpawnTimer() const { return _instantMoneySpawnTimer; }

private:
    float _doubleDamage = 60.0f;
    float _doubleIncome = 60.0f;
    float _instantMoneyBase = 60.0f;  // seconds of passive income; the asset's "InstantMoney"
    float _bonusSpawnTimer = 45.0f;
    float _bonusFallingSpeed = 3.0f;
    float _doubleIncomeSpawnTimer = 100.0f;
    float _instantMoneySpawnTimer = 150.0f;
};

}  // namespace game
