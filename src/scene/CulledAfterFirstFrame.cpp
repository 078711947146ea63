/*
 * Waits for start to add the look, handing both reaches on unchanged.
 */
#include "scene/CulledAfterFirstFrame.hpp"

#include "platform/scene/SceneObject.hpp"
#include "scene/CulledLook.hpp"

namespace game {

void CulledAfterFirstFrame::start() { object().addComponent<CulledLook>(_below, _above); }

}  // namespace game
