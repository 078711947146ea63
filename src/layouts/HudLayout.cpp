#include "layouts/HudLayout.hpp"

#include <spdlog/fmt/fmt.h>

#include "core/Bonuses.hpp"
#include "core/Palette.hpp"
#include "core/SceneContext.hpp"
#include "figures/ShapeKit.hpp"
#include "layouts/OverlayLayout.hpp"
#include "layouts/PopupLayout.hpp"
#include "platform/base/Color.hpp"
#include "platform/drawing/RenderTarget.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/overlay/Overlay.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "ui/ButtonPulse.hpp"
#include "ui/HideInBossFight.hpp"
#include "ui/InstantMoneyValue.hpp"

namespace game {
namespace {

using engine::Color;
using engine::HorizontalAlignment;
using engine::SceneObject;

constexpr Color kTileEdge = HudLayout::tileLook.edge.value();

constexpr float kBarHeight = 84.0f;  // pixels: the money's row at the top of the screen
constexpr float kMargin = 14.0f;
constexpr glm::vec2 kLevelUpSize{196.0f, 68.0f};
constexpr float kSettingsSize = 56.0f;
constexpr float kRowTop = kBarHeight + 8.0f;  // the row of tiles under the money
constexpr glm::vec2 kBonusTimerSize{84.0f, 104.0f};
constexpr float kTileGap = 12.0f;
constexpr glm::vec2 kBossSize{84.0f, 112.0f};
// The floor buttons stand in the bottom band, below the street: the chase never runs under them.
constexpr glm::vec2 kFloorButton{64.0f, 60.0f};
constexpr float kFloorButtonsBottom = 0.5f * (HudLayout::bottomBandHeight - kFloorButton.y);
static_assert(kRowTop + kBossSize.y < HudLayout::topBandHeight, "the boss tile keeps to the top band");
static_assert(kRowTop + kBonusTimerSize.y < HudLayout::topBandHeight, "the bonus tiles keep to the top band");

// The tile of the row under the money that stands `index` tiles from the left.
Place rowTile(int index, glm::vec2 size) {
    return Place::topLeft(kMargin + static_cast<float>(index) * (kBonusTimerSize.x + kTileGap), kRowTop, size);
}

// The band across the top: the money on the left, the level-up button and the settings on the
// right, the row of tiles under them. The money has a box of its own, so the widest amounts
// shrink to fit it. The band is opaque and takes taps: the building is not drawn behind it, and
// a tap there must not reach a zombie that the band hides.
void buildTopBar(const OverlayLayout& bands, const OverlayLayout& hud, HudLayout::Parts& parts) {
    Place across = Place::span({0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, HudLayout::topBandHeight});
    across.pivot = {0.5f, 1.0f};
    engine::Image& bar = bands.panel("TopBar", across, {palette::HudBand, 0.0f, palette::HudBarEdge, 2.0f});
    Place divider = Place::span({0.0f, 1.0f}, {1.0f, 1.0f}, {-2.0f * kMargin, 2.0f});
    divider.offset = {0.0f, -kBarHeight};
    bands.under(bar.object()).panel("Divider", divider, {palette::HudBarEdge}).raycastTarget = false;
    const float moneyWidth =
        static_cast<float>(engine::layoutSize.x) - 2.0f * kMargin - kLevelUpSize.x - kSettingsSize - 28.0f;
    parts.money = &bands.under(bar.object())
                       .label("Money", Place::topLeft(kMargin, 10.0f, {moneyWidth, kBarHeight - 20.0f}), "$ 0", 44,
                              palette::MoneyGold, HorizontalAlignment::Left);
    parts.settings = &hud.button("SettingsButton", Place::topRight(kMargin, 14.0f, {kSettingsSize, kSettingsSize}),
                                 HudLayout::tileLook, "\u2699", 36);
}

// The level over the experience bar, on a rim that is bright and pulses when the bar is full. It
// is a child of the overlay root, as the darkening layer of its hint is, so that the hint can put
// it above that layer.
void buildLevelUp(const OverlayLayout& hud, HudLayout::Parts& parts) {
    // White, so that the bright and the dim tints of the button are the colours the player sees.
    engine::Button& button =
        hud.button("LevelUpButton", Place::topRightCentred(kMargin + kSettingsSize + 12.0f, 8.0f, kLevelUpSize),
                   {Color::white(), 20.0f});
    const OverlayLayout rim = hud.under(button.object());
    engine::Image& inner = rim.panel("Inner", Place::fill(4.0f), {palette::HudInner, 16.0f});
    inner.raycastTarget = false;
    const OverlayLayout inside = rim.under(inner.object());
    parts.level = &inside.label("Level", Place::topLeft(12.0f, 2.0f, {kLevelUpSize.x - 56.0f, 34.0f}), "LVL 0", 30,
                                palette::LevelText, HorizontalAlignment::Left);
    inside.label("Arrow", Place::topRight(10.0f, 4.0f, {28.0f, 30.0f}), "\u25B2", 24, palette::ExperienceGreen);
    parts.levelUpFilling = &inside.bar("Experience", Place::bottom(8.0f, {kLevelUpSize.x - 28.0f, 16.0f}),
                                       palette::HudTrack, palette::ExperienceGreen);
    auto& pulse = button.object().addComponent<ButtonPulse>();
    pulse._pulseDuration = 0.5f;
    parts.levelUp = &button;
    parts.levelUpTrainingHand = &rim.pointingHand("LevelUpTrainingHand", {0.5f, 0.0f}, {0.0f, -6.0f});
}

void buildBonusTimers(const OverlayLayout& hud, HudLayout::Parts& parts) {
    parts.doubleDamage = BonusTimerLayout::build(hud, "DoubleDamage", rowTile(0, kBonusTimerSize), "\u26A1", "x2",
                                                 palette::DoubleDamageRed);
    parts.doubleIncome = BonusTimerLayout::build(hud, "DoubleIncome", rowTile(1, kBonusTimerSize), "$", "x2",
                                                 palette::DoubleIncomeGreen);
}

// A video for both timed bonuses at once, beside their timers: a plane over "DROP".
void buildAirDrop(const OverlayLayout& hud, HudLayout::Parts& parts) {
    engine::Widget& piece = hud.box("AirDrop", rowTile(2, kBonusTimerSize));
    const OverlayLayout inside = hud.under(piece.object());
    engine::Button& icon = inside.button("Icon", Place::topLeft(0.0f, 0.0f, {72.0f, 72.0f}), HudLayout::tileLook);
    const OverlayLayout face = inside.under(icon.object());
    engine::Image& lit = face.panel("Lit", Place::fill(3.0f),
                                    {palette::AirDropBlue, 13.0f, ShapeKit::shade(palette::AirDropBlue, 1.5f), 2.0f});
    lit.raycastTarget = false;
    const OverlayLayout look = face.under(lit.object());
    look.label("Symbol", Place::top(4.0f, {64.0f, 40.0f}), "\u2708", 34, Color::white());
    look.label("Caption", Place::bottom(4.0f, {64.0f, 26.0f}), "DROP", 20, Color::white());
    // Beside the tile, not under it: the upgrade popup's close-up of the cop opens a window just
    // below the band, and a caption there would show through it.
    inside.label("Video", Place::topLeft(78.0f, 23.0f, {84.0f, 26.0f}), "\u25B6 VIDEO", 18, Color::white());
    parts.airDrop = &icon;
}

// Two-digit minutes and seconds of a bonus's time, as its HUD timer shows it.
std::string DurationNote(float seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

// The boss room's door, with the countdown to its opening under it. It takes presses all the
// time (the popup opens only once the room is open) and pulses while the room is open.
void buildBossButton(const OverlayLayout& hud, HudLayout::Parts& parts) {
    engine::Widget& boss = hud.box("BossButton", Place::topRightCentred(kMargin, kRowTop, kBossSize));
    const OverlayLayout inside = hud.under(boss.object());
    engine::Button& icon =
        inside.button(HudLayout::bossPressName, Place::top(0.0f, {80.0f, 80.0f}), HudLayout::tileLook);
    const OverlayLayout face = inside.under(icon.object());
    face.label("Skull", Place::top(4.0f, {70.0f, 46.0f}), "\u2620", 40, palette::BossInk);
    face.label("Caption", Place::bottom(6.0f, {70.0f, 24.0f}), "BOSS", 20, palette::BossInk);
    // The countdown hangs under the icon and takes presses with it: the boss lesson's hand points
    // at its "Ready!".
    parts.escapeTimer = &face.label("EscapeTimer", Place::at({0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, -4.0f}, {84.0f, 28.0f}),
                                    "", 22, Color::white());
    parts.escapeTimer->raycastTarget = true;
    parts.bossTrainingHand = &inside.pointingHand("BossTrainingHand", {0.5f, 0.0f}, {0.0f, -4.0f});
    boss.object().addComponent<ButtonPulse>()._pulseDuration = 0.5f;
    parts.bossButton = &boss.object();
    parts.bossPress = &icon;
}

// The band under the street, opaque and taking taps as the top one does, with the floor buttons
// side by side on its right.
void buildFloorButtons(const OverlayLayout& bands, const OverlayLayout& hud, HudLayout::Parts& parts) {
    Place across = Place::span({0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, HudLayout::bottomBandHeight});
    across.pivot = {0.5f, 0.0f};
    bands.panel("BottomBar", across, {palette::HudBand, 0.0f, palette::HudBarEdge, 2.0f});
    parts.floorDown = &hud.button("FloorDownButton", Place::bottomRight(kMargin, kFloorButtonsBottom, kFloorButton),
                                  HudLayout::tileLook, "\u25BC", 30);
    parts.floorUp = &hud.button("FloorUpButton",
                                Place::bottomRight(kMargin + kFloorButton.x + 12.0f, kFloorButtonsBottom, kFloorButton),
                                HudLayout::tileLook, "\u25B2", 30);
    // The floors mean nothing in the boss room, and neither do the air drop's bonuses (the
    // double-damage and double-income tiles go with the way in and out of the room).
    hud.parent().addComponent<HideInBossFight>()._objects = {&parts.floorUp->object(), &parts.floorDown->object(),
                                                             parts.airDrop->object().parent()};
}

void buildAdNotReady(const OverlayLayout& hud, HudLayout::Parts& parts) {
    engine::Image& notice =
        hud.panel("AdNotReady", Place::bottom(180.0f, {480.0f, 60.0f}), {palette::NoticePanel, 30.0f, kTileEdge, 2.0f});
    notice.raycastTarget = false;
    auto& text = notice.object().addComponent<engine::Text>();
    text.text = "No video is ready. Try again later.";
    text.fontSize = 22;  // a margin inside the pill that the text shares its box with
    text.minFontSize = 12;
    text.color = palette::Ink;
    notice.object().setActive(false);
    parts.adNotReady = &text;
}

void buildPopups(engine::Scene& scene, HudLayout::Parts& parts) {
    SceneObject& root = scene.createObject("PopUps");
    root.addComponent<engine::Overlay>().sortingOrder = 10;  // above the HUD and its hint's darkening
    parts.popups = &root;
    const OverlayLayout popups(scene, root);
    parts.upgradePopup = UpgradePopupLayout::build(popups);
    const auto& bonuses = SceneContext::Of(scene).BonusBalance();
    constexpr int video = BonusPopupLayout::videoCoefficient;
    parts.instantMoneyPopup = BonusPopupLayout::build(popups, "InstantMoneyPopUp", "INSTANT MONEY", "$",
                                                      "Your reward is \n0 $", palette::InstantMoneyGold, "", "");
    // The reward for watching a video, three times the plain one, under the plain one and
    // above the buttons that take either.
    const OverlayLayout panel = popups.under(*parts.instantMoneyPopup.message->object().parent());
    auto& improved =
        panel.label("ImprovedReward", Place::top(330.0f, {380.0f, 36.0f}), "", 24, palette::InstantMoneyGold);
    auto& value = improved.object().addComponent<InstantMoneyValue>();
    value.Value = &improved;
    value._rewardCoefficient = static_cast<float>(video);
    value._rewardText = "With a video: ";
    // The buttons' notes: each one's award, written afresh when the popup opens.
    for (auto [note, coefficient] :
         {std::pair{parts.instantMoneyPopup.takeNote, 1}, std::pair{parts.instantMoneyPopup.watchAdNote, video}}) {
        auto& award = note->object().addComponent<InstantMoneyValue>();
        award.Value = note;
        award._rewardCoefficient = static_cast<float>(coefficient);
        award._rewardText = "";
    }
    parts.doubleDamagePopup = BonusPopupLayout::build(
        popups, "DoubleDamagePopUp", "DOUBLE DAMAGE", "\u26A1", "Every cop hits twice\nas hard for a while.",
        palette::DoubleDamageRed, DurationNote(bonuses->DoubleDamage()), DurationNote(bonuses->DoubleDamage() * video));
    parts.doubleIncomePopup =
        BonusPopupLayout::build(popups, "DoubleIncomePopUp", "DOUBLE INCOME", "$",
                                "Every zombie pays\ntwice for a while.", palette::DoubleIncomeGreen,
                                DurationNote(bonuses->DoubleIncome()), DurationNote(bonuses->DoubleIncome() * video));
    parts.settingsPopup = SettingsPopupLayout::build(popups);
    parts.welcomeBackPopup = WelcomeBackPopupLayout::build(popups);
    parts.bossPopups = BossPopupLayout::build(popups);
    parts.eventWinPopup = EventWinPopupLayout::build(popups);
    parts.quitPopup = QuitPopupLayout::build(popups);  // it may open over any other popup
    // Above the popups: a bonus popup stays open under it when its video is not ready.
    buildAdNotReady(popups, parts);
}

void buildWelcomeScreen(engine::Scene& scene, HudLayout::Parts& parts) {
    SceneObject& root = scene.createObject("Welcome");
    root.addComponent<engine::Overlay>().sortingOrder = 20;  // above everything while it stays
    const OverlayLayout welcome(scene, root);
    engine::Image& screen = welcome.panel("WelcomeScreen", Place::fill(), {palette::WelcomeBackground});
    const OverlayLayout inside = welcome.under(screen.object());
    inside.label("Title", Place::at({0.5f, 0.56f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {480.0f, 110.0f}), "DEADRISE", 76,
                 palette::WelcomeTitle);
    inside.label("Tagline", Place::at({0.5f, 0.47f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {460.0f, 48.0f}),
                 "Hold the building. Floor by floor.", 26, palette::WelcomeTagline, HorizontalAlignment::Center, false);
    parts.welcomeScreen = &screen.object();
}

}  // namespace

HudLayout::Parts HudLayout::build(engine::Scene& scene) {
    Parts parts;
    // The bands lie in an overlay of their own beneath the HUD's: the hints reorder the HUD's
    // elements (the boss button goes back to the first place after its lesson), and none may
    // end up under a band.
    SceneObject& bands = scene.createObject("HudBands");
    bands.addComponent<engine::Overlay>().sortingOrder = -1;
    const OverlayLayout underHud(scene, bands);
    SceneObject& root = scene.createObject("Overlay");
    root.addComponent<engine::Overlay>();
    parts.root = &root;
    const OverlayLayout hud(scene, root);
    buildTopBar(underHud, hud, parts);
    buildBonusTimers(hud, parts);
    buildAirDrop(hud, parts);
    buildFloorButtons(underHud, hud, parts);
    engine::Image& veil = hud.panel("AdditionalBackground", Place::fill(), {palette::HintVeil});
    veil.raycastTarget = false;  // the hint shows the way; it does not lock the rest of the screen
    veil.object().setActive(false);
    parts.additionalBackground = &veil.object();
    // After the darkening layer: the hints put their button above it by moving both to the end.
    buildLevelUp(hud, parts);
    buildBossButton(hud, parts);
    parts.lessonHints = LessonHintLayout::build(hud);
    parts.eventReminder = EventReminderLayout::build(hud);
    buildPopups(scene, parts);
    buildWelcomeScreen(scene, parts);
    return parts;
}

}  // namespace game
