#pragma once
#include "platform/scene/Handle.hpp"

namespace engine {
class SceneObject;
class WorldText;
}  // namespace engine

namespace game {

/// What a floor's figure hands to its Lane: the labels it writes, the two looks of its upgrade
/// plate, the cop's close-up, the lesson's hand and veil, and the node its zombies walk under.
struct LaneParts {
    engine::SceneObject* zombieParent = nullptr;         // "ZombieParent", where zombies come in
    engine::WorldText* nameplate = nullptr;              // optional: the floor's name, "Floor 1"
    engine::WorldText* rankText = nullptr;               // "Rank 1", on its plate
    engine::SceneObject* upgradeAvailable = nullptr;     // bright green "UPGRADE"
    engine::SceneObject* upgradeNonavailable = nullptr;  // dim grey "UPGRADE"
    engine::ObjectHandle copCamera;        // inactive close-up of the cop, on while the upgrade popup shows
    engine::ObjectHandle trainingHand;     // inactive, points at the upgrade plate
    engine::ObjectHandle trainingOverlay;  // inactive dark veil
};

}  // namespace game
