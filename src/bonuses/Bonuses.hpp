#pragma once
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace game {

/// The bonus balance values, authored by the designer in the data asset "Bonuses"
/// (assets/Bonuses.json) and read-only for the whole run. Times in seconds.
class Bonuses {
public:
    Bonuses() = default;

    /// The asset "Bonuses"; throws engine::AssetError naming the file and the field.
    static std::shared_ptr<const Bonuses> Load();
    static Bonuses FromJson(const nlohmann::json& asset, const std::string& file);

    /// Seconds of double damage granted per grant.
    float DoubleDamage() const { return _doubleDamage; }
    /// Seconds of double income granted per grant.
    float DoubleIncome() const { return _doubleIncome; }
    /// The instant-money award: `_instantMoneyBase` seconds of the building's passive income.
    float InstantMoney() const;
    /// Mean seconds from one dropped icon to the next.
    float BonusSpawnTimer() const { return _bonusSpawnTimer; }
    float BonusFallingSpeed() const { return _bonusFallingSpeed; }

private:
    float _doubleDamage = 60.0f;
    float _doubleIncome = 60.0f;
    float _instantMoneyBase = 60.0f;
    float _bonusSpawnTimer = 45.0f;
    float _bonusFallingSpeed = 3.0f;
};

}  // namespace game
