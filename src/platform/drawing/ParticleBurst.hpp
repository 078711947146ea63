#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/base/Random.hpp"
#include "platform/drawing/Painter.hpp"
#include "platform/drawing/Shape.hpp"

namespace engine {

/// A spray of short-lived dots from its object's position: the blood on a hit. Dots fly off in
/// a cone around `direction`, fall under `gravity` and fade out over their life. They live in
/// the world, so the object may move on while they fall. All dots live in an array made at
/// construction: emitting never allocates; when it is full the oldest dots give way.
class ParticleBurst : public Shape {
public:
    explicit ParticleBurst(std::size_t capacity = 64, std::uint32_t seed = 1);

    float speed = 2.5f;                     // world units per second, the fastest dot; others from 40 % of it
    float spread = 100.0f;                  // degrees, the full opening of the cone
    glm::vec3 direction{0.0f, 1.0f, 0.0f};  // world axis of the cone
    float lifetime = 0.45f;                 // seconds, the longest life; others from 60 % of it
    float gravity = 9.0f;                   // world units per second squared, downward (-y)
    float size = 0.08f;                     // world units, the edge of a dot

    /// Sprays `count` dots at once (in a frame that nobody draws, none: see Scene::setDrawn).
    void emit(int count);
    /// Removes every dot.
    void clear() { alive_ = 0; }
    /// Dots still flying.
    std::size_t aliveCount() const { return alive_; }
    std::size_t capacity() const { return particles_.size(); }

    void draw(Painter& painter, const CameraView& view, const Placement& placement) override;
    bool isVisibleIn(const CameraView& view, const Placement& placement) const override;
    float boundingRadius() const override { return 0.0f; }

protected:
    void update(float deltaTime) override;
    void onDisable() override;

private:
    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        float life = 1.0f;
    };

    glm::vec3 randomDirection();
    void updateBounds();

    std::vector<Particle> particles_;
    std::size_t alive_ = 0;
    std::size_t nextVictim_ = 0;
    std::vector<Painter::Dot> dots_;
    Random random_;
    glm::vec3 boundsCenter_{0.0f};
    float boundsRadius_ = 0.0f;
};

}  // namespace engine
