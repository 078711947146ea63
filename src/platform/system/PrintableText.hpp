#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Text from outside (a file's line, a file name) shown in a message on the terminal: control
/// bytes, the terminal's own control codes and bytes that are not UTF-8 are written as \xNN, so
/// that a hostile file can neither move the cursor nor recolour the screen, and what was there
/// can still be read. A backslash is written twice, so the form reads one way only.
class PrintableText {
public:
    /// `text` with everything a terminal would act on escaped.
    static std::string of(std::string_view text);
    /// The same, cut to its first `maxBytes` bytes with "..." when it is longer (a message names
    /// a word of a line, not a whole megabyte of it).
    static std::string clipped(std::string_view text, std::size_t maxBytes);
};

}  // namespace engine
