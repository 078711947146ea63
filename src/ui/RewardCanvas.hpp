#pragma once
#include "platform/scene/Component.hpp"

namespace game {

/// A reward label in the world that faces the camera: when shown, and every frame if asked.
class RewardCanvas : public engine::Component {
public:
    bool isObjectRotatiting = false;

protected:
    void onEnable() override;
    void update(float deltaTime) override;
};

}  // namespace game
