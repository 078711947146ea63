#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "platform/drawing/WindowPlacement.hpp"

namespace game {

/// The window's place, size and fullscreen switch between runs: `window.json` in the data folder,
/// `{"fullscreen":false,"height":960,"width":540,"x":690,"y":60}`. The file is the
/// desktop's business, not the game's: one that cannot be used is ignored (the window then opens
/// centred), never a reason not to start.
class WindowFile {
public:
    /// Every coordinate and size beyond this is taken for a damaged file (no desktop is that large).
    static constexpr int largestCoordinate = 1'000'000;

    /// The file in the data folder `folder`.
    static std::filesystem::path in(const std::filesystem::path& folder);

    /// The placement the file holds. Nothing when there is no file, and nothing, with a warning in
    /// the developer log naming the file and what is wrong, when it is not one this game wrote:
    /// not JSON, cut, a field missing or of another type, a number not whole or beyond
    /// `largestCoordinate`, a size below 1. Whether the placement suits today's displays is the
    /// window's to judge.
    static std::optional<engine::WindowPlacement> read(const std::filesystem::path& file);
    /// The placement as the file's text.
    static std::string text(const engine::WindowPlacement& placement);
    /// Writes the file whole or not at all; false, with a warning in the developer log, when it cannot.
    static bool write(const std::filesystem::path& file, const engine::WindowPlacement& placement);
};

}  // namespace game
