#include "ui/ButtonPulse.hpp"

namespace game {

void ButtonPulse::update(float) {}

}  // namespace game
