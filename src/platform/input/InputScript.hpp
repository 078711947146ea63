#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/Input.hpp"

namespace engine {

/// A scripted input, for headless runs, for designers and for bug reports. One action per line:
///
///     # time  action  arguments
///     2.5 tap 270 700                 a quick tap at (x, y)
///     4   drag 270 800 270 300 0.5    a finger from (x1, y1) to (x2, y2) over 0.5 s
///     6   key escape                  a key press (escape or back, return, space, up, down, left, right)
///     7   wheel -3                    mouse wheel notches, positive scrolls up
///
/// Times are game seconds. Coordinates are pixels of the 540 x 960 layout with the origin at the
/// top-left, as in a screenshot. Blank lines and everything after a `#` are ignored; lines may
/// come in any order (actions at the same time keep their order). `InputScriptPlayer` plays it.
class InputScript {
public:
    enum class ActionKind { Tap, Drag, KeyPress, Wheel };

    /// One line of the script.
    struct Action {
        double time = 0.0;  ///< game seconds
        ActionKind kind = ActionKind::Tap;
        glm::vec2 from{0.0f};   ///< layout pixels, origin top-left (tap, drag)
        glm::vec2 to{0.0f};     ///< layout pixels, origin top-left (drag)
        float duration = 0.0f;  ///< seconds (drag)
        Key key = Key::Escape;  ///< (key)
        float notches = 0.0f;   ///< (wheel)
        int line = 0;           ///< line of the text it came from, from 1
    };

    struct ParseResult;

    /// The layout the coordinates refer to, in pixels.
    static constexpr glm::vec2 kLayoutSize{540.0f, 960.0f};
    /// The most a script file may hold: hours of taps written by hand or by a tool, far less than
    /// a file read by mistake (/dev/zero, a video).
    static constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;

    /// Reads a script from `text`; `sourceName` (a file name) goes into error messages. A word
    /// that an error shows has its control bytes escaped (\x1b), so a message never drives the
    /// terminal.
    static ParseResult parse(std::string_view text, std::string_view sourceName);
    /// Reads the script in the file at `path`: a folder, a file that cannot be read and one
    /// larger than `kMaxBytes` are errors that say so.
    static ParseResult load(const std::string& path);

    /// Every action, earliest first.
    const std::vector<Action>& actions() const { return actions_; }
    /// Where the script came from, printable, for messages that name one of its lines.
    const std::string& sourceName() const { return sourceName_; }

private:
    std::vector<Action> actions_;
    std::string sourceName_;
};

/// The script, or an error that names the source and the line and says what is wrong.
struct InputScript::ParseResult {
    std::optional<InputScript> script;
    std::string error;
    explicit operator bool() const { return script.has_value(); }
};

}  // namespace engine
