#include "layouts/LessonHintLayout.hpp"

#include "core/Palette.hpp"
#include "figures/HintBob.hpp"
#include "layouts/EventZombiePointer.hpp"
#include "layouts/OverlayLayout.hpp"
#include "layouts/PopupLayout.hpp"
#include "platform/drawing/RenderTarget.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

namespace {

constexpr PanelLook kCaptionLook{palette::LessonCaption, 18.0f, palette::MoneyGold, 2.0f};
// The tap-to-shoot caption stands on the street, left of the floor buttons. The running-man
// caption stands above the ground floor instead: on the street it would hide the very zombie
// whose sight the player must tap.
constexpr glm::vec2 kStreetCaptionTopLeft{20.0f, 756.0f};
constexpr glm::vec2 kAboveGroundFloorCaptionTopLeft{20.0f, 504.0f};
constexpr glm::vec2 kCaptionSize{340.0f, 60.0f};
constexpr float kBobPixels = 10.0f;

// Overlay anchors count from the bottom-left; the screen points from the top-left. The world's
// middle is the screen's middle at any width, so the points are anchored to the bottom's middle.
glm::vec2 FromBottomMiddle(glm::vec2 screenPoint) {
    return {screenPoint.x - 0.5f * static_cast<float>(engine::layoutSize.x),
            static_cast<float>(engine::layoutSize.y) - screenPoint.y};
}

// A hint's root (inactive), with its hand as the child named "Hand".
engine::SceneObject& Hint(const OverlayLayout& hud, const char* name, glm::vec2 target, const char* caption,
                          glm::vec2 captionTopLeft) {
    engine::Widget& root = hud.box(name, Place::fill(), false);
    const OverlayLayout inside = hud.under(root.object());
    // The hand rests a bob below the target and taps up to it.
    engine::SceneObject& hand =
        inside.pointingHand("Hand", {0.5f, 0.0f}, FromBottomMiddle(target) - glm::vec2(0.0f, kBobPixels));
    hand.addComponent<HintBob>().amplitude = kBobPixels;
    hand.setActive(true);  // it shows and hides with its hint
    engine::Image& box = inside.panel(
        "Caption", Place::at({0.5f, 0.0f}, {0.0f, 1.0f}, FromBottomMiddle(captionTopLeft), kCaptionSize), kCaptionLook);
    box.raycastTarget = false;
    inside.under(box.object()).label("Text", Place::fill(8.0f), caption, 28, palette::Ink);
    return root.object();
}

}  // namespace

LessonHintLayout LessonHintLayout::build(const OverlayLayout& hud) {
    LessonHintLayout hints;
    hints.tapToShoot = &Hint(hud, "TapToShootHint", tapToShootTarget, "Tap a floor to fire!", kStreetCaptionTopLeft);
    hints.runningMan =
        &Hint(hud, "RunningManHint", runningManTarget, "Tap the zombie to snipe it!", kAboveGroundFloorCaptionTopLeft);
    hints.runningMan->findChild("Hand")->addComponent<EventZombiePointer>();
    return hints;
}

}  // namespace game
