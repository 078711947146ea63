#include "ui/CameraRig.hpp"

#include <algorithm>

#include "core/SceneContext.hpp"
#include "core/Settings.hpp"
#include "platform/animation/Tweens.hpp"
#include "platform/drawing/Camera.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "ui/HudElements.hpp"

namespace game {

namespace {

using engine::TouchPhase;

constexpr float SwitchLaneSeconds = 0.2f;
/// The building camera's speed is divided by this, the boss camera's drag multiplied by it.
constexpr float CameraSpeedFactor = 1.3f;
constexpr float BossGlideFactor = -2.0f;
/// The event runs on the ground floor: above this the player may not see it.
constexpr float EventVisibleHeight = 2.5f;

// A translation in the object's own frame.
void MoveAlongOwnAxes(engine::SceneObject& object, const glm::vec3& localOffset) {
    object.setPosition(object.position() + object.rotation() * localOffset);
}

void MoveInTheWorld(engine::SceneObject& object, const glm::vec3& offset) {
    object.setPosition(object.position() + offset);
}

}  // namespace

engine::Scene& CameraRig::scene() const { return _owner.scene(); }

engine::Camera* CameraRig::MainCamera() const { return engine::Camera::main(scene()); }

void CameraRig::Wake(const Settings& settings) {
    _settings = &settings;
    if (engine::Camera* camera = MainCamera()) _startingCameraPosition = camera->object().position();
    if (_bossCamera) _startingCameraBossRoomPosition = _bossCamera->position();
}

CameraRig::Finger CameraRig::FirstFinger() const {
    const engine::Input& input = scene().system<engine::Input>();
    if (input.touchCount() > 0) {
        const engine::Touch& touch = input.touch(0);
        return {true, touch.phase, touch.deltaPosition};
    }
    // A notch up scrolls up, as a finger pulling the building down would.
    if (input.wheelDelta() != 0.0f)
        return {true, TouchPhase::Moved, {0.0f, -input.wheelDelta() * _pixelsPerWheelNotch}};
    return {};
}

void CameraRig::Move() {
    const Finger finger = FirstFinger();
    const float deltaTime = scene().time().deltaTime();
    if (SceneContext::Of(scene()).isBossFight)
        MoveBossCamera(finger, deltaTime);
    else
        MoveBuildingCamera(finger, deltaTime);
}

bool CameraRig::Glide(const Finger& finger, float deltaTime) {
    // Both cameras glide on when the finger rests or has lifted.
    const bool resting = finger.down ? finger.phase == TouchPhase::Stationary : _currentCameraSpeed > 0.0f;
    if (!resting) return false;
    _timeCameraIsMoving = 0.0f;
    _timeCameraIsSlowingDown += deltaTime;
    if (_currentCameraSpeed > 0.0f) {
        // From full speed down to zero; the frame that overshoots steps back a little.
        _currentCameraSpeed = _cameraSpeed * (1.0f - _timeCameraIsSlowingDown / _timeToStopCamera);
        return true;
    }
    _timeCameraIsSlowingDown = 0.0f;
    return false;
}

bool CameraRig::Drag(const Finger& finger, float deltaTime) {
    if (!finger.down || finger.phase != TouchPhase::Moved) return false;
    const float screenHeight = static_cast<float>(scene().system<engine::Input>().screenHeight());
    if (glm::dot(finger.movement, finger.movement) <= _minMoveToDetect * screenHeight) return false;
    _timeCameraIsSlowingDown = 0.0f;
    _timeCameraIsMoving += deltaTime;
    _cameraMovementDirection = finger.movement;
    if (_currentCameraSpeed < _cameraSpeed) {
        _currentCameraSpeed = _cameraSpeed * _timeCameraIsMoving / _timeToReachFullCameraSpeed;
    } else {
        _currentCameraSpeed = _cameraSpeed;
    }
    return true;
}

void CameraRig::MoveBuildingCamera(const Finger& finger, float deltaTime) {
    engine::Camera* camera = MainCamera();
    if (!camera) return;
    engine::SceneObject& view = camera->object();
    // The camera moves against the finger, so the building follows it.
    if (Glide(finger, deltaTime)) {
        MoveAlongOwnAxes(
            view, {0.0f, -deltaTime * _cameraMovementDirection.y * (_currentCameraSpeed / CameraSpeedFactor), 0.0f});
    }
    if (Drag(finger, deltaTime)) {
        MoveAlongOwnAxes(view,
                         {0.0f, -deltaTime * (_currentCameraSpeed / CameraSpeedFactor) * finger.movement.y, 0.0f});
    }
    // From the ground floor up to the top of the built floors.
    glm::vec3 position = view.position();
    const float top =
        _startingCameraPosition.y + _settings->LaneSpacing() * static_cast<float>(hud::BuiltFloors(scene()));
    if (position.y >= top) position.y = top;
    if (position.y <= _startingCameraPosition.y) position.y = _startingCameraPosition.y;
    view.setPosition(position);
}

// The rig is level, its camera looking down below it: the pan runs over the room's floor, along
// world x (the screen's right) and z (the screen's up), and the room follows the finger.
void CameraRig::MoveBossCamera(const Finger& finger, float deltaTime) {
    if (!_bossCamera) return;
    if (Glide(finger, deltaTime)) {
        const float step = deltaTime * _currentCameraSpeed * BossGlideFactor;
        MoveInTheWorld(*_bossCamera, {_cameraMovementDirection.x * step, 0.0f, _cameraMovementDirection.y * step});
    }
    if (Drag(finger, deltaTime)) {
        const float step = -deltaTime * _currentCameraSpeed * CameraSpeedFactor;
        MoveInTheWorld(*_bossCamera, {step * finger.movement.x, 0.0f, step * finger.movement.y});
    }
    // Within a square over the room, always at the same height.
    const glm::vec3 start = _startingCameraBossRoomPosition;
    const glm::vec3 position = _bossCamera->position();
    _bossCamera->setPosition(
        {std::clamp(position.x, start.x - _cameraBossHorizontalLimits, start.x + _cameraBossHorizontalLimits), start.y,
         std::clamp(position.z, start.z - _cameraBossVerticalLimits, start.z + _cameraBossVerticalLimits)});
}

void CameraRig::SwitchLane(bool up) {
    if (isCameraMoving) return;
    engine::Camera* camera = MainCamera();
    if (!camera) return;
    engine::SceneObject& view = camera->object();
    const glm::vec3 position = view.position();
    const float spacing = _settings->LaneSpacing();
    const bool allowed =
        up ? position.y < _startingCameraPosition.y + spacing * static_cast<float>(_settings->NumberOfStartingLanes())
           : position.y > _startingCameraPosition.y;
    if (!allowed) return;
    isCameraMoving = true;
    const glm::vec3 target = position + glm::vec3(0.0f, up ? spacing : -spacing, 0.0f);
    scene().system<engine::Tweens>().move(view, target, SwitchLaneSeconds).onComplete([this] {
        isCameraMoving = false;
    });
}

void CameraRig::ResetCamera() {
    if (engine::Camera* camera = MainCamera()) camera->object().setPosition(_startingCameraPosition);
}

void CameraRig::ResetBossCamera() {
    if (_bossCamera) _bossCamera->setPosition(_startingCameraBossRoomPosition);
}

float CameraRig::MaxCameraY() const {
    return _startingCameraPosition.y + _settings->LaneSpacing() * static_cast<float>(hud::BuiltFloors(scene()) + 2);
}

bool CameraRig::IsCameraHigherThanEvent() const {
    const engine::Camera* camera = MainCamera();
    return camera && camera->object().position().y - _startingCameraPosition.y > EventVisibleHeight;
}

}  // namespace game
