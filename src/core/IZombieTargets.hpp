#pragma once

namespace engine {
class SceneObject;
}

namespace game {

/// Where a zombie that has lost its target walks next: the boss room answers with one of its
/// cops, the van, or its entry point.
class IZombieTargets {
public:
    virtual ~IZombieTargets() = default;
    /// The object a zombie should walk to now, or nullptr when there is none.
    virtual engine::SceneObject* ZombieTarget() = 0;
};

}  // namespace game
