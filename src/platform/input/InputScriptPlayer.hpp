#pragma once
#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/InputScript.hpp"

namespace engine {

class Input;

/// Plays an `InputScript` into an `Input` as time passes. While it lives it is the input's frame
/// feeder: at the start of every frame it feeds what is due by that frame's unscaled time (the
/// sum of frame times, which goes on while the game is paused), so an action at 2.5 s is seen in
/// the frame in which 2.5 s have passed, and a script can close a popup that paused the game.
///
/// A tap is a finger down and, one frame later, up; a drag is a finger down, a move every frame
/// along the straight line over its duration, and up at the end. The first finger of a tap or
/// drag also presses the primary pointer button, as the mouse does in the window. A key press
/// is down and, one frame later, up. Script coordinates are scaled from the 540 x 960 layout
/// to the input's screen size. A player destroyed mid-gesture cancels its touches and releases
/// its keys. It must not outlive the input.
class InputScriptPlayer {
public:
    InputScriptPlayer(InputScript script, Input& input);
    ~InputScriptPlayer();
    InputScriptPlayer(const InputScriptPlayer&) = delete;
    InputScriptPlayer& operator=(const InputScriptPlayer&) = delete;

    /// Feeds everything due by `gameTime` (seconds) and moves the gestures in progress on.
    /// Called by the input at the start of each frame; call it directly only when not attached.
    void feed(double gameTime);
    /// True once every action has been played out.
    bool finished() const { return next_ == script_.actions().size() && gestures_.empty(); }

private:
    struct Gesture {
        const InputScript::Action* action;
        int finger;
        bool holdsPointer;
    };

    void start(const InputScript::Action& action);
    void startFinger(const InputScript::Action& action);
    /// Moves the gesture on; true when it is over.
    bool advance(const Gesture& gesture, double gameTime);
    void release(const Gesture& gesture, glm::vec2 layoutPoint);
    int freeFinger() const;
    bool pointerTaken() const;
    /// A layout point (origin top-left) in the input's pixels (origin bottom-left).
    glm::vec2 toScreen(glm::vec2 layoutPoint) const;

    InputScript script_;
    Input& input_;
    std::size_t next_ = 0;
    std::vector<Gesture> gestures_;
};

}  // namespace engine
