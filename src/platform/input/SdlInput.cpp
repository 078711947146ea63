/*
 * Translates SDL events one at a time into touch, pointer, key and wheel feeds. `handle` picks a
 * handler by event type, and the result says whether the event was used. Two pieces of state last
 * between events: `fingers_` maps each SDL finger to a small id from its press to its release, and
 * `mouseFingerDown_` records whether the mouse currently acts as a finger. Positions are converted
 * to a bottom-left origin before they are fed.
 */
#include "platform/input/SdlInput.hpp"

#include <algorithm>

#include <SDL.h>

#include "platform/input/Input.hpp"

namespace engine {
namespace {

// Ids for real fingers start one above this, so a mouse press and a touch can be held together
// without clashing.
constexpr int kMouseFinger = 0;

// Leaves `key` untouched when it returns false, so the caller may read it only after a true
// result.
bool keyFor(SDL_Keycode code, Key& key) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: key = Key::Escape; return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: key = Key::Return; return true;
        case SDLK_SPACE: key = Key::Space; return true;
        case SDLK_UP: key = Key::Up; return true;
        case SDLK_DOWN: key = Key::Down; return true;
        case SDLK_LEFT: key = Key::Left; return true;
        case SDLK_RIGHT: key = Key::Right; return true;
        case SDLK_m: key = Key::M; return true;
        case SDLK_F11: key = Key::F11; return true;
        case SDLK_LALT:
        case SDLK_RALT: key = Key::Alt; return true;
        default: return false;
    }
}

}  // namespace

SdlInput::SdlInput(Input& input) : input_(input) { fingers_.reserve(10); }

bool SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handleMouseButton(event);
        case SDL_MOUSEMOTION: return handleMouseMotion(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handleFinger(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event);
        case SDL_MOUSEWHEEL: return handleWheel(event);
        default: return false;
    }
}

bool SdlInput::handleMouseButton(const SDL_Event& event) {
    const SDL_MouseButtonEvent& button = event.button;
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return false;
    const glm::vec2 position = fromWindow(button.x, button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        mouseFingerDown_ = true;
        input_.feedTouchDown(kMouseFinger, position);
        input_.feedPointerDown(position);
    } else {
        // A release whose press was not seen here lifts no finger, but the pointer button is still
        // reported up.
        if (mouseFingerDown_) input_.feedTouchUp(kMouseFinger, position);
        mouseFingerDown_ = false;
        input_.feedPointerUp(position);
    }
    return true;
}

bool SdlInput::handleMouseMotion(const SDL_Event& event) {
    const SDL_MouseMotionEvent& motion = event.motion;
    if (motion.which == SDL_TOUCH_MOUSEID) return false;
    const glm::vec2 position = fromWindow(motion.x, motion.y);
    // Without a held button this is plain hovering, which moves the pointer and no touch.
    if (mouseFingerDown_) input_.feedTouchMove(kMouseFinger, position);
    input_.feedPointerMove(position);
    return true;
}

bool SdlInput::handleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (finger.touchId == SDL_MOUSE_TOUCHID) return false;
    const glm::vec2 position = fromNormalized(finger.x, finger.y);
    // Only a press may add an entry; a motion or release has to find an existing one.
    const int id = fingerId(finger.touchId, finger.fingerId, event.type == SDL_FINGERDOWN);
    if (id < 0) return false;  // movement or release of a finger we never saw go down
    switch (event.type) {
        case SDL_FINGERDOWN: input_.feedTouchDown(id, position); break;
        case SDL_FINGERMOTION: input_.feedTouchMove(id, position); break;
        default:
            input_.feedTouchUp(id, position);
            // Forgotten only after the release is fed; from then on the id is free for another
            // finger.
            forgetFinger(id);
            break;
    }
    return true;
}

bool SdlInput::handleKey(const SDL_Event& event) {
    Key key;
    if (!keyFor(event.key.keysym.sym, key)) return false;
    // Checked after the key lookup, so a repeat of a mapped key counts as used while unmapped keys
    // are still reported as unused.
    if (event.key.repeat) return true;  // held keys report once
    if (event.type == SDL_KEYDOWN)
        input_.feedKeyDown(key);
    else
        input_.feedKeyUp(key);
    return true;
}

bool SdlInput::handleWheel(const SDL_Event& event) {
    const SDL_MouseWheelEvent& wheel = event.wheel;
    if (wheel.which == SDL_TOUCH_MOUSEID) return false;
    // A flipped wheel reports its values with the opposite sign, so negating them keeps positive
    // as up: -1.5 flipped is fed as 1.5.
    const float notches = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.preciseY : wheel.preciseY;
    // A purely sideways scroll has no vertical part; it feeds nothing but still counts as used.
    if (notches != 0.0f) input_.feedWheel(notches);
    return true;
}

// Device and finger are compared together, since a finger id alone need not be unique across
// devices. A press for a pair already listed gets its existing id back. With ids 1 and 3 held, a
// new finger gets 2.
int SdlInput::fingerId(std::int64_t touchDevice, std::int64_t sdlFinger, bool addIfNew) {
    for (const Finger& f : fingers_)
        if (f.touchDevice == touchDevice && f.sdlFinger == sdlFinger) return f.id;
    if (!addIfNew) return -1;
    int id = kMouseFinger + 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; })) ++id;
    fingers_.push_back({touchDevice, sdlFinger, id});
    return id;
}

void SdlInput::forgetFinger(int id) {
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; }),
                   fingers_.end());
}

glm::vec2 SdlInput::fromWindow(int x, int y) const {
    // On a screen 960 high, window y 100 becomes 860.
    return {static_cast<float>(x), static_cast<float>(input_.screenHeight() - y)};
}

glm::vec2 SdlInput::fromNormalized(float x, float y) const {
    // The flip happens before scaling: y 0.25 on a screen 960 high becomes 0.75 * 960 = 720.
    return {x * static_cast<float>(input_.screenWidth()), (1.0f - y) * static_cast<float>(input_.screenHeight())};
}

}  // namespace engine
