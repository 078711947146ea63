#pragma once
#include "core/IBonusDrops.hpp"
#include "core/SingleInstance.hpp"
#include "platform/scene/Component.hpp"

namespace game {

/// Drops bonus icons and runs the timed double-damage and double-income effects. So far it
/// answers whether both effects run; the icons and the effects' countdowns come next.
class BonusSpawner : public engine::Component, public IBonusDrops, public SingleInstance<BonusSpawner, IBonusDrops> {
public:
    /// Drops a double-damage icon.
    void SpawnDoubleDamage() override;
    /// Both timed effects have time left.
    bool IsBothBonusesActive() const override {
        return _doubleDamageCurrentDuration > 0.0f && _doubleIncomeCurrentDuration > 0.0f;
    }

protected:
    void onCreate() override;
    void onDestroy() override;

    // Seconds left of each effect (0 or less: off).
    float _doubleDamageCurrentDuration = 0.0f;
    float _doubleIncomeCurrentDuration = 0.0f;
};

}  // namespace game
