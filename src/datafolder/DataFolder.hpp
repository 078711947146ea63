#pragma once
#include <filesystem>
#include <string>

namespace game {

/// Where the player's files live: the saved game and the game's other files. The game and the
/// save commands find them the same way, so `deadrise save show` reads what the game wrote.
class DataFolder {
public:
    /// `chosen` (the --data-dir option) when it is given, else this desktop's data folder for
    /// Deadrise (SDL's pref path, made when missing); empty when the desktop has none.
    static std::filesystem::path resolve(const std::string& chosen);
    /// The saved game's file in `folder`.
    static std::filesystem::path saveFile(const std::filesystem::path& folder);
    /// The one-line message for a desktop without a data folder.
    static std::string notFoundMessage();
};

}  // namespace game
