#pragma once
#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/drawing/Painter.hpp"
#include "platform/drawing/Shape.hpp"

namespace engine {

/// A fading streak behind its object (a bullet): it remembers where the object has been over the
/// last `time` seconds of game time and draws a line through those places that thins and fades
/// toward the oldest. It forgets every place when it is disabled (its object goes back to a pool),
/// so that a reused bullet does not draw a line from where it was last; `clear` does the same for
/// an object that is moved elsewhere while it stays active.
class Trail : public Shape {
public:
    /// `capacity` is the most places remembered; when full, the oldest give way.
    explicit Trail(std::size_t capacity = 48);

    float time = 0.12f;               // seconds a place stays in the streak
    float width = 0.06f;              // world units at the object
    float endWidth = 0.0f;            // world units at the oldest place
    float minVertexDistance = 0.02f;  // world units the object moves before a new place is kept

    /// Forgets every place.
    void clear() { count_ = 0; }
    /// Places remembered now.
    std::size_t pointCount() const { return count_; }

    void draw(Painter& painter, const CameraView& view, const Placement& placement) override;
    bool isVisibleIn(const CameraView& view, const Placement& placement) const override;
    float boundingRadius() const override { return width; }

protected:
    void update(float deltaTime) override;
    void onDisable() override;

private:
    struct Point {
        glm::vec3 position;
        double time;
    };

    const Point& at(std::size_t age) const;  // 0: the oldest
    void dropExpired(double now);

    std::vector<Point> points_;
    std::size_t first_ = 0;
    std::size_t count_ = 0;
    std::vector<Painter::StripPoint> strip_;
};

}  // namespace engine
