#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/store/StoreEntry.hpp"

namespace game {

/// Reads a saved game from JSON (what `deadrise save export` writes, or a file made by hand) and
/// lets through only what the game can load: known keys, each of its type and in its range, as
/// SavedGameRules says (the same rules the game applies to its store at start and to a backup
/// before it is put back). "Save" must be there: without it the file holds no saved game. The
/// other keys may be left out: the game reads them with its defaults.
class SavedGameImport {
public:
    /// Why a file was refused: one line that names the key at fault (or the file).
    struct Refusal {
        std::string message;
    };
    using Result = std::variant<std::vector<engine::StoreEntry>, Refusal>;

    /// The most a file to import may hold: an export of the largest building is some 30 KB, so
    /// anything near this is not a saved game (and /dev/zero is never read to its end).
    static constexpr std::size_t MaxFileBytes = 1024 * 1024;

    /// The entries of the saved game in the JSON text `text`, sorted by key, or why it was refused.
    static Result fromJson(std::string_view text);
    /// The same for the file at `path`; a refusal names the file first
    /// (`save.json: "Save" must be 0, 1 or 2, not 3`).
    static Result fromFile(const std::filesystem::path& path);
};

}  // namespace game
