#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/SavedGame.hpp"
#include "platform/store/StoreEntry.hpp"

namespace game {

/// Reads a saved game from JSON (what `deadrise save export` writes, or a file made by hand) and
/// lets through only what the game can load: known keys, each of its type and in its range.
///
/// The JSON is one object. Int keys hold JSON integers in the 32-bit range: "Save" 0, 1 or 2;
/// "Seed" 0 or more; "Money", "Level", "EXP" any; "TrainingSteps" 0 to 7; "TrainingStep{i}" for
/// i from 0 to 6, any; "LanesQuantity" 1 to `MaxLanes`; "Lane{i}Level" 0 to `MaxUpgradeLevel`, for a floor
/// that exists (i below "LanesQuantity", which counts as 1 when absent). String keys: "Time" a
/// date and time in the form "dd.MM.yyyy HH:mm:ss"; "MoneyExact" and "EXPExact" a finite
/// decimal number. {i} is the index in decimal without leading zeros. Absent keys are allowed:
/// the game reads them with its defaults.
class SavedGameImport {
public:
    /// Why a file was refused: one line that names the key at fault (or the file).
    struct Refusal {
        std::string message;
    };
    using Result = std::variant<std::vector<engine::StoreEntry>, Refusal>;

    /// The most floors a saved game may have (the game's own limit).
    static constexpr std::int32_t MaxLanes = SavedGame::MaxLanes;
    /// The most upgrades a floor can have: the price grows by a factor at every upgrade and runs
    /// past the largest amount the game can hold long before this, so a higher level can only
    /// be a damaged or made-up file (and would take ages to replay at start).
    static constexpr std::int32_t MaxUpgradeLevel = 1000;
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
