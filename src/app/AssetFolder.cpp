/*
 * Takes an explicit choice unchecked, else the installed folder when its Settings.json is there,
 * else the source tree path built into the program.
 */
#include "app/AssetFolder.hpp"

#include <SDL.h>

namespace game {
namespace {

std::filesystem::path executableFolder() {
    char* path = SDL_GetBasePath();
    if (!path) return {};
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

}  // namespace

std::filesystem::path AssetFolder::besideExecutable(const std::filesystem::path& folder) {
    return (folder / DEADRISE_INSTALLED_ASSETS).lexically_normal();
}

std::filesystem::path AssetFolder::resolve(const std::string& chosen) {
    if (!chosen.empty()) return chosen;
    if (installed()) return besideExecutable(executableFolder());
    return DEADRISE_SOURCE_ASSETS;
}

bool AssetFolder::installed() {
    const std::filesystem::path folder = executableFolder();
    std::error_code error;
    // With the error_code overload a lookup that fails does not throw; it counts as not installed.
    return !folder.empty() && std::filesystem::is_regular_file(besideExecutable(folder) / "Settings.json", error);
}

}  // namespace game
