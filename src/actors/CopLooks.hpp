#pragma once
#include <vector>

#include "actors/UsedBodyParts.hpp"
#include "platform/scene/Scene.hpp"

namespace game {

/// The looks the floor cops were given, floor by floor, so that the boss room can send in the
/// same men. One list per scene: it goes with the scene's floor cops.
class CopLooks : public engine::SceneSystem {
public:
    explicit CopLooks(engine::Scene&) {}

    /// Index i is the look of floor i's cop.
    std::vector<UsedBodyParts> looks;
};

}  // namespace game
