#pragma once
#include <string_view>

namespace engine {

/// Where lines of text sit across their box (or around their anchor point).
enum class HorizontalAlignment { Left, Center, Right };
/// Where a block of lines sits from top to bottom of its box (or around its anchor point).
enum class VerticalAlignment { Top, Middle, Bottom };

/// Calls `visit(line)` for each line of `text`, split at '\n' (a trailing '\n' ends the last line).
template <class Visit>
void forEachLine(std::string_view text, Visit&& visit) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        visit(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

}  // namespace engine
