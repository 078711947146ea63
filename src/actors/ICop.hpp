#pragma once

namespace engine {
class SceneObject;
}

namespace game {

/// A cop as floors and the boss room see him.
class ICop {
public:
    virtual ~ICop() = default;
    /// The muzzle: where bullets start and which way they fly.
    virtual engine::SceneObject& Gunpoint() const = 0;
    /// The player tapped this cop.
    virtual void CopClicked() = 0;
    /// Fires once (nothing while running).
    virtual void Shoot() = 0;
    /// Turns toward the target's current position over a tenth of a second.
    virtual void LookAt(engine::SceneObject& target) = 0;
};

}  // namespace game
