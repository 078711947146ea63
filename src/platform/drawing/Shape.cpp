#include "platform/drawing/Shape.hpp"

#include "platform/drawing/CameraView.hpp"
#include "platform/drawing/DrawList.hpp"

namespace engine {

bool Shape::isVisibleIn(const CameraView& view, const Placement& placement) const {
    return view.maySee(placement.position, boundingRadius() * placement.largestScale());
}

std::uint64_t Shape::nextSerial() {
    // Per thread, as a scene is: the serials only order the shapes of one scene, all made on
    // its thread, and scenes on other threads count on their own without a lock.
    thread_local std::uint64_t serial = 0;
    return ++serial;
}

void Shape::onEnable() { scene().system<DrawList>().add(*this); }
void Shape::onDisable() { scene().system<DrawList>().remove(*this); }

}  // namespace engine
