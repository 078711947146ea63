#pragma once
#include <optional>

namespace engine {
class Scene;
}

namespace game {

class Lane;

/// What the greedy player would buy next: the upgrade of a floor or the next floor, whichever
/// pays back soonest. Payback is the price over the gain in income per second, reckoned with the
/// balance formulas the game plays with: a floor earns its reward once per kill, and a kill takes
/// as many shots as its zombie's health needs (bonuses left out).
class PurchasePlanner {
public:
    struct Purchase {
        enum class Kind { Upgrade, Floor };
        Kind kind = Kind::Upgrade;
        Lane* lane = nullptr;  ///< the floor to upgrade
        float price = 0.0f;    ///< $
        float gain = 0.0f;     ///< $/s more income once bought
        double payback() const { return gain > 0.0f ? price / gain : 1e300; }
    };

    /// The best purchase open to the player of `scene` now (affordable or not), or none.
    static std::optional<Purchase> Best(engine::Scene& scene);
    /// $/s that a floor with these values earns while its cop fires.
    static float IncomePerSecond(float damage, float shotInterval, float zombieHealth, float reward);
};

}  // namespace game
