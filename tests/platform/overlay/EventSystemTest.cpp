/*
 * Presses, moves and releases a pointer over overlay widgets and checks who gets the press, when a
 * button clicks, and what the scene behind may still use. Most tests call EventSystem directly;
 * one feeds touches through Input and a scene step. A press picks the topmost widget that takes
 * presses and selects it, a release clicks if it falls on the button that was pressed, and the
 * click runs the button's listeners, which may take the button itself away.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/EventSystem.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/overlay/Text.hpp"
#include "support/DrawingFixture.hpp"

using namespace engine;
using drawing_test::at;

namespace {

class EventSystemTest : public drawing_test::DrawingTest {
protected:
    // A 100 x 60 button with its lower-left corner at `corner`, counting its clicks.
    Button& button(const char* name, glm::vec2 corner, SceneObject* parent = nullptr) {
        // With a parent given, corner counts from the parent's own corner: a button at (10, 10) in
        // a popup at (50, 50) starts at (60, 60).
        SceneObject& object = element(parent ? *parent : root, name, {corner.x, corner.y, 100, 60});
        object.addComponent<Image>();
        auto& b = object.addComponent<Button>();
        // Added before a test's own listeners, so the click is noted even if a later one destroys
        // the button.
        b.onClick.add([this, &b] { clicked.push_back(&b); });
        return b;
    }
    void tap(glm::vec2 point) {
        events.pointerDown(point);
        events.pointerUp(point);
    }

    // Notes, frame by frame, whether the overlay took that frame's press or release.
    struct ConsumedProbe : Component {
        EventSystem* events = nullptr;
        std::vector<bool> consumed;
        void update(float) override { consumed.push_back(events->consumedThisFrame()); }
    };
    // The probe adds one entry a step, so it has to be made before the first step a test wants to
    // see; entry 0 is that frame.
    ConsumedProbe& consumedProbe() {
        auto& probe = scene.createObject("probe").addComponent<ConsumedProbe>();
        probe.events = &events;
        return probe;
    }

    SceneObject& root = overlayRoot();
    EventSystem& events = scene.system<EventSystem>();
    std::vector<Button*> clicked;
};

}  // namespace

TEST_F(EventSystemTest, AReleaseOverThePressedButtonClicksIt) {
    Button& levelUp = button("level up", {100, 100});
    tap({150, 130});
    EXPECT_EQ(clicked, std::vector<Button*>{&levelUp});

    clicked.clear();
    // A click needs press and release on the same button, here 100 to 200 across and 100 to 160
    // up. This pair ends outside it and the next one starts outside.
    events.pointerDown({150, 130});
    events.pointerMove({400, 500});
    events.pointerUp({400, 500});
    EXPECT_TRUE(clicked.empty()) << "dragged off before release";

    events.pointerDown({400, 500});
    events.pointerUp({150, 130});
    EXPECT_TRUE(clicked.empty()) << "released over it after a press elsewhere";
}

TEST_F(EventSystemTest, ARefusedPressDoesNothingButIsStillTheOverlays) {
    Button& levelUp = button("level up", {100, 100});
    levelUp.interactable = false;
    EXPECT_TRUE(events.pointerDown({150, 130})) << "the press does not fall through to the scene";
    EXPECT_FALSE(levelUp.isPressed());
    EXPECT_FALSE(events.pointerUp({150, 130}));
    // click called by hand obeys interactable too, so the rule does not depend on the pointer's
    // path.
    EXPECT_FALSE(levelUp.click());
    EXPECT_TRUE(clicked.empty());

    levelUp.interactable = true;
    tap({150, 130});
    EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(EventSystemTest, APressOnAWidgetIsConsumedAndSelectsItWhileOneElsewhereIsNot) {
    Button& settings = button("settings", {100, 100});
    auto& probe = consumedProbe();

    EXPECT_TRUE(events.pointerDown({150, 130}));
    // Selection follows the press, not the release, and the later press into the scene clears it.
    EXPECT_EQ(events.currentSelected(), &settings.object());
    scene.step(0.02f);
    events.pointerUp({150, 130});
    scene.step(0.02f);
    EXPECT_FALSE(events.pointerDown({400, 700})) << "a tap into the scene";
    EXPECT_EQ(events.currentSelected(), nullptr);
    scene.step(0.02f);
    EXPECT_EQ(probe.consumed, (std::vector<bool>{true, true, false}))
        << "the press and its release are the overlay's; the press elsewhere is the scene's";

    events.pointerMove({150, 130});
    EXPECT_TRUE(events.pointerOverWidget());
    events.pointerMove({400, 700});
    EXPECT_FALSE(events.pointerOverWidget());
}

TEST_F(EventSystemTest, TheTopmostActiveWidgetTakesThePress) {
    Button& lower = button("lower", {100, 100});
    Button& upper = button("upper", {150, 120});
    // The buttons overlap from (150, 120) to (200, 160), and (175, 140) is the middle of that.
    tap({175, 140});
    EXPECT_EQ(clicked, std::vector<Button*>{&upper}) << "the later sibling is drawn on top";

    clicked.clear();
    upper.object().setActive(false);
    tap({175, 140});
    EXPECT_EQ(clicked, std::vector<Button*>{&lower}) << "a hidden widget takes no press";

    clicked.clear();
    // An Image without a Button still takes the press: it is selected, but has nothing to click.
    SceneObject& popup = element(root, "popup", {0, 0, 540, 960});
    popup.addComponent<Image>();
    EXPECT_TRUE(events.pointerDown({175, 140}));
    events.pointerUp({175, 140});
    EXPECT_TRUE(clicked.empty()) << "a popup's panel covers what lies below it";
    EXPECT_EQ(events.currentSelected(), &popup);
}

TEST_F(EventSystemTest, LabelsLetPressesThroughUnlessTheyAreTargets) {
    Button& play = button("play", {100, 100});
    // The caption covers the whole button and is drawn over it, so it would take the press if text
    // were a target by default.
    SceneObject& caption = element(play.object(), "caption", {0, 0, 100, 60});
    caption.addComponent<Text>().text = "Play";
    tap({150, 130});
    EXPECT_EQ(clicked.size(), 1u) << "a press on a button's caption is the button's";

    SceneObject& money = element(root, "money", {300, 800, 200, 50});
    Text& label = money.addComponent<Text>();
    label.text = "$ 12";
    EXPECT_FALSE(events.pointerDown({400, 820})) << "a HUD label does not block taps into the scene";
    // The same point now counts: the label spans 300 to 500 across and 800 to 850 up, with (400,
    // 820) inside.
    label.raycastTarget = true;
    EXPECT_TRUE(events.pointerDown({400, 820}));
}

TEST_F(EventSystemTest, AClickThatClosesItsOwnPopupIsSafe) {
    SceneObject& popup = element(root, "popup", {50, 50, 400, 400});
    Button& close = button("close", {10, 10}, &popup);
    close.onClick.add([&popup] { popup.setActive(false); });
    // destroy leaves the popup in place until the step, so popup can still be read after the tap.
    close.onClick.add([&] { scene.destroy(popup); });
    // (60, 60) is the button's very corner, 50 + 10 both ways, which counts as inside.
    tap({60, 60});
    EXPECT_EQ(clicked.size(), 1u);
    EXPECT_FALSE(popup.activeSelf());
    scene.step(0.02f);
    EXPECT_EQ(events.currentSelected(), nullptr) << "the selection reads empty once destroyed";
    tap({60, 60});
    EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(EventSystemTest, ButtonTintShowsPressedAndDisabled) {
    Button& levelUp = button("level up", {100, 100});
    EXPECT_EQ(at(frame(), {150, 130}), Color::white());
    events.pointerDown({150, 130});
    EXPECT_TRUE(at(frame(), {150, 130}).isNear(levelUp.pressedColor));
    events.pointerUp({150, 130});
    EXPECT_TRUE(at(frame(), {150, 130}).isNear(levelUp.pressedColor)) << "a quick tap is still seen";
    // Ten steps of 1/30 s give a third of a second, enough for the tint to fade back to white.
    for (int i = 0; i < 10; ++i) scene.step(1.0f / 30.0f);
    EXPECT_EQ(at(frame(), {150, 130}), Color::white());

    levelUp.interactable = false;
    levelUp.object().getComponent<Image>()->color = Color::grey();  // how the HUD greys it out
    // The tint multiplies the image's colour, alpha included, and the result is blended over the
    // background: a channel of 0.5 at alpha 0.5 over 0.2 would give 0.5 * 0.5 + 0.2 * 0.5 = 0.35.
    // The tolerance takes up rounding in the pixels.
    const Color expected = Color::grey() * levelUp.disabledColor;
    const Color drawn = at(frame(), {150, 130});
    EXPECT_TRUE(drawn.isNear(Color{expected.r * expected.a + background.r * (1 - expected.a),
                                   expected.g * expected.a + background.g * (1 - expected.a),
                                   expected.b * expected.a + background.b * (1 - expected.a), 1.0f},
                             0.02f));
}

TEST_F(EventSystemTest, TheFramesTouchesReachTheOverlayInTheInputStep) {
    // The mouse, real fingers and scripted taps all arrive as touches of the frame.
    Button& levelUp = button("level up", {100, 100});
    auto& probe = consumedProbe();
    // Both are fed before a step, yet Input shows Began in the first frame and Ended in the next,
    // so the click needs two steps and both frames count as consumed.
    scene.system<engine::Input>().feedTouchDown(0, {150, 130});
    scene.system<engine::Input>().feedTouchUp(0, {150, 130});
    scene.step(0.02f);
    EXPECT_TRUE(clicked.empty()) << "pressed in the first frame";
    scene.step(0.02f);
    EXPECT_EQ(clicked, std::vector<Button*>{&levelUp}) << "released over it in the next";
    scene.system<engine::Input>().feedTouchDown(3, {400, 700});
    scene.step(0.02f);
    EXPECT_EQ(probe.consumed, (std::vector<bool>{true, true, false}));
}

TEST_F(EventSystemTest, AButtonThatDestroysItsPopupOnClickStopsCallingSafely) {
    SceneObject& popup = element(root, "popup", {0, 0, 540, 960});
    Button& close = button("close", {100, 100}, &popup);
    int later = 0;
    // destroyImmediate takes the popup, the button and its list of listeners away while that list
    // is being run. The click has to stop there, since going on to the next listener would read
    // freed memory.
    close.onClick.add([&] { scene.destroyImmediate(popup); });
    close.onClick.add([&] { ++later; });
    tap({150, 130});
    EXPECT_EQ(later, 0) << "the list went with its button";
    EXPECT_EQ(scene.findAnywhere("popup"), nullptr);
}
