#pragma once
#include "actors/IMoveBehaviour.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class IZombie;

/// Walks the zombie straight along its facing (a floor zombie faces its floor's cop).
class ZombieMoveBehaviour : public IMoveBehaviour {
public:
    explicit ZombieMoveBehaviour(IZombie& zombie);

    /// Steps MoveSpeed x frame time (world units) along the zombie's forward, at most 1 unit a frame.
    void Move() override;

private:
    IZombie& _zombie;
    engine::SceneObject& _transform;
};

}  // namespace game
