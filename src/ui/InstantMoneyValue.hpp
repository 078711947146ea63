#pragma once
#include <memory>
#include <string>

#include "platform/scene/Component.hpp"

namespace engine {
class Text;
}

namespace game {

class Bonuses;

/// The amount shown on an instant-money reward ("Your reward is \n5K$"), written when shown.
class InstantMoneyValue : public engine::Component {
public:
    float _rewardCoefficient = 1.0f;
    std::string _rewardText = "Your reward is \n";
    engine::Text* Value = nullptr;

protected:
    void onCreate() override;
    void onEnable() override;

private:
    // The scene's designer data, taken from its context at creation.
    std::shared_ptr<const Bonuses> _bonuses;
};

}  // namespace game
