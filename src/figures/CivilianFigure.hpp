#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace game {

/// The civilians the running-man chase may send: each looks like nobody else in the game (no
/// uniform, no green skin) and runs with his arms up.
enum class CivilianKind {
    Jogger,   // headband and bright tracksuit, out for a run at the wrong hour
    Clerk,    // suit, tie and briefcase-less panic
    Courier,  // red cap and a pizza box on the back
    Granny,   // grey bun, cardigan and long skirt
};

inline constexpr int civilianKindCount = 4;

/// The look of a civilian under the actor's root: the picture ("Figure"), drawn facing the
/// root's forward with its feet at the origin, about 1.6 tall, and its running animation.
struct CivilianFigure {
    engine::SceneObject* figure = nullptr;  // the picture: child "Figure" of the root

    static CivilianFigure build(engine::Scene& scene, engine::SceneObject& actorRoot, CivilianKind kind);
};

}  // namespace game
