#include "figures/FigureFacing.hpp"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/SceneObject.hpp"

namespace game {

namespace {

// An actor facing straight into the screen or out of it keeps the side it faced last.
constexpr float kTurnThreshold = 0.05f;

}  // namespace

void FigureFacing::apply() {
    engine::SceneObject& figure = object();
    const engine::SceneObject* actor = figure.parent();
    const glm::quat actorRotation = actor ? actor->rotation() : glm::quat{1.0f, 0.0f, 0.0f, 0.0f};
    const float forwardX = (actorRotation * glm::vec3(0.0f, 0.0f, 1.0f)).x;
    if (forwardX < -kTurnThreshold) facing_ = -1.0f;
    if (forwardX > kTurnThreshold) facing_ = 1.0f;
    const float half = 0.5f * facing_ * tilt;
    figure.setLocalRotation(glm::inverse(actorRotation) * glm::quat{std::cos(half), 0.0f, 0.0f, std::sin(half)});
    figure.setLocalScale({facing_, 1.0f, 1.0f});
}

}  // namespace game
