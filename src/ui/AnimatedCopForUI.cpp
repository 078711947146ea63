#include "ui/AnimatedCopForUI.hpp"

namespace game {

void AnimatedCopForUI::onCreate() {}
void AnimatedCopForUI::update(float) {}

}  // namespace game
