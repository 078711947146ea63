// The HUD and its popups as laid out for a 540 x 960 screen, and the HUD over the building in play.
#include "layouts/HudLayout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "core/Settings.hpp"
#include "figures/FloorFigure.hpp"
#include "floors/Lane.hpp"
#include "floors/LaneGenerator.hpp"
#include "platform/drawing/Camera.hpp"
#include "platform/drawing/CameraView.hpp"
#include "platform/drawing/RectShape.hpp"
#include "platform/drawing/Shape.hpp"
#include "platform/drawing/WorldText.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/Graphic.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/store/StoreEntry.hpp"
#include "support/CaseName.hpp"
#include "support/DrawingFixture.hpp"
#include "support/HudRects.hpp"
#include "support/ShippedAssets.hpp"
#include "support/UiFlowFixture.hpp"
#include "ui/PopUp.hpp"
#include "ui/SettingsPopup.hpp"
#include "ui/UpgradePopup.hpp"

using game::HudLayout;

namespace {

class HudLayoutTest : public ::testing::Test {
protected:
    engine::Scene scene;
    HudLayout::Parts hud = HudLayout::build(testing_support::giveAssets(scene));
};

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

TEST_F(HudLayoutTest, TheWidestTextsFitTheirBoxesAtAReadableSize) {
    const game::UpgradePopup& popup = *hud.upgradePopup.popup;
    auto titleOf = [](engine::SceneObject* root) {
        return root->findDescendant("Title")->getComponent<engine::Text>();
    };
    auto textOf = [](engine::SceneObject* root, const char* name) {
        return root->findDescendant(name)->getComponent<engine::Text>();
    };
    auto captionOf = [](engine::Button* button) {
        return button->object().findDescendant("Caption")->getComponent<engine::Text>();
    };
    const game::BossPopupLayout& boss = hud.bossPopups;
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
        {popup._priceCaption, "PRICE \u00D7100", 20},
        {captionOf(hud.upgradePopup.amounts[1]), "\u00D710", 24},
        {captionOf(hud.upgradePopup.amounts[2]), "MAX", 24},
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
        {hud.settingsPopup.notation->object().findDescendant("Caption")->getComponent<engine::Text>(), "Scientific",
         28},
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
        ASSERT_NE(c.text, nullptr);
        c.text->text = c.widest;
        const engine::Rect box = engine::Widget::layoutOf(c.text->object()).rect();
        const engine::Text::Fit& fit = c.text->fit(drawing_test::sharedFonts(), box.size());
        EXPECT_FALSE(fit.shortened);
        EXPECT_GE(fit.fontSize, c.readable);
    }
}

TEST_F(HudLayoutTest, EveryPopupClosesTheOthersButTheUpgradeAndSettingsPopupsStandApart) {
    for (engine::SceneObject* popup :
         {hud.quitPopup.root, hud.instantMoneyPopup.root, hud.doubleDamagePopup.root, hud.doubleIncomePopup.root,
          hud.bossPopups.preBoss, hud.bossPopups.win, hud.bossPopups.fail}) {
        ASSERT_NE(popup, nullptr);
        SCOPED_TRACE(popup->name());
        EXPECT_NE(popup->getComponent<game::PopUp>(), nullptr);
        EXPECT_FALSE(popup->activeSelf()) << "popups start hidden";
    }
    // The upgrade popup is no PopUp: another popup opens over it, and it holds back no bonus.
    ASSERT_NE(hud.upgradePopup.popup, nullptr);
    EXPECT_EQ(hud.upgradePopup.popup->object().getComponent<game::PopUp>(), nullptr);
    EXPECT_FALSE(hud.upgradePopup.popup->object().activeSelf());
    engine::SceneObject& settings = hud.settingsPopup.popup->object();
    EXPECT_NE(settings.getComponent<game::SettingsPopup>(), nullptr);
    EXPECT_FALSE(settings.activeSelf());
}

// The hints move the darkening layer to the end of its siblings and then their button: that
// lifts the button above the layer only when the three share a parent.
TEST_F(HudLayoutTest, TheHintedButtonsShareTheDarkeningLayersParent) {
    EXPECT_EQ(hud.levelUp->object().parent(), hud.additionalBackground->parent());
    EXPECT_EQ(hud.bossButton->parent(), hud.additionalBackground->parent());
    EXPECT_EQ(hud.levelUpTrainingHand->parent(), &hud.levelUp->object()) << "the hand rises with its button";
}

