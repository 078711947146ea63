#pragma once
#include "platform/scene/Component.hpp"

namespace engine {
class Widget;
}

namespace game {

/// Bobs its object up and down about where it was built, so that a pointing hand catches the eye:
/// a hand in the world moves along its local y, a hand on the overlay (an object with a Widget)
/// moves its widget's offset.
class HintBob : public engine::Component {
public:
    float amplitude = 0.07f;  // local units, or pixels for a widget
    float period = 0.8f;      // seconds

protected:
    void onCreate() override;
    void onEnable() override { time_ = 0.0f; }
    void update(float deltaTime) override;

private:
    engine::Widget* widget_ = nullptr;
    float restY_ = 0.0f;
    float time_ = 0.0f;
};

}  // namespace game
