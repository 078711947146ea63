/*
 * Runs two independent clocks and asks the BonusSpawner for an icon when one passes its limit; the
 * spawner then spaces out icons that fall due together.
 */
#include "bonuses/ExtraBonusDrops.hpp"

#include "bonuses/BonusSpawner.hpp"
#include "core/Bonuses.hpp"
#include "core/GameManager.hpp"
#include "core/SceneContext.hpp"

namespace game {

void ExtraBonusDrops::onCreate() { _bonuses = SceneContext::Of(scene()).BonusBalance(); }

void ExtraBonusDrops::update(float deltaTime) {
    const SceneContext& context = SceneContext::Of(scene());
    const GameManager* game = GameManager::Instance(scene());
    if (context.IsAdPlaying || !game || !game->IsWelcomeOver()) return;
    _doubleIncomeCurrentTimer += deltaTime;
    _instantMoneyCurrentTimer += deltaTime;
    BonusSpawner* spawner = BonusSpawner::Instance(scene());
    // Checked after the clocks have advanced, so an icon that falls due meanwhile is merely
    // postponed.
    if (!spawner || context.isBossFight || context.isPopUpOpen) return;
    if (_doubleIncomeCurrentTimer > _bonuses->DoubleIncomeSpawnTimer()) {
        // Reset even if no icon is requested: with both effects active this turn is skipped and a
        // full period starts again.
        _doubleIncomeCurrentTimer = 0.0f;
        if (!spawner->IsBothBonusesActive()) spawner->SpawnDoubleIncome();
    }
    if (_instantMoneyCurrentTimer > _bonuses->InstantMoneySpawnTimer()) {
        _instantMoneyCurrentTimer = 0.0f;
        spawner->SpawnInstantMoney();
    }
}

}  // namespace game
