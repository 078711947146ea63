#pragma once
#include <string>

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace game {

/// The small steps the HUD's parts share: showing an element that may be missing, a lesson's
/// hint part, the countdowns' text, the built floors and the upgrade chime.
namespace hud {

/// Shows or hides `object`; nothing when there is none.
void Show(engine::SceneObject* object, bool shown);
/// A part of a lesson's hint: it waits hidden while a popup covers the game.
void ShowHint(engine::Scene& scene, engine::SceneObject* part, bool shown);
/// Two-digit minutes and seconds, seconds truncated, whole hours left out: 150 s reads 02:30.
std::string MinutesAndSeconds(float seconds);
/// The floors the building has now (0 without a building).
int BuiltFloors(engine::Scene& scene);
/// The chime of an upgrade, when the scene has its sounds.
void PlayLaneUpgrade(engine::Scene& scene);

}  // namespace hud
}  // namespace game
