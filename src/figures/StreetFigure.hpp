#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace game {

/// The street below the building, where the running man and the event zombies cross: a paved
/// sidewalk along the building's foot, its kerb, and the road with its dashed middle line,
/// drawn over the bare ground from one side of the city to the other.
struct StreetFigure {
    static constexpr float sidewalkTop = -0.44f;  // under the building's kerb
    static constexpr float roadTop = -1.12f;      // the sidewalk's kerb
    static constexpr float middleLineY = -2.3f;   // behind the runners' feet

    static void build(engine::Scene& scene, engine::SceneObject& parent);
};

}  // namespace game
