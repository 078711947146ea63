#include "bonuses/Bonuses.hpp"

#include "core/GameManager.hpp"

// Skeleton: the bonus asset is being written; these bodies only keep the program linking.

namespace game {

std::shared_ptr<const Bonuses> Bonuses::Load() { return std::make_shared<const Bonuses>(); }
Bonuses Bonuses::FromJson(const nlohmann::json&, const std::string&) { return Bonuses(); }
float Bonuses::InstantMoney() const { return _instantMoneyBase * GameManager::PassiveIncome(); }

}  // namespace game
