#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class Scene;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen during one frame. Positions are screen pixels with the origin at the
/// bottom-left corner and y upwards.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};
    /// Movement since the previous frame, in pixels (zero in the frame the finger goes down).
    glm::vec2 deltaPosition{0.0f};
};

/// The keys the game listens to. Escape is also the phone's back key; Alt is either Alt key,
/// held with another (Alt+Return).
enum class Key { Escape, Return, Space, Up, Down, Left, Right, M, F11, Alt };
inline constexpr std::size_t kKeyCount = 10;

/// Touches, the primary pointer button, keys, the mouse wheel and the screen size, as the game
/// sees them during one frame.
///
/// Platform code (the SDL event pump, a scripted input) feeds events at any time; they become
/// current together at the start of the next frame (`beginFrame`, frame step 1), in the order they
/// were fed. Several events of one finger, button or key in one frame collapse so that nothing a
/// player did is lost: a press and release inside one frame shows as a press in that frame and a
/// release in the next, so a quick tap always reaches the game.
class Input {
public:
    explicit Input(Scene& scene);

    /// Makes the events fed since the last frame current (frame step 1).
    void beginFrame();

    // --- reads for the current frame ---------------------------------------------------------
    int touchCount() const { return static_cast<int>(touches_.size()); }
    /// The touch at `index` in [0, touchCount()), oldest finger first.
    const Touch& touch(int index) const { return touches_.at(static_cast<std::size_t>(index)).touch; }

    /// The primary pointer button went down in this frame.
    bool pointerButtonDown() const { return pointer_.down; }
    /// The primary pointer button is held (it went down and has not come up yet).
    bool pointerButtonHeld() const { return pointer_.held; }
    /// The primary pointer button came up in this frame.
    bool pointerButtonUp() const { return pointer_.up; }
    /// Where the pointer is, in screen pixels (origin bottom-left, y upwards).
    glm::vec2 pointerPosition() const { return pointer_.position; }

    /// The key went down in this frame.
    bool keyDown(Key key) const { return keys_[index(key)].down; }
    bool keyHeld(Key key) const { return keys_[index(key)].held; }
    /// The key came up in this frame.
    bool keyUp(Key key) const { return keys_[index(key)].up; }

    /// Mouse wheel movement in this frame, in notches; positive scrolls up.
    float wheelDelta() const { return wheelDelta_; }

    /// Screen size in pixels.
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

    // --- feeding (applied at the next beginFrame, in order) ----------------------------------
    /// A finger touches the screen at `position` (pixels, origin bottom-left).
    void feedTouchDown(int fingerId, glm::vec2 position);
    void feedTouchMove(int fingerId, glm::vec2 position);
    void feedTouchUp(int fingerId, glm::vec2 position);
    /// The system took the finger away (a call came in, the window lost focus).
    void feedTouchCancel(int fingerId);
    void feedPointerDown(glm::vec2 position);
    void feedPointerMove(glm::vec2 position);
    void feedPointerUp(glm::vec2 position);
    void feedKeyDown(Key key);
    void feedKeyUp(Key key);
    /// Wheel movement in notches; positive scrolls up. Several in one frame add up.
    void feedWheel(float notches);
    void feedScreenSize(int widthPixels, int heightPixels);

    /// Something that feeds events at the start of every frame, before they are applied, with
    /// the unscaled time of that frame in seconds, which goes on while the game is paused (a
    /// scripted input). One at a time; empty removes it.
    using FrameFeeder = std::function<void(double seconds)>;
    void setFrameFeeder(FrameFeeder feeder) { frameFeeder_ = std::move(feeder); }

private:
    enum class EventType {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        PointerDown,
        PointerMove,
        PointerUp,
        KeyDown,
        KeyUp,
        Wheel,
        ScreenSize
    };
    struct Event {
        EventType type;
        int id = 0;             // finger id or key index
        glm::vec2 value{0.0f};  // position, wheel notches (x) or screen size
    };
    struct TouchRecord {
        Touch touch;
        glm::vec2 previousPosition{0.0f};
        TouchPhase endPhase = TouchPhase::Ended;  // how it ends once its release is applied
    };
    struct ButtonState {
        bool down = false;
        bool held = false;
        bool up = false;
    };
    struct PointerState : ButtonState {
        glm::vec2 position{0.0f};
    };

    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }

    void startTouchFrame();
    void startButtonFrame();
    /// Applies the event; false when it has to wait for the next frame.
    bool apply(const Event& event);
    bool applyTouch(const Event& event);
    static bool applyButton(ButtonState& button, bool pressed);
    void finishTouchFrame();
    TouchRecord* findTouch(int fingerId);
    bool isBlocked(const Event& event) const;
    void block(const Event& event);
    void push(const Event& event) { queue_.push_back(event); }

    Scene& scene_;
    FrameFeeder frameFeeder_;
    std::vector<Event> queue_;         // fed and not yet applied, oldest first
    std::vector<Event> frameEvents_;   // being applied in this beginFrame
    std::vector<int> blockedFingers_;  // fingers whose later events wait for the next frame
    bool pointerBlocked_ = false;
    std::array<bool, kKeyCount> keyBlocked_{};

    std::vector<TouchRecord> touches_;
    PointerState pointer_;
    std::array<ButtonState, kKeyCount> keys_{};
    float wheelDelta_ = 0.0f;
    int screenWidth_ = 540;
    int screenHeight_ = 960;
};

}  // namespace engine
