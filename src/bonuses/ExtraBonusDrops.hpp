#pragma once
#include <memory>

#include "platform/scene/Component.hpp"

namespace game {

class Bonuses;

/// The icons that the game state's drop timer never drops: a double-income icon down the HUD
/// every `Bonuses.DoubleIncomeSpawnTimer` seconds of play and an instant-money icon from above
/// the building every `Bonuses.InstantMoneySpawnTimer`. Their clocks run under the same rule as
/// the double-damage one: not behind a video nor the welcome picture, and an icon due during a
/// boss fight or while a popup is open falls as soon as neither holds.
class ExtraBonusDrops : public engine::Component {
public:
protected:
    void onCreate() override;
    void update(float deltaTime) override;

private:
    // The scene's designer data, taken from its context at creation.
    std::shared_ptr<const Bonuses> _bonuses;
    float _doubleIncomeCurrentTimer = 0.0f;
    float _instantMoneyCurrentTimer = 0.0f;
};

}  // namespace game
