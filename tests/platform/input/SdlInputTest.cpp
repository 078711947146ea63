/*
 * Builds SDL events by hand and checks what SdlInput passes on to Input. handle translates an
 * event and returns whether it was one it uses; the effect shows after the next scene step. On the
 * way, window coordinates counted from the top become screen coordinates counted from the bottom,
 * the mouse's left button becomes finger 0, and real fingers get small ids of their own.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "platform/input/Input.hpp"
#include "platform/input/SdlInput.hpp"
#include "platform/scene/Scene.hpp"

using namespace engine;

namespace {

// The default which of 0 passes for a real mouse; SDL_TOUCH_MOUSEID instead makes an event that
// SDL derived from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// x and y are fractions of the window from 0 to 1, as SDL reports touches, unlike the mouse's
// pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = code;
    event.key.repeat = repeat;
    return event;
}

// SDL gives the turn twice, exact in preciseY and as whole notches in y; the cast drops the
// fraction, so 1.5 gives 1.
SDL_Event wheel(float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.which = which;
    event.wheel.preciseY = y;
    event.wheel.y = static_cast<Sint32>(y);
    event.wheel.direction = direction;
    return event;
}

struct SdlInputTest : ::testing::Test {
    Scene scene;
    Input& input = scene.system<engine::Input>();
    SdlInput sdl{input};

    void frame() { scene.step(1.0f / 60.0f); }
};

}  // namespace

TEST_F(SdlInputTest, LeftMouseButtonIsFingerZeroAndThePointerWithYFlipped) {
    // Window y 60 is 960 - 60 = 900 on the 960 high screen; the later drag to 160 gives 800, a
    // change of -100.
    EXPECT_TRUE(sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 60)));
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).fingerId, 0);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.touch(0).position, glm::vec2(100, 900));
    EXPECT_TRUE(input.pointerButtonDown());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(100, 900));

    sdl.handle(mouseMotion(100, 160));  // dragging down the window
    frame();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.touch(0).deltaPosition, glm::vec2(0, -100));

    sdl.handle(mouseButton(SDL_MOUSEBUTTONUP, 100, 160));
    frame();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.pointerButtonUp());
}

TEST_F(SdlInputTest, MouseWithoutTheLeftButtonMovesOnlyThePointer) {
    // y 960 is the bottom edge of the window and becomes 0. With no button held the motion makes
    // no touch.
    sdl.handle(mouseMotion(10, 960));
    EXPECT_FALSE(sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 960, SDL_BUTTON_RIGHT)));
    frame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FALSE(input.pointerButtonDown());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(10, 0));
}

TEST_F(SdlInputTest, EventsSdlMakesUpFromTheOtherDeviceAreIgnored) {
    // SDL can send a touch again as mouse events and the mouse again as touches, marked by these
    // ids. Taking both would count one press twice.
    EXPECT_FALSE(sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(sdl.handle(mouseMotion(6, 6, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(sdl.handle(wheel(1.0f, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(sdl.handle(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)));
    frame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FALSE(input.pointerButtonDown());
    EXPECT_EQ(input.wheelDelta(), 0.0f);
}

TEST_F(SdlInputTest, RealFingersScaleToTheScreenWithTheirOwnIds) {
    // Ids start at 1 because 0 belongs to the mouse. The points come to (0.25 * 540, (1 - 0.75) *
    // 960) = (135, 240) and (540, 960).
    sdl.handle(finger(SDL_FINGERDOWN, 1234, 0.25f, 0.75f));
    sdl.handle(finger(SDL_FINGERDOWN, 99, 1.0f, 0.0f));
    frame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touch(0).fingerId, 1);
    EXPECT_EQ(input.touch(0).position, glm::vec2(135, 240));
    EXPECT_EQ(input.touch(1).fingerId, 2);
    EXPECT_EQ(input.touch(1).position, glm::vec2(540, 960));
    EXPECT_FALSE(input.pointerButtonDown()) << "a real finger is not the mouse";

    sdl.handle(finger(SDL_FINGERMOTION, 1234, 0.25f, 0.5f));
    sdl.handle(finger(SDL_FINGERUP, 1234, 0.25f, 0.5f));
    frame();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.touch(0).position, glm::vec2(135, 480));

    sdl.handle(finger(SDL_FINGERDOWN, 555, 0.0f, 1.0f));  // takes the id that was freed
    EXPECT_FALSE(sdl.handle(finger(SDL_FINGERUP, 777, 0.0f, 0.0f))) << "never went down";
    frame();
    ASSERT_EQ(input.touchCount(), 2);
    // The new finger has the lower id but is the younger touch, so it stands after finger 2.
    EXPECT_EQ(input.touch(1).fingerId, 1);
    EXPECT_EQ(input.touch(1).position, glm::vec2(0, 0));
}

TEST_F(SdlInputTest, EscapeAndTheBackKeyAreTheSameKeyAndRepeatsAreDropped) {
    sdl.handle(key(SDL_KEYDOWN, SDLK_AC_BACK));
    frame();
    EXPECT_TRUE(input.keyDown(Key::Escape));
    sdl.handle(key(SDL_KEYUP, SDLK_AC_BACK));
    frame();
    sdl.handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
    frame();
    EXPECT_TRUE(input.keyDown(Key::Escape));
    // The 1 marks a repeat, which SDL sends while the key stays down: no new press, yet the key
    // remains held.
    sdl.handle(key(SDL_KEYDOWN, SDLK_ESCAPE, 1));
    frame();
    EXPECT_FALSE(input.keyDown(Key::Escape));
    EXPECT_TRUE(input.keyHeld(Key::Escape));
    EXPECT_FALSE(sdl.handle(key(SDL_KEYDOWN, SDLK_F13)));
}

TEST_F(SdlInputTest, WheelUpIsPositiveWhateverTheSystemScrollDirection) {
    sdl.handle(wheel(2.0f));
    frame();
    EXPECT_FLOAT_EQ(input.wheelDelta(), 2.0f);
    // With flipped scrolling SDL reports the opposite sign, so SdlInput turns it back: 2 becomes
    // -2.
    sdl.handle(wheel(2.0f, SDL_MOUSEWHEEL_FLIPPED));
    frame();
    EXPECT_FLOAT_EQ(input.wheelDelta(), -2.0f);
}
