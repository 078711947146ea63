#pragma once
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "platform/scene/Component.hpp"

namespace engine {

/// A box aligned with the world axes, in world units.
struct WorldBounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
};

/// A trigger volume on a scene object: a sphere or a box. While it is enabled the scene's
/// physics reports its contacts with other volumes to every live component of both objects
/// (onTriggerEnter / Stay / Exit with the other collider) and rays can hit it.
///
///     zombie.addComponent<engine::Collider>(engine::Collider::Sphere{0.3f, {0.0f, 0.5f, 0.0f}});
///
/// Both shapes follow the object's world position and scale. A box stays aligned with the
/// world axes whatever the object's rotation: the game's volumes are upright boxes and balls.
/// A sphere under a scale that differs between the axes (an icon under a node in screen pixels,
/// flat in x and y and 1 in z) is stretched with it into an ellipsoid along the world axes:
/// rays meet the ellipsoid, and contacts take its box.
class Collider : public Component {
public:
    enum class Shape { Sphere, Box };

    /// A ball of `radius` world units (before the object's scale) around `centre`, an offset in
    /// the object's local space.
    struct Sphere {
        float radius = 0.5f;
        glm::vec3 centre{0.0f};
    };
    /// A box of `size` (full edge lengths, before the object's scale) around `centre`, an offset
    /// in the object's local space.
    struct Box {
        glm::vec3 size{1.0f};
        glm::vec3 centre{0.0f};
    };

    explicit Collider(const Sphere& sphere);
    explicit Collider(const Box& box);

    Shape shape() const { return shape_; }
    /// Local offset of the volume's centre from its object.
    glm::vec3 centre() const { return centre_; }
    /// Radius of a sphere before scaling (0 for a box).
    float radius() const { return radius_; }
    /// Edge lengths of a box before scaling (zero for a sphere).
    glm::vec3 size() const { return size_; }
    void setSphere(const Sphere& sphere);
    void setBox(const Box& box);

    /// All of the game's volumes are triggers: there is no collision response, so no volume
    /// ever pushes another, and contacts are reported whatever this says. Kept as scene data.
    bool isTrigger = true;

    /// Whether rays meet it. A volume that stands for nothing drawn (a street's end, a band
    /// that notices who walks in) turns this off, so that it never takes a tap from what is
    /// drawn in front of it or beside it. Counts from the next ray.
    bool rayTarget = true;

    /// Which volumes this one meets: two volumes report contacts only when each one's layer
    /// is in the other's contact mask (zombies meet cops, not each other). A volume with an
    /// empty mask is for rays only, a tap area: it takes no part in the contact step at all.
    /// Rays meet every target whatever its layer. A change counts from the next contact step.
    std::uint32_t layer() const { return layer_; }
    void setLayer(std::uint32_t layer);
    std::uint32_t contactMask() const { return contactMask_; }
    void setContactMask(std::uint32_t mask);

    /// The tag of the object that carries this volume.
    const std::string& tag() const;
    bool compareTag(const std::string& tag) const;

    /// The volume's centre in world space.
    glm::vec3 worldCentre() const;
    /// Half the box's edges, or the sphere's radius along each axis (its ellipsoid's semi-axes),
    /// in world units: the local sizes times the world scale.
    glm::vec3 worldHalfExtents() const;
    /// The smallest world-axis box around the volume.
    WorldBounds worldBounds() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class Physics;

    // The volume in world space: a box's half edges, or a sphere's semi-axes. `round` tells a
    // sphere whose three semi-axes are equal, a ball.
    struct WorldVolume {
        glm::vec3 centre{0.0f};
        glm::vec3 halfExtents{0.0f};
        bool round = false;
    };
    WorldVolume worldVolume() const;
    /// The world volume of a shape of `extent` around `centre` on `object`: for a box its half
    /// edges, for a sphere (radius, 0, 0).
    static WorldVolume worldVolumeOf(const SceneObject& object, Shape shape, const glm::vec3& centre,
                                     const glm::vec3& extent);
    glm::vec3 extent() const { return shape_ == Shape::Sphere ? glm::vec3(radius_, 0.0f, 0.0f) : 0.5f * size_; }
    /// Tells the physics that the shape or the layers changed.
    void reshaped();

    Shape shape_;
    glm::vec3 centre_{0.0f};
    float radius_ = 0.0f;
    glm::vec3 size_{0.0f};
    std::uint32_t layer_ = 1;
    std::uint32_t contactMask_ = 0xffffffffu;
    std::uint32_t proxy_ = 0xffffffffu;  // the physics' record of this volume while registered
    std::uint32_t contacts_ = 0;         // pairs it is in, so that destroying a loner costs nothing
};

}  // namespace engine
