#include "platform/drawing/ParticleBurst.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "platform/drawing/CameraView.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace engine {

ParticleBurst::ParticleBurst(std::size_t capacity, std::uint32_t seed)
    : particles_(std::max<std::size_t>(capacity, 1)), random_(seed) {
    dots_.reserve(particles_.size());
    color = Color::fromBytes(170, 10, 20);
    markAsLook();
}

void ParticleBurst::emit(int count) {
    // Nobody sees this frame: no dot flies, but the draws are used up as a spray would use them
    // (four a dot), so that a spray seen later looks as it would have.
    if (!scene().drawn()) {
        random_.skipFloats(4ull * static_cast<unsigned long long>(std::max(count, 0)));
        return;
    }
    const glm::vec3 origin = object().position();
    for (int i = 0; i < count; ++i) {
        std::size_t slot = alive_;
        if (alive_ < particles_.size()) {
            ++alive_;
        } else {
            slot = nextVictim_;
            nextVictim_ = (nextVictim_ + 1) % particles_.size();
        }
        Particle& p = particles_[slot];
        p.position = origin;
        p.velocity = randomDirection() * speed * random_.range(0.4f, 1.0f);
        p.age = 0.0f;
        p.life = std::max(lifetime * random_.range(0.6f, 1.0f), 1e-3f);
    }
    updateBounds();
    if (alive_ > 0) resumeUpdates();
}

glm::vec3 ParticleBurst::randomDirection() {
    const glm::vec3 axis = glm::length(direction) > 1e-6f ? glm::normalize(direction) : glm::vec3(0.0f, 1.0f, 0.0f);
    // Evenly over the cap of the unit sphere that the cone cuts out.
    const float halfAngle = std::clamp(spread, 0.0f, 360.0f) * 0.5f * std::numbers::pi_v<float> / 180.0f;
    const float cosTheta = 1.0f - random_.value() * (1.0f - std::cos(halfAngle));
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = random_.range(0.0f, 2.0f * std::numbers::pi_v<float>);
    const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 side = glm::normalize(glm::cross(helper, axis));
    const glm::vec3 other = glm::cross(axis, side);
    return axis * cosTheta + (side * std::cos(phi) + other * std::sin(phi)) * sinTheta;
}

void ParticleBurst::update(float deltaTime) {
    for (std::size_t i = 0; i < alive_;) {
        Particle& p = particles_[i];
        p.age += deltaTime;
        if (p.age >= p.life) {
            p = particles_[--alive_];
            continue;
        }
        p.velocity.y -= gravity * deltaTime;
        p.position += p.velocity * deltaTime;
        ++i;
    }
    if (nextVictim_ >= alive_) nextVictim_ = 0;
    updateBounds();
    // Nothing flies: no update until the next spray (most bursts of a building, most of the time).
    if (alive_ == 0) pauseUpdates();
}

void ParticleBurst::updateBounds() {
    if (alive_ == 0) {
        boundsRadius_ = 0.0f;
        return;
    }
    glm::vec3 low = particles_[0].position, high = low;
    for (std::size_t i = 1; i < alive_; ++i) {
        low = glm::min(low, particles_[i].position);
        high = glm::max(high, particles_[i].position);
    }
    boundsCenter_ = (low + high) * 0.5f;
    boundsRadius_ = glm::length(high - low) * 0.5f + size;
}

bool ParticleBurst::isVisibleIn(const CameraView& view, const Placement&) const {
    return alive_ > 0 && view.maySee(boundsCenter_, boundsRadius_);
}

void ParticleBurst::draw(Painter& painter, const CameraView& view, const Placement&) {
    dots_.clear();
    const float halfSize = std::max(size * view.pixelsPerUnit() * 0.5f, 0.75f);
    for (std::size_t i = 0; i < alive_; ++i) {
        const Particle& p = particles_[i];
        const glm::vec3 screen = view.worldToScreen(p.position);
        const float fade = 1.0f - p.age / p.life;
        dots_.push_back({{screen.x, screen.y}, halfSize, color.withAlpha(color.a * fade)});
    }
    painter.fillDots(dots_);
}

void ParticleBurst::onDisable() {
    // A pooled zombie comes back clean, without the last fight's blood.
    clear();
    Shape::onDisable();
}

}  // namespace engine
