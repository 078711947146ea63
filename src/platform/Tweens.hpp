#pragma once

namespace engine {

class Scene;

/// Value animations over a duration with an easing and a completion call.
/// (Stub: filled in by the animation work.)
class Tweens {
public:
    explicit Tweens(Scene& scene) : scene_(scene) {}
    /// Advances every running animation by `deltaTime` seconds (frame step 5).
    void advance(float deltaTime);

private:
    Scene& scene_;
};

}  // namespace engine
