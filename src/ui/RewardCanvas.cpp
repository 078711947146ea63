#include "ui/RewardCanvas.hpp"

namespace game {

void RewardCanvas::update(float) {}
void RewardCanvas::onEnable() {}

}  // namespace game
