/*
 * Passes text of visible ASCII without spaces or double quotes through unchanged, and turns
 * anything else, empty text included, into a JSON string.
 */
#include "commands/ListedText.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace game {

std::string ListedText::of(const std::string& text, bool alwaysQuoted) {
    const bool plain =
        !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7f && c != '"'; });
    if (plain && !alwaysQuoted) return text;
    using nlohmann::json;
    return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace game
