#pragma once

namespace engine {

class Scene;

/// Touches, the primary pointer button, the back key and the screen size, as the game sees
/// them during one frame. (Stub: filled in by the input work.)
class Input {
public:
    explicit Input(Scene& scene) : scene_(scene) {}
    /// Makes the events fed since the last frame current (frame step 1).
    void beginFrame();

private:
    Scene& scene_;
};

}  // namespace engine
