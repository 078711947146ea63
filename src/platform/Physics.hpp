#pragma once

namespace engine {

class Scene;

/// Trigger volumes and rays. (Stub: filled in by the physics work.)
class Physics {
public:
    explicit Physics(Scene& scene) : scene_(scene) {}
    /// Computes this frame's contacts and reports enter, stay and leave (frame step 2).
    void step();

private:
    Scene& scene_;
};

}  // namespace engine
