#include "ui/HideInBossFight.hpp"

namespace game {

void HideInBossFight::update(float) {}

}  // namespace game
