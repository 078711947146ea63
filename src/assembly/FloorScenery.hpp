#pragma once
#include <vector>

#include "platform/scene/Template.hpp"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace game {

/// The spots of a floor where its scenery spawners stand, and what each may place there: a back
/// wall, two windows, furniture at four places along the floor. The decorations are looks, switched
/// off with the rest of their floor while the camera is elsewhere. The lists are made once for a
/// building and handed to every floor made from its template.
///
///     x = -3.62  a small thing in the corner behind the cop
///     x = -1.75  something wide (desk, shelf, sofa ...), under the floor's labels
///     x =  0.45  a window              x = 1.3   something narrow     x = 2.2   a window
///     x =  2.75  a small thing by the stairwell, where the zombies come in
class FloorScenery {
public:
    using Decoration = engine::Template<engine::SceneObject>;

    /// Lists for floors `floorSpacing` apart.
    explicit FloorScenery(float floorSpacing);

    /// Puts the spawners under a "Scenery" node of `floorRoot`; each places its decoration on
    /// its first frame.
    void addSpawners(engine::Scene& scene, engine::SceneObject& floorRoot) const;

    const std::vector<Decoration>& backWalls() const { return _backWalls; }
    const std::vector<Decoration>& windows() const { return _windows; }

private:
    float _floorSpacing;
    std::vector<Decoration> _backWalls;
    std::vector<Decoration> _windows;
    std::vector<Decoration> _wide;
    std::vector<Decoration> _narrow;
    std::vector<Decoration> _byTheDoor;
    std::vector<Decoration> _inTheCorner;
};

}  // namespace game
