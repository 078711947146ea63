#pragma once
#include <array>
#include <cstddef>
#include <string>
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
///
/// However many lines fall due at once, a frame begins at most `kMaxActionsPerFrame` of them, at
/// most `kMaxFingers` fingers are down at a time, as on a real screen, and a finger, the pointer
/// or a key let go of goes down again only in the frame after: the rest wait, in their order, for
/// the following frames (a warning names the first line that waited for a crowded frame or a
/// finger). So a script of thousands of taps at one moment costs each frame the same little time.
class InputScriptPlayer {
public:
    static constexpr std::size_t kMaxActionsPerFrame = 16;
    static constexpr int kMaxFingers = 10;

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

    /// Whether a finger, the pointer or a key is held by the script. One let go of is lifting
    /// for the rest of that frame, so the input shows its release before it goes down again.
    enum class Hold { Free, Down, Lifting };

    /// Begins the action if this frame has room for it; false when it has to wait.
    bool tryStart(const InputScript::Action& action);
    /// Whether what the action presses is free now.
    bool canStart(const InputScript::Action& action);
    static std::size_t keyIndex(Key key) { return static_cast<std::size_t>(key); }
    void start(const InputScript::Action& action);
    void startFinger(const InputScript::Action& action);
    /// Moves the gesture on; true when it is over.
    bool advance(const Gesture& gesture, double gameTime);
    void release(const Gesture& gesture, glm::vec2 layoutPoint);
    /// The lowest finger that is not down, or -1 when all are.
    int freeFinger() const;
    void warnOnce(bool& warned, const InputScript::Action& action, const std::string& what);
    /// A layout point (origin top-left) in the input's pixels (origin bottom-left).
    glm::vec2 toScreen(glm::vec2 layoutPoint) const;

    InputScript script_;
    Input& input_;
    std::size_t next_ = 0;
    std::vector<Gesture> gestures_;
    std::array<Hold, kMaxFingers> fingers_{};
    std::array<Hold, kKeyCount> keys_{};
    Hold pointer_ = Hold::Free;
    std::size_t startedThisFrame_ = 0;
    bool warnedCrowdedFrame_ = false;
    bool warnedFingers_ = false;
};

}  // namespace engine
