#include "bonuses/Bonus.hpp"

#include <utility>

#include "bonuses/IBonusHud.hpp"
#include "core/SceneContext.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

namespace {

/// An icon falls this many units a second per unit of its speed factor.
constexpr float UnitsPerSpeed = 10.0f;

}  // namespace

void Bonus::Init(std::function<void()> clickBehaviour, float speed) {
    _clickBehaviour = std::move(clickBehaviour);
    _speed = speed;
    const IBonusHud* hud = SceneContext::Of(scene()).Instance<IBonusHud>();
    height = (hud ? hud->HudHeight() : 0.0f) + _rectHeight;
}

void Bonus::OnClick() {
    if (_taken) return;
    _taken = true;
    if (_clickBehaviour) _clickBehaviour();
    scene().destroy(object());
}

void Bonus::update(float deltaTime) {
    // The game stands still behind a video, the icons too.
    if (SceneContext::Of(scene()).IsAdPlaying || _taken) return;
    engine::SceneObject& icon = object();
    const glm::vec3 down = icon.localRotation() * glm::vec3(0.0f, -1.0f, 0.0f);
    icon.setLocalPosition(icon.localPosition() + down * (deltaTime * _speed * UnitsPerSpeed));
    if (icon.localPosition().y <= -height) {
        _taken = true;  // gone: a tap in the frame it leaves finds nothing to take
        scene().destroy(icon);
    }
}

}  // namespace game
