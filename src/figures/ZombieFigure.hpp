#pragma once
#include <memory>

#include "figures/ZombieKind.hpp"
#include "platform/base/Color.hpp"

namespace engine {
class Animator;
class AnimatorController;
class ParticleBurst;
class Scene;
class SceneObject;
class WorldText;
}  // namespace engine

namespace game {

/// The look of one kind of zombie under the actor's root: the picture ("Figure"), the animator
/// the zombie drives ("Dead", "Melee"), the blood that sprays on a hit and the money that rises
/// from a kill.
///
/// The reward text lies under a node scaled to a twenty-fifth of a world unit: the kill moves
/// it up by 15 of those (0.6 world units, from head height to just under the ceiling), and its
/// letters stand about 0.35 world units tall.
struct ZombieFigure {
    static constexpr const char* walkState = "Walk";
    static constexpr const char* meleeState = "Melee";
    static constexpr const char* deathState = "Death";  // one-shot: its end call is the zombie's OnDied
    static constexpr float deathSeconds = 0.9f;
    static constexpr float rewardCanvasScale = 0.04f;
    static constexpr int bloodPerHit = 14;  // dots to emit on a hit

    /// The colours that make a kind recognisable, whichever way it is drawn.
    struct Palette {
        engine::Color skin;
        engine::Color top;     // shirt, hoodie, dress, vest
        engine::Color bottom;  // trousers, stockings, shorts
        engine::Color shoes;
        engine::Color eyes;
    };

    engine::Animator* animator = nullptr;     // on the actor's root
    engine::ParticleBurst* blood = nullptr;   // at the chest
    engine::WorldText* rewardText = nullptr;  // hidden; reads "$ 12" until the game writes it
    engine::SceneObject* figure = nullptr;    // the picture: child "Figure" of the root
    const char* deathStateName = deathState;

    /// Builds a zombie of `kind` under `actorRoot` (tagged "Zombie"), drawn facing the root's
    /// forward: about 1.6 tall, the big kinds up to 1.9.
    static ZombieFigure build(engine::Scene& scene, engine::SceneObject& actorRoot, ZombieKind kind);
    /// The state machine of a kind: "Dead" leads to the death from any state; "Melee" switches
    /// between walking and fighting. Kinds differ in the pace of their walk.
    static std::shared_ptr<const engine::AnimatorController> controller(ZombieKind kind);
    static const Palette& paletteOf(ZombieKind kind);
    /// The blood that sprays from a hit zombie of `kind`, on a node "Blood" `height` above the
    /// root's feet, spraying within `spread` degrees.
    static engine::ParticleBurst& addBlood(engine::Scene& scene, engine::SceneObject& actorRoot, ZombieKind kind,
                                           float height, float spread);
};

}  // namespace game
