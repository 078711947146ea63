/*
 * Stateless helpers for the HUD's parts: a missing object, building or audio manager is tolerated,
 * so callers need no checks of their own.
 */
#include "ui/HudElements.hpp"

#include <algorithm>

#include <spdlog/fmt/fmt.h>

#include "core/IBuilding.hpp"
#include "core/SavedGame.hpp"
#include "core/SceneContext.hpp"
#include "platform/scene/SceneObject.hpp"
#include "sounds/AudioManager.hpp"
#include "tutorial/ModalLayer.hpp"

namespace game::hud {

void Show(engine::SceneObject* object, bool shown) {
    if (object) object->setActive(shown);
}

void ShowHint(engine::Scene& scene, engine::SceneObject* part, bool shown) {
    ModalLayer::Of(scene).ShowHint(part, shown);
}

std::string MinutesAndSeconds(float seconds) {
    // Negative time is held at 00:00. For 3725 s, 3725 / 60 is 62 and 62 % 60 is 2, with 5 seconds
    // left: 02:05.
    const int whole = std::max(SavedGame::ToInt(seconds), 0);
    return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

int BuiltFloors(engine::Scene& scene) {
    const IBuilding* building = SceneContext::Of(scene).Instance<IBuilding>();
    return building ? static_cast<int>(building->Lanes().size()) : 0;
}

void PlayLaneUpgrade(engine::Scene& scene) {
    if (AudioManager* audio = AudioManager::Instance(scene)) audio->PlayLaneUpgrade();
}

}  // namespace game::hud
