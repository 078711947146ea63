#pragma once
#include <vector>

#include "platform/scene/Component.hpp"

namespace game {

/// Hides HUD pieces that mean nothing in the boss room, and shows them again outside it.
class HideInBossFight : public engine::Component {
public:
    std::vector<engine::SceneObject*> _objects;

protected:
    void update(float deltaTime) override;
};

}  // namespace game
