#pragma once
#include <glm/vec2.hpp>

namespace engine {
class Input;
}

namespace game {

/// The simulator's player's one finger on the game's input, fed between two frames as a finger
/// or a mouse would be: a tap (down and up together: the input makes it a press in the next frame
/// and a release in the one after) or a drag (down, one move a frame, up). Points are screen
/// pixels, origin bottom-left, y up.
class Finger {
public:
    /// True while a gesture is under way or the finger still touches the screen: nothing new
    /// can start until it is up.
    bool busy(const engine::Input& input) const;
    void tap(engine::Input& input, glm::vec2 point);
    /// Puts the finger down at `from`; `follow` slides it to `to` over `frames` frames and lifts it.
    void drag(engine::Input& input, glm::vec2 from, glm::vec2 to, int frames);
    /// A firm stroke of the thumb from `from` that scrolls the building: down the screen to see
    /// higher floors (`up`), up it to come back down.
    void scroll(engine::Input& input, glm::vec2 from, bool up);
    /// A quick fling, most of the screen's height in a sixth of a second: the camera glides on.
    static constexpr float strokePixels = 540.0f;
    static constexpr int strokeFrames = 10;
    /// The next step of a drag under way; called once after every frame.
    void follow(engine::Input& input);
    /// Taps and drags begun so far.
    int gestures() const { return gestures_; }

private:
    static constexpr int fingerId = 0;

    glm::vec2 from_{0.0f};
    glm::vec2 to_{0.0f};
    int frames_ = 0;
    int step_ = 0;
    bool dragging_ = false;
    int gestures_ = 0;
};

}  // namespace game
