/*
 * Remembers an object's recent places in a ring buffer and draws them as a strip that fades with
 * age. Each update drops expired places from the old end, then adds the current position if it
 * lies far enough from the newest. Drawing runs from the oldest place to the object itself, in
 * game time.
 */
#include "platform/drawing/Trail.hpp"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/drawing/CameraView.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace engine {

Trail::Trail(std::size_t capacity) : points_(std::max<std::size_t>(capacity, 2)) {
    // One more than the places kept, for the object's own position added while drawing.
    strip_.reserve(points_.size() + 1);
    markAsLook();
}

const Trail::Point& Trail::at(std::size_t index) const { return points_[(first_ + index) % points_.size()]; }

void Trail::dropExpired(double now) {
    while (count_ > 0 && now - at(0).time > time) {
        first_ = (first_ + 1) % points_.size();
        --count_;
    }
}

void Trail::update(float) {
    const double now = scene().time().time();
    dropExpired(now);
    const glm::vec3 position = object().position();
    if (count_ > 0 && glm::distance(at(count_ - 1).position, position) < minVertexDistance) return;
    // When full, the oldest place is given up first, so the write below lands in its slot and
    // `count_` never exceeds the buffer.
    if (count_ == points_.size()) {
        first_ = (first_ + 1) % points_.size();
        --count_;
    }
    points_[(first_ + count_) % points_.size()] = Point{position, now};
    ++count_;
}

void Trail::onDisable() {
    clear();
    Shape::onDisable();
}

bool Trail::isVisibleIn(const CameraView& view, const Placement& placement) const {
    if (count_ == 0) return false;
    glm::vec3 low = placement.position, high = low;
    for (std::size_t i = 0; i < count_; ++i) {
        low = glm::min(low, at(i).position);
        high = glm::max(high, at(i).position);
    }
    // The sphere around the box of all places and the object, widened by `width`, keeps the streak
    // visible when the object itself has left the view.
    return view.maySee((low + high) * 0.5f, glm::length(high - low) * 0.5f + width);
}

void Trail::draw(Painter& painter, const CameraView& view, const Placement& placement) {
    const double now = scene().time().time();
    strip_.clear();
    auto add = [&](const glm::vec3& position, double placedAt) {
        // Age runs from 0 at the object to 1 at expiry: with `time` 0.12, a place 0.03 seconds old
        // gets 0.25, so a width of 0.06 tapering to 0 becomes 0.045 and alpha falls to three
        // quarters.
        const float fraction = time > 0.0f ? std::clamp(static_cast<float>((now - placedAt) / time), 0.0f, 1.0f) : 1.0f;
        const glm::vec3 screen = view.worldToScreen(position);
        const float pixels = glm::mix(width, endWidth, fraction) * view.pixelsPerUnit();
        strip_.push_back({{screen.x, screen.y}, pixels, color.withAlpha(color.a * (1.0f - fraction))});
    };
    for (std::size_t i = 0; i < count_; ++i)
        if (now - at(i).time <= time) add(at(i).position, at(i).time);
    // The streak always reaches the object itself, even between two kept places.
    const glm::vec3 head = placement.position;
    if (count_ == 0 || glm::distance(at(count_ - 1).position, head) > 1e-5f) add(head, now);
    painter.strokeStrip(strip_, false);
}

}  // namespace engine
