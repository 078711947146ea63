// The HUD and its popups as laid out for a 540 x 960 screen, before any game runs.
#include "scene/HudLayout.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/Settings.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/Graphic.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/overlay/Widget.hpp"
#include "scene/FloorFigure.hpp"
#include "support/DrawingFixture.hpp"
#include "ui/PopUp.hpp"
#include "ui/SettingsPopup.hpp"
#include "ui/UpgradePopup.hpp"

using game::HudLayout;

namespace {

// Lays out a fresh HUD for each test, so a text overwritten in one never reaches another. The
// scene must stay declared before the parts: it has to exist when build runs, and the parts point
// at objects that belong to it.
class HudLayoutTest : public ::testing::Test {
protected:
    engine::Scene scene;
    HudLayout::Parts hud = HudLayout::build(scene, game::Settings::Load());
};

// Strict comparisons, so rectangles that merely touch do not overlap: one from 0 to 10 and one
// from 10 to 20 stay apart.
bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

// Puts the longest expected string into each box and asks the text for the font size at which it
// fits. A layout change that narrows a box shows up here as a size below the row's limit.
TEST_F(HudLayoutTest, TheWidestTextsFitTheirBoxesAtAReadableSize) {
    const game::UpgradePopup& popup = *hud.upgradePopup.popup;
    auto titleOf = [](engine::SceneObject* root) { return root->findDescendant("Title")->getComponent<engine::Text>(); };
    // Both lookups use the found child without a check, so an object renamed in the layout breaks
    // this helper before any expectation can report it.
    auto textOf = [](engine::SceneObject* root, const char* name) {
        return root->findDescendant(name)->getComponent<engine::Text>();
    };
    auto captionOf = [](engine::Button* button) {
        return button->object().findDescendant("Caption")->getComponent<engine::Text>();
    };
    const game::BossPopupLayout& boss = hud.bossPopups;
    // One Text may have several rows with different limits: the short "$ 2.1B" must reach 40
    // pixels, while "$ 999.9K" may shrink to 36. The boss messages are fixed by the layout, so
    // their rows use the text that is already there.
    const struct {
        engine::Text* text;
        const char* widest;
        int readable;  // pixels
    } cases[] = {
        {hud.money, "$ 999.9K", 36},
        {hud.money, "$ 2.1B", 40},
        {hud.money, "$ 999.9T", 36},
        {hud.level, "LVL 100", 24},
        {hud.level, "LVL 1000", 20},
        {hud.doubleDamage.duration, "59:59", 18},
        {hud.adNotReady, "No video is ready. Try again later.", 18},
        {hud.instantMoneyPopup.message, "Your reward is \n999.9K $", 24},
        {hud.instantMoneyPopup.root->findDescendant("ImprovedReward")->getComponent<engine::Text>(),
         "With a video: 999.9K$", 22},
        {titleOf(hud.doubleDamagePopup.root), "DOUBLE DAMAGE", 28},
        {titleOf(hud.instantMoneyPopup.root), "INSTANT MONEY", 28},
        {popup._upgradeCost, "999.9K $", 36},
        {popup._upgradeCost, "2.1B $", 36},
        {popup._laneName, "Floor: 1000", 28},
        {popup._laneLevel, "Rank 101", 20},
        {popup._damage, "999.9K", 24},
        {popup._damage2, "999.9K", 24},
        {popup._zombieReward, "$999.9K", 24},
        {popup._zombieReward2, "$999.9K", 24},
        // Scientific notation: wider than any float amount can show ("3.40e38" is the largest).
        {hud.money, "$ 9.99e38", 36},
        {hud.instantMoneyPopup.message, "Your reward is \n9.99e38 $", 24},
        {hud.instantMoneyPopup.root->findDescendant("ImprovedReward")->getComponent<engine::Text>(),
         "With a video: 9.99e38$", 22},
        {popup._upgradeCost, "9.99e38 $", 36},
        {popup._damage, "9.99e38", 24},
        {popup._damage2, "9.99e38", 24},
        {popup._zombieReward, "$9.99e38", 24},
        {popup._zombieReward2, "$9.99e38", 24},
        {hud.settingsPopup.notation->object().findDescendant("Caption")->getComponent<engine::Text>(), "Scientific", 28},
        {hud.escapeTimer, "Ready!", 20},
        {hud.escapeTimer, "59:59", 20},
        {titleOf(boss.preBoss), "BOSS SIEGE", 32},
        {titleOf(boss.win), "YOU MADE IT!", 28},
        {titleOf(boss.fail), "OVERRUN", 32},
        {textOf(boss.preBoss, "Message"), textOf(boss.preBoss, "Message")->text.c_str(), 22},
        {textOf(boss.win, "Message"), textOf(boss.win, "Message")->text.c_str(), 24},
        {textOf(boss.fail, "Message"), textOf(boss.fail, "Message")->text.c_str(), 24},
        {boss.preBossDuration, "Hold out for 180 seconds", 26},
        {captionOf(boss.fight), "FIGHT", 28},
        {captionOf(boss.notNow), "NOT NOW", 24},
        {captionOf(boss.backToBuilding), "BACK TO BUILDING", 24},
        {captionOf(boss.retry), "\u25B6 RETRY", 26},
        {captionOf(boss.leave), "LEAVE", 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widest);
        // Ends the whole test at the first missing text, since the lines below dereference it.
        ASSERT_NE(c.text, nullptr);
        // For the boss messages the pointer leads into this very string, so the text is assigned
        // to itself, which a standard string allows. Such a Text can have only this one row: an
        // earlier row that replaced its content could leave the pointer dangling.
        c.text->text = c.widest;
        // The box comes from the layout alone, so it can be measured while the popup around it is
        // still hidden.
        const engine::Rect box = engine::Widget::layoutOf(c.text->object()).rect();
        const engine::Text::Fit& fit = c.text->fit(drawing_test::sharedFonts(), box.size());
        EXPECT_FALSE(fit.shortened);
        // Both checks are needed: a shortened text can still be large, and a complete one can be
        // too small to read.
        EXPECT_GE(fit.fontSize, c.readable);
    }
}

TEST_F(HudLayoutTest, EveryPopupClosesTheOthersButTheUpgradeAndSettingsPopupsStandApart) {
    // The seven popups that carry the PopUp component. A new popup that should close the others
    // belongs in this list.
    for (engine::SceneObject* popup : {hud.quitPopup.root, hud.instantMoneyPopup.root, hud.doubleDamagePopup.root,
                                       hud.doubleIncomePopup.root, hud.bossPopups.preBoss, hud.bossPopups.win,
                                       hud.bossPopups.fail}) {
        ASSERT_NE(popup, nullptr);
        SCOPED_TRACE(popup->name());
        EXPECT_NE(popup->getComponent<game::PopUp>(), nullptr);
        EXPECT_FALSE(popup->activeSelf()) << "popups start hidden";
    }
    // The upgrade popup is no PopUp: another popup opens over it, and it holds back no bonus.
    ASSERT_NE(hud.upgradePopup.popup, nullptr);
    EXPECT_EQ(hud.upgradePopup.popup->object().getComponent<game::PopUp>(), nullptr);
    EXPECT_FALSE(hud.upgradePopup.popup->object().activeSelf());
    // The settings popup has a component type of its own and, like the upgrade popup, is looked up
    // through that component's object instead of a root.
    engine::SceneObject& settings = hud.settingsPopup.popup->object();
    EXPECT_NE(settings.getComponent<game::SettingsPopup>(), nullptr);
    EXPECT_FALSE(settings.activeSelf());
}

// The hints move the darkening layer to the end of its siblings and then their button: that
// lifts the button above the layer only when the three share a parent.
TEST_F(HudLayoutTest, TheHintedButtonsShareTheDarkeningLayersParent) {
    // Sibling order exists only among children of one parent, so moving either button into a group
    // of its own would leave it under the dark layer.
    EXPECT_EQ(hud.levelUp->object().parent(), hud.additionalBackground->parent());
    EXPECT_EQ(hud.bossButton->parent(), hud.additionalBackground->parent());
    EXPECT_EQ(hud.levelUpTrainingHand->parent(), &hud.levelUp->object()) << "the hand rises with its button";
}

TEST_F(HudLayoutTest, TheOpenUpgradePopupLeavesTheCopsCloseUpClear) {
    engine::SceneObject& popup = hud.upgradePopup.popup->object();
    // The viewport is given in fractions of the screen, scaled here to 540 x 960 pixels. One pixel
    // is taken off each side, so a graphic that reaches just to the edge, or over it by rounding,
    // does not count. A left edge at 0.1 and a width of 0.5 give 55 and 268, so the window ends at
    // 323 instead of 324.
    const engine::Rect window{540.0f * game::FloorFigure::copCameraViewport.x + 1.0f,
                              960.0f * game::FloorFigure::copCameraViewport.y + 1.0f,
                              540.0f * game::FloorFigure::copCameraViewport.width - 2.0f,
                              960.0f * game::FloorFigure::copCameraViewport.height - 2.0f};
    int checked = 0;
    // A lambda cannot call itself by name, so it receives itself as its first argument and hands
    // that on to the children.
    auto visit = [&](auto&& self, engine::SceneObject& object) -> void {
        // Leaves out the whole branch, children included, because nothing below an inactive object
        // is drawn.
        if (!object.activeSelf()) return;
        for (const auto& component : object.components()) {
            const auto* graphic = dynamic_cast<const engine::Graphic*>(component.get());
            // Clear graphics draw nothing there: the frame's outline lies outside the window.
            if (!graphic || graphic->color.a == 0.0f) continue;
            // Counts only graphics that were really compared with the window.
            ++checked;
            EXPECT_FALSE(overlaps(engine::Widget::layoutOf(object).rect(), window)) << object.name();
        }
        // Runs for objects without a visible graphic too: a plain container can hold visible
        // children.
        for (engine::SceneObject* child : object.children()) self(self, *child);
    };
    // Starts at the children because the popup itself is still inactive, and the visit would
    // return on it at once.
    for (engine::SceneObject* child : popup.children()) visit(visit, *child);  // as if it were shown
    // Guards against an empty pass: if the walk found nothing to compare, no overlap could ever be
    // reported.
    EXPECT_GT(checked, 10);
}
