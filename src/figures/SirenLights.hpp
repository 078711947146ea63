#pragma once
#include <vector>

#include "platform/scene/Component.hpp"

namespace engine {
class Shape;
}

namespace game {

/// Police lights: two sets of shapes (the red side and the blue side) that flash in turn, a few
/// times a second, each bright while the other is dimmed. Used by the van's light bar and by
/// the glow its lights throw over the boss room while it is there.
class SirenLights : public engine::Component {
public:
    /// The shapes must outlive this component; their own colours are the bright ones.
    SirenLights(std::vector<engine::Shape*> red, std::vector<engine::Shape*> blue, float flashesPerSecond = 3.0f,
                float dimmed = 0.2f);

protected:
    void onCreate() override;
    void update(float deltaTime) override;

private:
    void light(bool redOn);

    std::vector<engine::Shape*> red_;
    std::vector<engine::Shape*> blue_;
    std::vector<float> redAlpha_;
    std::vector<float> blueAlpha_;
    float period_;
    float dimmed_;
    float clock_ = 0.0f;
    bool redOn_ = false;
};

}  // namespace game
