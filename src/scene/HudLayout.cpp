/*
 * Builds the overlay drawn over the game: a bar with the money and the level, and a welcome screen
 * that covers it. build() makes the root, then each helper hangs its own branch under it and
 * stores in the shared parts the pointers needed later to change or hide something. Boxes carry
 * the position and size, and the texts inside them simply fill their box.
 */
#include "scene/HudLayout.hpp"

#include "platform/Color.hpp"
#include "platform/Image.hpp"
#include "platform/Overlay.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneObject.hpp"
#include "platform/Text.hpp"
#include "platform/Widget.hpp"

namespace game {
namespace {

using engine::Color;
using engine::HorizontalAlignment;
using engine::SceneObject;

constexpr Color kBar = Color::fromBytes(12, 14, 24, 200);
constexpr Color kMoney = Color::fromBytes(250, 214, 92);
constexpr Color kLevel = Color::fromBytes(170, 220, 255);
constexpr Color kWelcome = Color::fromBytes(14, 16, 28);
constexpr Color kTitle = Color::fromBytes(214, 60, 52);
constexpr Color kTagline = Color::fromBytes(220, 214, 200);

constexpr float kBarHeight = 84.0f;  // pixels, at the top of the screen

engine::Widget& element(engine::Scene& scene, SceneObject& parent, const char* name) {
    return scene.createObject(name, &parent).addComponent<engine::Widget>();
}

// Stretches over the whole parent, so the parent must be a box of the wanted size. Text that is
// too wide may shrink from `fontSize` down to 14. Labels are bold unless the caller resets it on
// the returned text, as the tagline does.
engine::Text& label(engine::Scene& scene, SceneObject& parent, const char* name, const char* text, int fontSize,
                    Color color, HorizontalAlignment alignment) {
    SceneObject& object = scene.createObject(name, &parent);
    object.addComponent<engine::Widget>().stretch();
    auto& label = object.addComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.minFontSize = 14;
    label.bold = true;
    label.color = color;
    label.alignment = alignment;
    return label;
}

// A strip across the top with the money on the left and the level on the right; each text has
// a box of its own so that the widest amounts shrink to fit instead of running into the other.
void buildTopBar(engine::Scene& scene, SceneObject& root, HudLayout::Parts& parts) {
    auto& bar = element(scene, root, "TopBar");
    bar.anchorMin = {0.0f, 1.0f};
    bar.anchorMax = {1.0f, 1.0f};
    bar.pivot = {0.5f, 1.0f};
    // The anchors already span the full width, so the width here is only what is added to it:
    // nothing.
    bar.size = {0.0f, kBarHeight};
    bar.object().addComponent<engine::Image>().color = kBar;

    auto& moneyBox = element(scene, bar.object(), "MoneyBox");
    moneyBox.anchorMin = {0.0f, 0.0f};
    moneyBox.anchorMax = {0.62f, 1.0f};
    // Also relative to the anchored span. On a bar 1000 wide the money box is 620 - 40 = 580 wide
    // and 84 - 16 = 68 high; the level box gets 380 - 40 = 340. The two split at the same 0.62, so
    // change it in both.
    moneyBox.size = {-40.0f, -16.0f};
    moneyBox.offset = {4.0f, 0.0f};
    parts.money = &label(scene, moneyBox.object(), "Money", "$ 0", 44, kMoney, HorizontalAlignment::Left);

    auto& levelBox = element(scene, bar.object(), "LevelBox");
    levelBox.anchorMin = {0.62f, 0.0f};
    levelBox.anchorMax = {1.0f, 1.0f};
    levelBox.size = {-40.0f, -16.0f};
    levelBox.offset = {-4.0f, 0.0f};
    parts.level = &label(scene, levelBox.object(), "Level", "LVL 0", 36, kLevel, HorizontalAlignment::Right);
}

void buildWelcomeScreen(engine::Scene& scene, SceneObject& root, HudLayout::Parts& parts) {
    auto& screen = element(scene, root, "WelcomeScreen");
    screen.stretch();
    screen.object().addComponent<engine::Image>().color = kWelcome;

    auto& titleBox = element(scene, screen.object(), "TitleBox");
    titleBox.setAnchor({0.5f, 0.56f});
    titleBox.size = {480.0f, 110.0f};
    label(scene, titleBox.object(), "Title", "DEADRISE", 76, kTitle, HorizontalAlignment::Center);

    auto& taglineBox = element(scene, screen.object(), "TaglineBox");
    // On a screen 1000 high the centres of title and tagline are 90 apart, and half their heights
    // add up to 55 + 24 = 79, so 11 stay free. A much lower screen would make them overlap.
    taglineBox.setAnchor({0.5f, 0.47f});
    taglineBox.size = {460.0f, 48.0f};
    label(scene, taglineBox.object(), "Tagline", "Hold the building. Floor by floor.", 26, kTagline,
          HorizontalAlignment::Center)
        .bold = false;
    parts.welcomeScreen = &screen.object();
}

}  // namespace

HudLayout::Parts HudLayout::build(engine::Scene& scene) {
    Parts parts;
    SceneObject& root = scene.createObject("Overlay");
    root.addComponent<engine::Overlay>();
    parts.root = &root;
    buildTopBar(scene, root, parts);
    buildWelcomeScreen(scene, root, parts);  // last: drawn above everything while it stays
    return parts;
}

}  // namespace game
