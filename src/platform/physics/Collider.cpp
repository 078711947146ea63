#include "platform/physics/Collider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/physics/Physics.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace engine {

Collider::Collider(const Sphere& sphere) : shape_(Shape::Sphere) { setSphere(sphere); }

Collider::Collider(const Box& box) : shape_(Shape::Box) { setBox(box); }

void Collider::setSphere(const Sphere& sphere) {
    shape_ = Shape::Sphere;
    radius_ = std::max(0.0f, sphere.radius);
    size_ = glm::vec3(0.0f);
    centre_ = sphere.centre;
    reshaped();
}

void Collider::setBox(const Box& box) {
    shape_ = Shape::Box;
    radius_ = 0.0f;
    // A negative edge would swap the lower and upper bounds.
    size_ = glm::abs(box.size);
    centre_ = box.centre;
    reshaped();
}

void Collider::setLayer(std::uint32_t layer) {
    layer_ = layer;
    reshaped();
}

void Collider::setContactMask(std::uint32_t mask) {
    contactMask_ = mask;
    reshaped();
}

void Collider::reshaped() {
    if (proxy_ != Physics::none) scene().system<Physics>().reshape(*this);
}

const std::string& Collider::tag() const { return object().tag(); }

bool Collider::compareTag(const std::string& tag) const { return object().compareTag(tag); }

Collider::WorldVolume Collider::worldVolume() const { return worldVolumeOf(object(), shape_, centre_, extent()); }

Collider::WorldVolume Collider::worldVolumeOf(const SceneObject& object, Shape shape, const glm::vec3& centre,
                                              const glm::vec3& extent) {
    // Walks up the parents once instead of building matrices: the contact step does this for
    // every volume every frame. Same arithmetic as SceneObject::localToWorld and lossyScale.
    glm::vec3 point = centre;
    glm::vec3 scale(1.0f);
    for (const SceneObject* node = &object; node; node = node->parent()) {
        const Transform& local = node->local();
        if (local.scale != glm::vec3(1.0f)) {
            point *= local.scale;
            scale *= local.scale;
        }
        if (local.rotation.w != 1.0f) point = local.rotation * point;  // most of the game's nodes are unturned
        point += local.position;
    }
    scale = glm::abs(scale);
    WorldVolume volume;
    volume.centre = point;
    if (shape == Shape::Sphere) {
        // Stretched by the scale like anything drawn under it: never the ball of the largest
        // axis, which for an icon under a node in pixels would cover the whole screen.
        volume.halfExtents = extent.x * scale;
        volume.round = scale.x == scale.y && scale.y == scale.z;
    } else {
        volume.halfExtents = extent * scale;
    }
    return volume;
}

glm::vec3 Collider::worldCentre() const { return worldVolume().centre; }

glm::vec3 Collider::worldHalfExtents() const { return worldVolume().halfExtents; }

WorldBounds Collider::worldBounds() const {
    const WorldVolume volume = worldVolume();
    return {volume.centre - volume.halfExtents, volume.centre + volume.halfExtents};
}

void Collider::onEnable() { scene().system<Physics>().add(*this); }

void Collider::onDisable() { scene().system<Physics>().remove(*this); }

void Collider::onDestroy() { scene().system<Physics>().forget(*this); }

}  // namespace engine
