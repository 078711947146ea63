#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Camera;
class Component;
class Scene;
class SceneObject;
enum class TouchPhase;
}  // namespace engine

namespace game {

class Settings;

/// The cameras a finger moves: the building camera's drag and glide along the floors within
/// the built ones, the floor buttons' one-floor moves, and the boss camera's pan over the room.
class CameraRig {
public:
    /// The cameras of `owner`'s scene, moved by its first finger and its mouse wheel.
    explicit CameraRig(engine::Component& owner) : _owner(owner) {}

    // --- designer values, set by the scene before the HUD wakes --------------------------------
    /// The boss room's upright rig ("CameraBoss"), panned during a fight; none: no pan.
    engine::SceneObject* _bossCamera = nullptr;
    float _timeToReachFullCameraSpeed = 0.25f;  // seconds
    float _minMoveToDetect = 0.02f;             // per pixel of screen height
    float _cameraBossVerticalLimits = 3.0f;     // world units along z
    float _cameraBossHorizontalLimits = 3.0f;   // world units along x
    float _cameraSpeed = 0.3f;
    float _timeToStopCamera = 0.1f;  // seconds
    /// The mouse wheel scrolls like a finger that moves this many pixels per notch: about a
    /// third of a floor per notch, drag and glide together, at 60 frames a second.
    float _pixelsPerWheelNotch = 85.0f;

    /// True while an animated floor-to-floor camera move runs.
    bool isCameraMoving = false;

    /// Where both cameras start, and the balance their limits follow (its floor spacing).
    void Wake(const Settings& settings);
    /// The frame's move: the boss camera during a fight, else the building camera.
    void Move();
    /// The floor-up and floor-down buttons: an animated move of one floor spacing in 0.2 s.
    void SwitchLane(bool up);
    /// The building camera jumps back to where it started.
    void ResetCamera();
    /// The boss camera goes back over the room's centre.
    void ResetBossCamera();
    /// The height at which a falling instant-money bonus is placed.
    float MaxCameraY() const;
    /// True when the main camera stands more than 2.5 above its start.
    bool IsCameraHigherThanEvent() const;

private:
    /// What the camera follows in a frame: the first finger, or the mouse wheel, which scrolls
    /// as a finger moving in that frame would.
    struct Finger {
        bool down = false;
        engine::TouchPhase phase{};
        glm::vec2 movement{0.0f};  // pixels since the previous frame
    };

    engine::Scene& scene() const;
    engine::Camera* MainCamera() const;
    Finger FirstFinger() const;
    void MoveBuildingCamera(const Finger& finger, float deltaTime);
    void MoveBossCamera(const Finger& finger, float deltaTime);
    /// The glide's speed step; false when there is nothing to glide (the camera does not move).
    bool Glide(const Finger& finger, float deltaTime);
    /// The drag's speed step; false when the finger did not move enough to drag.
    bool Drag(const Finger& finger, float deltaTime);

    engine::Component& _owner;
    const Settings* _settings = nullptr;       // the scene's, held by its context
    glm::vec2 _cameraMovementDirection{0.0f};  // pixels
    float _currentCameraSpeed = 0.0f;
    float _timeCameraIsMoving = 0.0f;       // seconds
    float _timeCameraIsSlowingDown = 0.0f;  // seconds
    glm::vec3 _startingCameraPosition{0.0f};
    glm::vec3 _startingCameraBossRoomPosition{0.0f};
};

}  // namespace game
