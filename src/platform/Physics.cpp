#include "platform/Physics.hpp"

namespace engine {

void Physics::step() {}

}  // namespace engine
