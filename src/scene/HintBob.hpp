#pragma once
#include "platform/scene/Component.hpp"

namespace game {

/// Bobs its object up and down about where it was built, so that a pointing hand catches the eye.
class HintBob : public engine::Component {
public:
    float amplitude = 0.07f;  // local units
    float period = 0.8f;      // seconds

protected:
    void onCreate() override;
    void onEnable() override { time_ = 0.0f; }
    void update(float deltaTime) override;

private:
    float restY_ = 0.0f;
    float time_ = 0.0f;
};

}  // namespace game
