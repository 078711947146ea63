#include "platform/Input.hpp"

namespace engine {

void Input::beginFrame() {}

}  // namespace engine
