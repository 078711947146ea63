/*
 * Builds the level-up banner as an active holder with a hidden plate inside it, which carries the
 * title, the rule and the reward, and gives a LevelUpBanner component on the holder its pointers
 * to them.
 */
#include "layouts/LevelUpBannerLayout.hpp"

#include "core/Palette.hpp"
#include "layouts/OverlayLayout.hpp"
#include "platform/base/Color.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/scene/SceneObject.hpp"
#include "ui/LevelUpBanner.hpp"

namespace game {

namespace {

using engine::Color;

}  // namespace

// With top 250 and height 124 the holder's centre stands 312 pixels below the screen's top, so the
// banner covers 250 to 374.
LevelUpBannerLayout LevelUpBannerLayout::build(const OverlayLayout& hud) {
    LevelUpBannerLayout parts;
    // Centred on itself, so that its pop grows from the middle.
    const Place where = Place::at({0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -top - 0.5f * height}, {width, height});
    engine::Widget& holder = hud.box("LevelUpBanner", where, false);  // woken once wired
    const OverlayLayout inside = hud.under(holder.object());
    engine::Image& plate =
        inside.panel("Plate", Place::fill(), {palette::LevelUpBannerPlate, 22.0f, palette::MoneyGold, 3.0f});
    plate.raycastTarget = false;
    const OverlayLayout onPlate = inside.under(plate.object());
    // The title takes 8 to 64 pixels from the plate's top, the rule starts at 64, and the reward
    // ends 12 above the bottom, at 68 to 112.
    engine::Text& title =
        onPlate.label("Title", Place::top(8.0f, {width - 32.0f, 56.0f}), "LEVEL 1!", 46, palette::LevelUpBannerTitle);
    // A thin gold rule between the level and its reward.
    engine::Image& rule =
        onPlate.panel("Rule", Place::top(64.0f, {width - 96.0f, 2.0f}), {palette::LevelUpBannerRule, 1.0f});
    rule.raycastTarget = false;
    engine::Text& reward =
        onPlate.label("Reward", Place::bottom(12.0f, {width - 32.0f, 44.0f}), "+ $ 0", 36, palette::MoneyGold);
    // Only the plate is hidden: the component sits on the holder, which has to stay active.
    plate.object().setActive(false);

    LevelUpBanner& banner = holder.object().addComponent<LevelUpBanner>();
    banner._banner = &plate.object();
    banner._title = &title;
    banner._reward = &reward;
    banner._graphics = {&plate, &rule, &title, &reward};
    holder.object().setActive(true);
    parts.banner = &banner;
    return parts;
}

}  // namespace game
