/*
 * Shows a banner on demand and takes it away after a set time. Show fills in the texts, clears
 * whatever an earlier showing left running and starts a coroutine that waits, fades and hides. The
 * fade scales alphas recorded at creation, so the graphics must be set before then.
 */
#include "ui/LevelUpBanner.hpp"

#include <algorithm>
#include <string>

#include <spdlog/fmt/fmt.h>
#include <glm/vec3.hpp>

#include "core/Utils.hpp"
#include "platform/animation/Tweens.hpp"
#include "platform/overlay/Graphic.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

namespace {

constexpr int kPopVibrations = 4;
constexpr float kPopSeconds = 0.45f;

}  // namespace

void LevelUpBanner::onCreate() {
    _restColors.clear();
    for (const engine::Graphic* graphic : _graphics) _restColors.push_back(graphic->color);
}

void LevelUpBanner::Show(float level, float reward) {
    if (!_banner) return;
    if (_title) _title->text = fmt::format("LEVEL {}!", level);
    if (_reward) _reward->text = "+ " + Utils::MoneyText(scene(), reward);
    // An earlier routine still running would otherwise hide the new banner at its own, earlier
    // end.
    stopAllRoutines();
    scene().system<engine::Tweens>().killAll(*_banner, true);  // back to its rest scale before the next pop
    SetOpacity(1.0f);
    _banner->setActive(true);
    scene().system<engine::Tweens>().punchScale(*_banner, glm::vec3(_popForce, _popForce, 0.0f), kPopSeconds,
                                                kPopVibrations, 0.5f);
    startRoutine(ShowRoutine());
}

engine::Routine LevelUpBanner::ShowRoutine() {
    // The fade is cut out of the showing time: 2.0 s with a 0.35 s fade waits 1.65 s first. A fade
    // of 0 skips the loop, and so the division.
    const float fade = std::clamp(_fadeSeconds, 0.0f, _showSeconds);
    co_await engine::WaitSeconds{_showSeconds - fade};
    for (float elapsed = 0.0f; elapsed < fade; elapsed += scene().time().deltaTime()) {
        SetOpacity(1.0f - elapsed / fade);
        co_await engine::NextFrame{};
    }
    _banner->setActive(false);
    SetOpacity(1.0f);
}

void LevelUpBanner::SetOpacity(float opacity) {
    for (std::size_t i = 0; i < _graphics.size() && i < _restColors.size(); ++i)
        _graphics[i]->color = _restColors[i].withAlpha(_restColors[i].a * opacity);
}

}  // namespace game
