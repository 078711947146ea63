/*
 * Opens the two faces through SDL_ttf and caches one handle for each clamped size and weight; all
 * measuring goes through that cache. Both files are probed at construction, yet a later open can
 * still fail, in which case font returns null and the measurements are zero.
 */
#include "platform/Fonts.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace engine {

namespace {

// The lowest bit holds the weight, so sizes never collide: 12 regular is 24, 12 bold is 25, 13
// regular is 26.
int keyOf(int pixelSize, bool bold) { return pixelSize * 2 + (bold ? 1 : 0); }

void requireReadable(const std::string& path) {
    if (!std::filesystem::is_regular_file(path))
        throw std::runtime_error("missing font file: " + path + " (install the fonts-dejavu-core package)");
    TTF_Font* probe = TTF_OpenFont(path.c_str(), 12);
    if (!probe) throw std::runtime_error("unreadable font file: " + path + ": " + TTF_GetError());
    TTF_CloseFont(probe);
}

}  // namespace

void Fonts::FontCloser::operator()(TTF_Font* font) const { TTF_CloseFont(font); }

Fonts::Fonts(const std::string& directory)
    : regularPath_(directory + "/DejaVuSans.ttf"), boldPath_(directory + "/DejaVuSans-Bold.ttf") {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("could not start the text library: ") + TTF_GetError());
    try {
        requireReadable(regularPath_);
        requireReadable(boldPath_);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the library must be shut down
        // here.
        TTF_Quit();
        throw;
    }
}

Fonts::~Fonts() {
    // Faces must be closed while the library is still running; left to member destruction, they
    // would be closed after TTF_Quit.
    opened_.clear();
    TTF_Quit();
}

TTF_Font* Fonts::font(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, smallestSize, largestSize);
    auto& slot = opened_[keyOf(pixelSize, bold)];
    // A failed open leaves the slot empty, so the next request tries again. The cache keeps
    // ownership of the returned face.
    if (!slot) slot.reset(TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), pixelSize));
    return slot.get();
}

glm::ivec2 Fonts::measure(std::string_view text, int pixelSize, bool bold) {
    TTF_Font* face = font(pixelSize, bold);
    if (!face) return {0, 0};
    scratch_.assign(text);
    int width = 0, height = 0;
    // Empty text keeps width 0 but still gets the full line height.
    if (!scratch_.empty()) TTF_SizeUTF8(face, scratch_.c_str(), &width, &height);
    return {width, TTF_FontHeight(face)};
}

int Fonts::lineSkip(int pixelSize, bool bold) {
    TTF_Font* face = font(pixelSize, bold);
    return face ? TTF_FontLineSkip(face) : 0;
}

int Fonts::lineHeight(int pixelSize, bool bold) {
    TTF_Font* face = font(pixelSize, bold);
    return face ? TTF_FontHeight(face) : 0;
}

}  // namespace engine
