#pragma once
#include <vector>

#include "platform/scene/Handle.hpp"

namespace engine {
class SceneObject;
class WorldText;
}  // namespace engine

namespace game {

/// What the locked floor's figure hands to its LockedRoom: the table of the coming floors (the
/// same index in the three lists describes the same floor, 0 being the next one), the two looks
/// of the room and its button, and the lesson's hand and veil.
struct LockedRoomParts {
    std::vector<engine::WorldText*> floorTexts;  // one per coming floor, the next one first
    std::vector<engine::WorldText*> levelTexts;
    std::vector<engine::WorldText*> priceTexts;
    engine::SceneObject* available = nullptr;    // the room lit, a green "UNLOCK" plate
    engine::SceneObject* unavailable = nullptr;  // the room dim, a grey "UNLOCK" plate (hidden)
    engine::ObjectHandle trainingHand;           // inactive, points at the unlock button
    engine::ObjectHandle trainingOverlay;        // inactive dark veil
};

}  // namespace game
