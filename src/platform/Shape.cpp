/*
 * Keeps enabled shapes in the scene's DrawList and culls them by a bounding sphere.
 */
#include "platform/Shape.hpp"

#include <algorithm>
#include <cmath>

#include "platform/CameraView.hpp"
#include "platform/DrawList.hpp"
#include "platform/SceneObject.hpp"

namespace engine {

bool Shape::isVisibleIn(const CameraView& view) const {
    const glm::vec3 scale = object().lossyScale();
    // Mirrored axes have negative scale, hence the absolute values: (-2, 1, 1) gives 2, enough to
    // enclose the shape along its longest axis.
    const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return view.maySee(object().position(), boundingRadius() * largest);
}

std::uint64_t Shape::nextSerial() {
    static std::uint64_t serial = 0;
    return ++serial;
}

void Shape::onEnable() { scene().system<DrawList>().add(*this); }
void Shape::onDisable() { scene().system<DrawList>().remove(*this); }

}  // namespace engine
