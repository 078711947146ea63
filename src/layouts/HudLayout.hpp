#pragma once
#include <memory>

#include "core/Palette.hpp"
#include "layouts/BonusPopupLayout.hpp"
#include "layouts/BonusTimerLayout.hpp"
#include "layouts/BossPopupLayout.hpp"
#include "layouts/EventReminderLayout.hpp"
#include "layouts/EventWinPopupLayout.hpp"
#include "layouts/LessonHintLayout.hpp"
#include "layouts/OverlayLayout.hpp"
#include "layouts/QuitPopupLayout.hpp"
#include "layouts/SettingsPopupLayout.hpp"
#include "layouts/UpgradePopupLayout.hpp"
#include "layouts/WelcomeBackPopupLayout.hpp"

namespace engine {
class Button;
class Image;
class Scene;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

/// The overlay as the player sees it around the building, at 540 x 960 (a window of another
/// shape shows the same picture scaled, with bars). The HUD keeps to two bands, and the building
/// camera draws only between them, so no button ever lies over a floor, a cop or a plate:
///
///     top band     the money; the level with the experience bar (the level-up button); settings;
///                  under them the double-damage and double-income timers, the air drop's video
///                  button and, on the right, the boss button with its countdown
///     bottom band  the floor-up and floor-down buttons on the right, and the running-man
///                  chase's reminder on the left, a moment at a time
///
/// and, in an overlay of their own above it, the popups (upgrade, settings, quit, the three
/// bonuses, the boss siege's three screens, the chase won), and above everything the welcome picture that covers the
/// first moment of a start.
class HudLayout {
public:
    struct Parts {
        engine::SceneObject* root = nullptr;    // the HUD's overlay root
        engine::SceneObject* popups = nullptr;  // the popups' overlay root
        engine::Text* money = nullptr;          // "$ 1.5K"
        engine::Text* level = nullptr;          // "LVL 4"
        engine::Button* levelUp = nullptr;      // carries a ButtonPulse
        engine::Image* levelUpFilling = nullptr;
        engine::SceneObject* levelUpTrainingHand = nullptr;
        engine::Button* settings = nullptr;
        BonusTimerLayout doubleDamage;
        BonusTimerLayout doubleIncome;
        engine::Button* airDrop = nullptr;          // a video for both timed bonuses at once
        engine::SceneObject* bossButton = nullptr;  // carries a ButtonPulse
        engine::Button* bossPress = nullptr;        // opens the pre-boss popup
        engine::Text* escapeTimer = nullptr;
        engine::SceneObject* bossTrainingHand = nullptr;
        engine::Button* floorUp = nullptr;
        engine::Button* floorDown = nullptr;
        engine::SceneObject* additionalBackground = nullptr;  // the darkening behind a hint's hand
        engine::Text* adNotReady = nullptr;                   // its object is the notice
        engine::SceneObject* welcomeScreen = nullptr;         // destroyed once the game begins
        LessonHintLayout lessonHints;                         // the tap-to-shoot and running-man hints
        UpgradePopupLayout upgradePopup;
        SettingsPopupLayout settingsPopup;
        QuitPopupLayout quitPopup;
        WelcomeBackPopupLayout welcomeBackPopup;
        BonusPopupLayout instantMoneyPopup;
        BonusPopupLayout doubleDamagePopup;
        BonusPopupLayout doubleIncomePopup;
        BossPopupLayout bossPopups;         // the pre-boss popup, the win and fail screens
        EventWinPopupLayout eventWinPopup;  // a running-man chase won
        EventReminderLayout eventReminder;  // a chase on the street, the player scrolled up
    };

    /// Pixels of the 540 x 960 layout that the two bands take from the top and from the bottom;
    /// the building is seen between them.
    static constexpr float topBandHeight = 214.0f;
    static constexpr float bottomBandHeight = 86.0f;

    /// The boss button's pressable tile, under `Parts::bossButton`.
    static constexpr const char* bossPressName = "Icon";

    /// How many grants of each timed bonus a watched air-drop video gives.
    static constexpr int airDropCoefficient = 2;

    /// The look of the HUD's small square buttons and icons.
    static constexpr PanelLook tileLook{palette::HudTile, 16.0f, palette::HudTileEdge, 2.0f};

    /// Builds the overlays under new root objects named "HudBands" (the two bands, beneath the
    /// rest), "Overlay", "PopUps" and "Welcome".
    static Parts build(engine::Scene& scene);
};

}  // namespace game
