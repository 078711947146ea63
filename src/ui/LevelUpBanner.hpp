#pragma once
#include <vector>

#include "platform/base/Color.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Routine.hpp"

namespace engine {
class Graphic;
class Text;
}  // namespace engine

namespace game {

/// The news of a level-up over the building: the new level ("LEVEL 5!") over the reward it paid
/// ("+ $ 3.1K"). It pops in, stays for `_showSeconds` of game time and fades away; a level-up
/// while it shows writes the new one and starts its time again. It takes no presses, so the
/// building under it can still be tapped.
///
/// The component sits on an object that stays active; `_banner` below it is what shows.
class LevelUpBanner : public engine::Component {
public:
    /// Shows `level` and the `reward` ($) that reaching it paid.
    void Show(float level, float reward);

    // Designer values, set by the scene before the object wakes.
    engine::SceneObject* _banner = nullptr;  ///< hidden until a level-up
    engine::Text* _title = nullptr;          ///< "LEVEL 5!"
    engine::Text* _reward = nullptr;         ///< "+ $ 3.1K"
    /// Every graphic of the banner: they fade out together at the end.
    std::vector<engine::Graphic*> _graphics;
    float _showSeconds = 2.0f;   ///< on the screen in all, the fade included
    float _fadeSeconds = 0.35f;  ///< the last part of it, fading out
    float _popForce = 0.15f;     ///< the punch of its scale as it appears

protected:
    void onCreate() override;

private:
    engine::Routine ShowRoutine();
    void SetOpacity(float opacity);

    std::vector<engine::Color> _restColors;  // of `_graphics`, fully opaque
};

}  // namespace game
