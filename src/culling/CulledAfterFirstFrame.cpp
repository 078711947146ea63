/*
 * Gives its object a CulledLook at start, passing on both reaches.
 */
#include "culling/CulledAfterFirstFrame.hpp"

#include "culling/CulledLook.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

void CulledAfterFirstFrame::start() { object().addComponent<CulledLook>(_below, _above); }

}  // namespace game
