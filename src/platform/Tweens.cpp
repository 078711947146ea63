#include "platform/Tweens.hpp"

namespace engine {

void Tweens::advance(float) {}

}  // namespace engine