TEST_F(HudLayoutTest, TheOpenUpgradePopupLeavesTheCopsCloseUpClear) {
    engine::SceneObject& popup = hud.upgradePopup.popup->object();
    const engine::Rect window{540.0f * game::FloorFigure::copCameraViewport.x + 1.0f,
                              960.0f * game::FloorFigure::copCameraViewport.y + 1.0f,
                              540.0f * game::FloorFigure::copCameraViewport.width - 2.0f,
                              960.0f * game::FloorFigure::copCameraViewport.height - 2.0f};
    int checked = 0;
    auto visit = [&](auto&& self, engine::SceneObject& object) -> void {
        if (!object.activeSelf()) return;
        for (const auto& component : object.components()) {
            const auto* graphic = dynamic_cast<const engine::Graphic*>(component.get());
            // Clear graphics draw nothing there: the frame's outline lies outside the window.
            if (!graphic || graphic->color.a == 0.0f) continue;
            ++checked;
            EXPECT_FALSE(overlaps(engine::Widget::layoutOf(object).rect(), window)) << object.name();
        }
        for (engine::SceneObject* child : object.children()) self(self, *child);
    };
    for (engine::SceneObject* child : popup.children()) visit(visit, *child);  // as if it were shown
    EXPECT_GT(checked, 10);
}

// --- the HUD and the building, played ------------------------------------------------------------

