#pragma once
#include "actors/IMoveBehaviour.hpp"

namespace game {

class IZombie;

/// Stands still while the zombie fights; the cop's own contact decides what happens to him.
class ZombieMeleeBehaviour : public IMoveBehaviour {
public:
    explicit ZombieMeleeBehaviour(IZombie& zombie) : _zombie(zombie) {}

    /// Does nothing: the "Melee" animation plays where the zombie stands.
    void Move() override;

private:
    [[maybe_unused]] IZombie& _zombie;
};

}  // namespace game
