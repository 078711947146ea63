#pragma once
#include <string>

namespace game {

/// Text from a file shown in a listing on the terminal (a saved game's keys, an analytics
/// event's name): as it is when it is plain, JSON-quoted otherwise, so that every entry keeps
/// to one line and no control character reaches the terminal.
class ListedText {
public:
    /// `text` as it is when plain and `alwaysQuoted` is false; JSON-quoted otherwise (text that
    /// is not UTF-8 shows the replacement character).
    static std::string of(const std::string& text, bool alwaysQuoted = false);
};

}  // namespace game