namespace {

// Where a piece of the building shows on the screen (pixels from the bottom-left corner): the
// box around every shape it draws, as the building camera projects them. Texts are measured and
// upright rectangles taken as they are; other shapes count their whole bounding circle, so the
// box is never smaller than the drawing.
engine::Rect ScreenBoxOf(const engine::SceneObject& piece, const engine::CameraView& view) {
    glm::vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    auto visit = [&](auto&& self, const engine::SceneObject& object) -> void {
        if (!object.activeSelf()) return;
        const glm::vec3 at = view.worldToScreen(object.position());
        const glm::vec3 scale = object.lossyScale() * view.pixelsPerUnit();
        for (const auto& component : object.components()) {
            const auto* shape = dynamic_cast<const engine::Shape*>(component.get());
            if (!shape || !shape->enabled() || shape->color.a == 0.0f) continue;
            glm::vec2 from, to;
            if (const auto* text = dynamic_cast<const engine::WorldText*>(shape)) {
                const glm::vec2 size(drawing_test::sharedFonts().measure(
                    text->text, static_cast<int>(std::ceil(text->height * scale.y)), text->bold));
                const float left = text->alignment == engine::HorizontalAlignment::Left    ? 0.0f
                                   : text->alignment == engine::HorizontalAlignment::Right ? -size.x
                                                                                           : -0.5f * size.x;
                from = {at.x + left, at.y - 0.5f * size.y};
                to = from + size;
            } else if (const auto* rect = dynamic_cast<const engine::RectShape*>(shape);
                       rect && glm::abs(glm::dot(object.rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f))) > 0.9999f) {
                const glm::vec2 half = 0.5f * rect->size * glm::vec2(scale);
                from = glm::vec2(at) - half;
                to = glm::vec2(at) + half;
            } else {
                const float radius = shape->boundingRadius() * std::max(scale.x, scale.y);
                from = glm::vec2(at) - radius;
                to = glm::vec2(at) + radius;
            }
            low = glm::min(low, from);
            high = glm::max(high, to);
        }
        for (const engine::SceneObject* child : object.children()) self(self, *child);
    };
    visit(visit, piece);
    if (low.x > high.x) return {};
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The part of `rect` inside `area` (empty when they do not meet).
engine::Rect Clipped(const engine::Rect& rect, const engine::Rect& area) {
    const glm::vec2 low = glm::max(rect.min(), area.min()), high = glm::min(rect.max(), area.max());
    if (high.x <= low.x || high.y <= low.y) return {};
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

struct Piece {
    std::string name;
    const engine::SceneObject* object;
};

// What the player reads and taps on the building: each floor's name plate, cop, rank and upgrade
// plates; the locked floor's list of coming floors, its padlock and UNLOCK.
std::vector<Piece> GuardedPieces(engine::Scene& scene) {
    std::vector<Piece> pieces;
    const game::LaneGenerator& building = *game::LaneGenerator::Instance(scene);
    for (const game::ILane* lane : building.Lanes()) {
        const engine::SceneObject& floor = lane->SceneObject();
        for (const char* part : {"Nameplate", "Cop", "RankPlate", "UpgradeButton"})
            pieces.push_back({floor.name() + " " + part, floor.findDescendant(part)});
    }
    const engine::SceneObject& locked = *building.LockedLane();
    for (const char* part : {"Row1", "Row2", "Row3", "Padlock", "UnlockButton"})
        pieces.push_back({std::string("locked floor ") + part, locked.findDescendant(part)});
    return pieces;
}

// Every element of the HUD that draws something, the chase's reminder shown as it is when the
// player has scrolled away from the street.
std::vector<test::HudRect> HudRects(engine::SceneObject& hud, const engine::SceneObject& bands) {
    hud.findDescendant("EventReminder")->setActive(true);
    std::vector<test::HudRect> rects = test::DrawnRects(hud);
    for (test::HudRect& band : test::DrawnRects(bands)) rects.push_back(std::move(band));
    return rects;
}

struct BuildingCase {
    std::string name;
    int floors;
};

void PrintTo(const BuildingCase& c, std::ostream* out) { *out << c.floors << " floors"; }

class HudOverBuildingTest : public test::UiFlowFixture, public ::testing::WithParamInterface<BuildingCase> {
protected:
    void OpenBuilding(int floors) {
        std::vector<engine::StoreEntry> more{engine::StoreEntry::ofInt("LanesQuantity", floors)};
        for (int floor = 0; floor < floors; ++floor)
            more.push_back(engine::StoreEntry::ofInt("Lane" + std::to_string(floor) + "Level", 1));
        Open(Saved(1000, 5 * floors, more));
    }

    engine::SceneObject& Camera() const { return engine::Camera::main(*scene)->object(); }
    engine::CameraView View() const { return engine::Camera::main(*scene)->view(glm::vec2(engine::layoutSize)); }

    // Puts the building camera at height `y` and lets a frame run, so the limits hold it.
    void ScrollTo(float y) {
        glm::vec3 at = Camera().position();
        at.y = y;
        Camera().setPosition(at);
        Play(kFrame);
    }
};

}  // namespace

// Scrolled anywhere from the street to the top, nothing of the HUD lies over a part of the
// building that the player reads or taps; the camera shows the building only between the bands.
TEST_P(HudOverBuildingTest, NoHudElementCoversAFloorsPlatesItsCopOrTheLockedFloor) {
    OpenBuilding(GetParam().floors);
    const std::vector<test::HudRect> hud = HudRects(Object("Overlay"), Object("HudBands"));
    ASSERT_GT(hud.size(), 20u);
    const float street = MainCameraY();
    ScrollTo(1.0e6f);
    const float top = MainCameraY();
    EXPECT_GT(top, street);
    int seen = 0;
    for (float y = street; y <= top + 0.001f; y += 0.25f) {
        ScrollTo(y);
        const engine::CameraView view = View();
        for (const Piece& piece : GuardedPieces(*scene)) {
            ASSERT_NE(piece.object, nullptr) << piece.name;
            const engine::Rect shown = Clipped(ScreenBoxOf(*piece.object, view), view.viewport());
            if (shown.width == 0.0f) continue;
            ++seen;
            for (const test::HudRect& element : hud)
                EXPECT_FALSE(shown.overlaps(element.rect))
                    << element.name << " covers " << piece.name << " with the camera at " << y;
        }
    }
    EXPECT_GT(seen, 0);
}

// The whole of the locked floor (the top floor's plates with it) can be brought into view, and
// the starting view shows the whole ground floor above the street.
TEST_P(HudOverBuildingTest, TheTopAndTheGroundFloorAreWhollyInViewAtTheEndsOfTheScroll) {
    OpenBuilding(GetParam().floors);
    auto wholly = [this](const engine::SceneObject& piece) {
        const engine::CameraView view = View();
        const engine::Rect box = ScreenBoxOf(piece, view);
        return box.width > 0.0f && Clipped(box, view.viewport()) == box;
    };
    const engine::SceneObject& ground = test::UiFlowFixture::Floor(0).object();
    for (const char* part : {"Nameplate", "Cop", "RankPlate", "UpgradeButton"})
        EXPECT_TRUE(wholly(*ground.findDescendant(part))) << "ground floor " << part;
    ScrollTo(1.0e6f);
    const engine::SceneObject& topFloor = test::UiFlowFixture::Floor(GetParam().floors - 1).object();
    for (const char* part : {"Nameplate", "RankPlate", "UpgradeButton"})
        EXPECT_TRUE(wholly(*topFloor.findDescendant(part))) << "top floor " << part;
    const engine::SceneObject& locked = *game::LaneGenerator::Instance(*scene)->LockedLane();
    for (const char* part : {"Row1", "Row2", "Row3", "Padlock", "UnlockButton"})
        EXPECT_TRUE(wholly(*locked.findDescendant(part))) << "locked floor " << part;
}

INSTANTIATE_TEST_SUITE_P(Buildings, HudOverBuildingTest,
                         ::testing::Values(BuildingCase{"OneFloor", 1}, BuildingCase{"ThreeFloors", 3},
                                           BuildingCase{"TenFloors", 10}),
                         test::CaseName{});

// Pressing the boss button puts it back beneath the other widgets (its lesson lifted it above the
// darkening): it must stay above the opaque band it stands on, and answer the next press.
TEST_F(HudOverBuildingTest, TheBossButtonStaysOverItsBandAfterItsPopupOpened) {
    settings = SettingsWith(R"({"BossAccessTimer": 2})");
    OpenBuilding(1);
    Play(1.5f);  // the room is open
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        TapWidget(game::HudLayout::bossPressName, "BossButton");
        ASSERT_TRUE(Shown("PreBossPopUp"));
        TapWidget("NotNow", "PreBossPopUp");
        EXPECT_FALSE(Shown("PreBossPopUp"));
    }
}
