/*
 * Picks the folder for the player's files, a chosen path taking precedence over SDL's preference
 * folder, and names the saved game inside it.
 */
#include "datafolder/DataFolder.hpp"

#include <SDL.h>

namespace game {
namespace {

constexpr const char* kSaveFileName = "savegame.db";

std::filesystem::path desktopDataFolder() {
    // SDL allocates this string, so it is copied into a path before SDL_free releases it.
    char* path = SDL_GetPrefPath("Deadrise", "deadrise");
    if (!path) return {};
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

}  // namespace

std::filesystem::path DataFolder::resolve(const std::string& chosen) {
    return chosen.empty() ? desktopDataFolder() : std::filesystem::path(chosen);
}

std::filesystem::path DataFolder::saveFile(const std::filesystem::path& folder) { return folder / kSaveFileName; }

std::string DataFolder::notFoundMessage() {
    return "could not find a folder for the saved game; name one with --data-dir DIR";
}

}  // namespace game
