#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

union SDL_Event;

namespace engine {

class Input;

/// Turns SDL events into input feeds, so that the window plays like the phone:
/// - the left mouse button is a finger (touch id 0: press, drag, release) and also the primary
///   pointer button; the mouse moving without the button moves only the pointer;
/// - real touch events are fingers with ids from 1, their normalized coordinates scaled to the
///   screen size;
/// - Escape and the Android back key are `Key::Escape`; a few more keys are passed on;
/// - the mouse wheel (positive: scroll up).
/// Mouse coordinates arrive in logical pixels from the top-left (the renderer's logical size
/// scales them); they are flipped to the game's bottom-left origin. SDL's mouse events made up
/// from touches, and touch events made up from the mouse, are ignored so that nothing counts twice.
class SdlInput {
public:
    explicit SdlInput(Input& input);

    /// Feeds the input with what `event` means; true when the event was one this class uses.
    bool handle(const SDL_Event& event);

private:
    struct Finger {
        std::int64_t touchDevice;
        std::int64_t sdlFinger;
        int id;
    };

    bool handleMouseButton(const SDL_Event& event);
    bool handleMouseMotion(const SDL_Event& event);
    bool handleFinger(const SDL_Event& event);
    bool handleKey(const SDL_Event& event);
    bool handleWheel(const SDL_Event& event);
    /// The finger id for an SDL finger; a new one (the lowest free id from 1) when `addIfNew`.
    int fingerId(std::int64_t touchDevice, std::int64_t sdlFinger, bool addIfNew);
    void forgetFinger(int id);
    /// A window position (logical pixels, origin top-left) in the game's pixels (origin bottom-left).
    glm::vec2 fromWindow(int x, int y) const;
    /// A normalized touch position (0..1, origin top-left) in the game's pixels.
    glm::vec2 fromNormalized(float x, float y) const;

    Input& input_;
    std::vector<Finger> fingers_;
    bool mouseFingerDown_ = false;
};

}  // namespace engine
