#pragma once
#include "platform/scene/Component.hpp"

namespace engine {
class Animator;
}

namespace game {

/// A cop figure in a menu that fires now and then (between half and one and a half times
/// `_shootTimer` apart).
class AnimatedCopForUI : public engine::Component {
public:
    float _shootTimer = 0.7f;  ///< seconds, the mean interval between shots
    float _currentShootTimer = 0.0f;

protected:
    void onCreate() override;
    void update(float deltaTime) override;

private:
    engine::Animator* _animator = nullptr;
};

}  // namespace game
