/*
 * Builds a camera's projection from its object's pose, and keeps the camera in the scene's
 * DrawList between onEnable and onDisable.
 */
#include "platform/drawing/Camera.hpp"

#include "platform/drawing/DrawList.hpp"
#include "platform/scene/SceneObject.hpp"

namespace engine {

CameraView Camera::view(glm::vec2 screenSize) const {
    // Fractions become pixels: a viewport of {0.5, 0, 0.5, 1} on a 1000 by 500 screen gives {500,
    // 0, 500, 500}.
    const Rect pixels{viewport.x * screenSize.x, viewport.y * screenSize.y, viewport.width * screenSize.x,
                      viewport.height * screenSize.y};
    return CameraView(object().position(), object().rotation(), orthographicSize, pixels, nearClip, farClip);
}

CameraView Camera::view() const {
    const DrawList* list = scene().findSystem<DrawList>();
    return view(glm::vec2(list ? list->screenSize() : layoutSize));
}

const std::vector<Camera*>& Camera::activeCameras(Scene& scene) { return scene.system<DrawList>().cameras(); }

Camera* Camera::main(Scene& scene) {
    // The list comes sorted by depth, so of several tagged cameras the lowest one wins.
    for (Camera* camera : activeCameras(scene))
        if (camera->object().compareTag(mainTag)) return camera;
    return nullptr;
}

void Camera::onEnable() { scene().system<DrawList>().add(*this); }
void Camera::onDisable() { scene().system<DrawList>().remove(*this); }

}  // namespace engine
