/*
 * Turns the object to the main camera's own rotation, parallel to its view instead of aimed at its
 * position; without a main camera the rotation stays.
 */
#include "ui/RewardCanvas.hpp"

#include "platform/drawing/Camera.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

namespace {

void FaceMainCamera(engine::SceneObject& object) {
    if (const engine::Camera* camera = engine::Camera::main(object.scene()))
        object.setRotation(camera->object().rotation());
}

}  // namespace

void RewardCanvas::onEnable() { FaceMainCamera(object()); }

void RewardCanvas::update(float) {
    if (isObjectRotatiting) FaceMainCamera(object());
}

}  // namespace game
