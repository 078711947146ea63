#pragma once
#include <glm/vec3.hpp>

namespace engine {
class Scene;
class SceneObject;
class WorldText;
}  // namespace engine

namespace game {

class BossRoom;

/// The boss room as the designer lays it out, seen from above by the boss camera: the floor plan
/// (tiled floor, walls, the door on the right where the squad comes in, the road through the
/// gates at the bottom with the bay where the van stops), its markers (entry point, centre of
/// the posts, zombie parent, van spawner, the "VanPosition" volume), the BossRoom with its
/// designer values and templates, and the countdown label riding at the top of the camera's
/// view, under the HUD's top bar.
///
/// Room units are world units; x runs right on the screen and z up. The room lies far from the
/// building so that neither camera sees the other's world.
class BossRoomLayout {
public:
    /// The middle of the boss camera's view; its rig stands `cameraHeight` above it.
    static constexpr glm::vec3 centre{0.0f, 0.0f, -200.0f};
    static constexpr float cameraHeight = 20.0f;
    /// Half the boss camera's view in world units, top to bottom (its width follows the screen):
    /// the room from its countdown over the top wall to its road fits between the HUD's bands.
    static constexpr float viewHalfHeight = 8.9f;
    /// The room's middle stands this far below the view's, as the HUD's top band is the taller.
    static constexpr float roomBelowCentre = 1.0f;
    /// The size of the first group of zombies: enough to make the first seconds busy, few
    /// enough for the sniper to clear before they reach the squad.
    static constexpr int initialZombies = 2;

    struct Parts {
        engine::SceneObject* room = nullptr;  // inactive: only a fight enables it
        BossRoom* bossRoom = nullptr;
        engine::WorldText* counter = nullptr;  // hidden until a fight
    };

    /// Builds the room and its label; the label rides under `cameraRig`, the boss camera's rig.
    static Parts build(engine::Scene& scene, engine::SceneObject& cameraRig);
};

}  // namespace game
