#include "ui/InstantMoneyValue.hpp"

#include "core/Bonuses.hpp"
#include "core/GameManager.hpp"
#include "core/SceneContext.hpp"
#include "core/Utils.hpp"
#include "platform/overlay/Text.hpp"

namespace game {

void InstantMoneyValue::onCreate() { _bonuses = SceneContext::Of(scene()).BonusBalance(); }

// The award follows what the building earns in play, so it is written afresh each time it is shown.
void InstantMoneyValue::onEnable() {
    if (Value)
        Value->text = _rewardText +
                      Utils::StringFromNumber(
                          scene(), _bonuses->InstantMoney(GameManager::PlayIncome(scene())) * _rewardCoefficient) +
                      "$";
}

}  // namespace game
