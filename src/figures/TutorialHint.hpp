#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "platform/base/Color.hpp"

namespace engine {
class Scene;
class SceneObject;
class Shape;
}  // namespace engine

namespace game {

/// The tutorial's pointer and dimming for one thing to press: a gloved hand that bobs below the
/// target pointing up at it, and a dark veil over the whole screen. Both are built hidden; the
/// game shows them together. While the hand shows, the target's shapes are lifted above the
/// veil, so that the one thing to press stays bright.
struct TutorialHint {
    engine::SceneObject* hand = nullptr;
    engine::SceneObject* overlay = nullptr;

    /// Builds both under `parent`; the fingertip points at `target` (parent units) from below.
    /// `targetShapes` are the shapes to keep bright; they must outlive the hint.
    static TutorialHint build(engine::Scene& scene, engine::SceneObject& parent, glm::vec2 target,
                              std::vector<engine::Shape*> targetShapes);
};

}  // namespace game
