#include "culling/CulledAfterFirstFrame.hpp"

#include "platform/scene/SceneObject.hpp"
#include "culling/CulledLook.hpp"

namespace game {

void CulledAfterFirstFrame::start() { object().addComponent<CulledLook>(_below, _above); }

}  // namespace game
