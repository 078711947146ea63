#pragma once
#include "figures/ZombieKind.hpp"

namespace engine {
class Animator;
class ParticleBurst;
class Scene;
class SceneObject;
}  // namespace engine

namespace game {

/// A zombie seen from above, as the boss room's camera shows it: its shoulders in the kind's
/// clothes, its head, both arms reaching ahead, and what marks the kind (a hard hat, a hood, a
/// nurse's cap, a belly). It wears the colours of the side view (ZombieFigure) and plays the
/// same animator, so a kind is the same zombie in the building and in the room.
struct TopDownZombieFigure {
    /// The picture's size in the actor's units; the room's spawner scales its zombies up by
    /// 1.725, so a zombie stands about half a unit across the shoulders, as a cop does.
    static constexpr float pictureScale = 0.6f;
    /// The volume cops, the van and the sniper's ray meet, in the actor's units: 0.3 across and
    /// at a cop's chest height once scaled, so a zombie touches a cop as its hands reach him.
    static constexpr float bodyRadius = 0.3f / 1.725f;
    static constexpr float chestHeight = 0.8f / 1.725f;

    engine::Animator* animator = nullptr;    // on the actor's root ("Dead", "Melee")
    engine::ParticleBurst* blood = nullptr;  // at the shoulders
    engine::SceneObject* figure = nullptr;   // the picture: child "TopDownFigure" of the root

    /// Builds a zombie of `kind` under `actorRoot` (tagged "Zombie"), facing the root's forward.
    static TopDownZombieFigure build(engine::Scene& scene, engine::SceneObject& actorRoot, ZombieKind kind);
    /// The radius of the shadow a zombie of `kind` stands on, around its body, in the root's
    /// units: its outline from above (the hands reach about as far).
    static float outlineRadius(ZombieKind kind);
};

}  // namespace game
