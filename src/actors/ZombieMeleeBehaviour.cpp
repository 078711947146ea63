/*
 * The fighting half of a zombie's strategy pair, whose step leaves everything unchanged.
 */
#include "actors/ZombieMeleeBehaviour.hpp"

namespace game {

void ZombieMeleeBehaviour::Move() {}

}  // namespace game
