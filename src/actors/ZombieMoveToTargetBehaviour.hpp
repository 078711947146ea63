#pragma once
#include "actors/IMoveBehaviour.hpp"
#include "platform/scene/Handle.hpp"

namespace game {

class IZombie;

/// Walks the zombie to a target node and keeps it facing the target (the boss room's zombies).
class ZombieMoveToTargetBehaviour : public IMoveBehaviour {
public:
    /// `target` may be missing or destroyed later.
    ZombieMoveToTargetBehaviour(IZombie& zombie, engine::SceneObject* target);

    /// Steps MoveSpeed x frame time (world units) toward the target, never past it, and faces it.
    void Move() override;
    /// Walks to `target` from now on (a pooled room zombie's next life).
    void SetTarget(engine::SceneObject* target) { _target = engine::ObjectHandle(target); }

private:
    IZombie& _zombie;
    engine::SceneObject& _transform;
    engine::ObjectHandle _target;
};

}  // namespace game
