#pragma once
#include <filesystem>
#include <string>

namespace game {

/// Where the game reads its balance and other data files: the one place that decides it.
class AssetFolder {
public:
    /// The folder of an installed game's assets, from the folder of its executable.
    static std::filesystem::path besideExecutable(const std::filesystem::path& executableFolder);

    /// `chosen` (the --assets option) when it is given; else the assets installed with the
    /// executable (`../share/deadrise/assets` from its folder) when they are there; else the
    /// assets/ folder of the source tree the game was built from (a build that was not installed).
    static std::filesystem::path resolve(const std::string& chosen);

    /// Whether this executable is an installed game (its assets lie beside it).
    static bool installed();
};

}  // namespace game
