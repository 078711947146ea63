#include "ui/Quitter.hpp"

#include "core/GameManager.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/system/Application.hpp"

namespace game {

void Quitter::AppQuit() { scene().system<engine::Application>().requestQuit(); }

void Quitter::onEnable() {
    // The player may well leave from here: what they have is on disk before they decide.
    if (GameManager* game = GameManager::Instance(scene())) game->Save();
    _shownInFrame = scene().time().frameCount();
}

void Quitter::update(float) {
    // The back press that brought this popup up is not also the one that confirms it.
    if (scene().time().frameCount() == _shownInFrame) return;
    if (scene().system<engine::Input>().keyDown(engine::Key::Escape)) AppQuit();
}

}  // namespace game
