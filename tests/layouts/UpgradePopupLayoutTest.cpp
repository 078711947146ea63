// The upgrade popup as laid out for a 540 x 960 screen: every part a finger can hit, clear of
// the others.
#include "layouts/UpgradePopupLayout.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "core/Settings.hpp"
#include "layouts/HudLayout.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "support/ShippedAssets.hpp"
#include "ui/UpgradePopup.hpp"

namespace {

// Strict comparisons let parts touch: a part ending at x = 100 and another starting at x = 100 do
// not overlap, since 100 < 100 is false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Edges are inclusive, so a part flush with the border of its container still counts as inside.
bool Within(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The walk starts at the object itself, so an object counts as its own ancestor. It climbs until
// parent() gives null, and a null object gives false.
bool IsAncestor(const engine::SceneObject& ancestor, const engine::SceneObject* object) {
    for (; object; object = object->parent())
        if (object == &ancestor) return true;
    return false;
}

class UpgradePopupLayoutTest : public ::testing::Test {
protected:
    // The order of these members matters: the HUD is built inside the scene, and popup refers into
    // hud.
    engine::Scene scene;
    game::HudLayout::Parts hud = game::HudLayout::build(testing_support::giveAssets(scene));
    const game::UpgradePopupLayout& popup = hud.upgradePopup;

    engine::Rect RectOf(const engine::SceneObject& object) const { return engine::Widget::layoutOf(object).rect(); }

    /// Every button and text the popup shows when opened (its hint hidden), as if it were shown.
    std::vector<const engine::SceneObject*> PressablesAndTexts() const {
        std::vector<const engine::SceneObject*> found;
        // The lambda receives itself as an argument because it cannot name itself while its own
        // type is being deduced.
        auto visit = [&](auto&& self, const engine::SceneObject& object) -> void {
            // An inactive object cuts off its whole subtree, which is how hidden parts stay out of
            // the list.
            if (!object.activeSelf()) return;
            if (object.getComponent<engine::Button>() || object.getComponent<engine::Text>()) found.push_back(&object);
            for (const engine::SceneObject* child : object.children()) self(self, *child);
        };
        // Starting from the children leaves the popup's own active flag unread, so a closed popup
        // still yields its parts.
        for (const engine::SceneObject* child : popup.popup->object().children()) visit(visit, *child);
        return found;
    }
};

}  // namespace

TEST_F(UpgradePopupLayoutTest, TheAmountsAreAFingerHighOnTheCardAndNothingOfThePopupOverlaps) {
    const engine::Rect screen{0.0f, 0.0f, 540.0f, 960.0f};
    const engine::Rect card = RectOf(*popup.popup->object().findDescendant("Card"));
    for (const engine::Button* amount : popup.amounts) {
        ASSERT_NE(amount, nullptr);
        const engine::Rect rect = RectOf(amount->object());
        SCOPED_TRACE(amount->object().name());
        EXPECT_GE(rect.height, 44.0f);
        EXPECT_GE(rect.width, 44.0f);
        EXPECT_TRUE(Within(rect, card));
    }
    EXPECT_TRUE(Within(card, screen));
    EXPECT_TRUE(Within(RectOf(popup.upgrade->object()), screen));
    // The second lesson's hand points up at UPGRADE from below it, and must not fall off the screen.
    EXPECT_TRUE(Within(RectOf(*popup.popup->object().findDescendant("TrainingHand")), screen));

    const std::vector<const engine::SceneObject*> parts = PressablesAndTexts();
    // Without this floor an empty list would pass the pairwise check below without comparing
    // anything.
    EXPECT_GT(parts.size(), 20u);
    for (const engine::SceneObject* a : parts)
        for (const engine::SceneObject* b : parts) {
            // Comparing addresses takes each unordered pair once and skips a part against itself.
            if (a >= b || IsAncestor(*a, b) || IsAncestor(*b, a)) continue;  // a caption lies on its button
            EXPECT_FALSE(Overlap(RectOf(*a), RectOf(*b))) << a->name() << " and " << b->name();
        }
}
