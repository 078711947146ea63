#pragma once
#include <optional>
#include <vector>

#include "platform/base/Color.hpp"
#include "platform/base/Rect.hpp"
#include "platform/drawing/CameraView.hpp"
#include "platform/physics/Ray.hpp"
#include "platform/scene/Component.hpp"

namespace engine {

class Scene;

/// An orthographic camera that looks along its object's forward axis. With no rotation it sees
/// the building from the side (x right, y up, looking along +z); turned 90 degrees about x it
/// looks down on a room laid out in the x-z plane. Every enabled camera draws, lowest depth first.
class Camera : public Component {
public:
    /// The tag of the scene's main camera: the one taps are cast from.
    static constexpr const char* mainTag = "MainCamera";

    /// Half the visible height, in world units.
    float orthographicSize = 5.0f;
    /// Drawing order among cameras: lower depths draw first, higher ones over them.
    float depth = 0.0f;
    /// Fills the viewport before this camera draws; nothing leaves what is already there.
    std::optional<Color> background;
    /// The part of the screen this camera draws into, as fractions of the screen (origin bottom-left).
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
    /// Things nearer than this or farther than `farClip` in front of the camera are not drawn (world units).
    float nearClip = -0.01f;
    float farClip = 1000.0f;

    /// The projection for a screen of `screenSize` pixels.
    CameraView view(glm::vec2 screenSize) const;
    /// The projection for the scene's current screen size.
    CameraView view() const;
    /// The screen pixel of a world point (origin bottom-left, y up) and its distance in front (z).
    glm::vec3 worldToScreen(const glm::vec3& point) const { return view().worldToScreen(point); }
    /// The ray through a screen pixel (origin bottom-left, y up): from the camera's plane along its forward axis.
    Ray screenToWorldRay(glm::vec2 screenPoint) const { return view().screenToWorldRay(screenPoint); }

    /// The enabled cameras of `scene`, lowest depth first.
    static const std::vector<Camera*>& activeCameras(Scene& scene);
    /// The first enabled camera tagged `mainTag`, or nullptr.
    static Camera* main(Scene& scene);

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
