#pragma once

namespace game {

class LevelUpBanner;
class OverlayLayout;

/// The level-up banner of the HUD: a gold-rimmed plate with the new level and the reward it
/// paid, in the band between the bonus timers on the left and the boss button on the right,
/// below the top bar, so that it covers part of the building and none of the HUD's buttons.
/// It takes no presses.
struct LevelUpBannerLayout {
    static constexpr float top = 250.0f;    // pixels from the screen's top
    static constexpr float width = 290.0f;  // pixels, centred across the screen
    static constexpr float height = 124.0f;

    LevelUpBanner* banner = nullptr;  // on an active box; the plate under it is hidden

    static LevelUpBannerLayout build(const OverlayLayout& hud);
};

}  // namespace game
