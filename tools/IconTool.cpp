// Writes the game's icon as PNG files for the desktop: deadrise.png (256 x 256) and the smaller
// deadrise-48.png and deadrise-32.png, into the folder given (the build runs it into its own).
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/drawing/Fonts.hpp"
#include "figures/GameIcon.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: deadrise_icon FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    engine::Fonts fonts;
    struct Size {
        int pixels;
        const char* name;
    };
    for (const Size size : {Size{256, "deadrise.png"}, Size{48, "deadrise-48.png"}, Size{32, "deadrise-32.png"}})
        if (!game::GameIcon::draw(size.pixels, fonts).savePng((folder / size.name).string())) return 1;
    return 0;
}
