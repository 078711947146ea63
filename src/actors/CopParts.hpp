#pragma once
#include <vector>

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace game {

/// What a cop's figure hands to his Cop, whichever way he is drawn: every alternative part,
/// built hidden (the dressing shows one body, one head, one gun and maybe one pair of glasses),
/// the animator he drives ("IsRunning", "Shoot") and the muzzle node bullets start from.
struct CopParts {
    std::vector<engine::SceneObject*> bodies;
    std::vector<engine::SceneObject*> heads;
    std::vector<engine::SceneObject*> guns;
    std::vector<engine::SceneObject*> glasses;
    engine::Animator* animator = nullptr;  // on the actor's root
    engine::SceneObject* gunpoint = nullptr;
};

}  // namespace game
