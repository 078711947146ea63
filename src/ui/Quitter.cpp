#include "ui/Quitter.hpp"

namespace game {

void Quitter::AppQuit() {}
void Quitter::onEnable() {}
void Quitter::update(float) {}

}  // namespace game
