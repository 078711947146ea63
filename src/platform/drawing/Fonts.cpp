/*
 * Opens font faces on demand and keeps them in a cache keyed by size and boldness. Measuring and
 * line metrics go through the same lookup as `font`, so each counts as a use and may close another
 * face to make room. The constructor starts the text library and the destructor stops it; faces
 * may live only between the two.
 */
#include "platform/drawing/Fonts.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace engine {

namespace {

// Size and boldness share one number without clashing: 12 regular gives 24, 12 bold 25, 13 regular
// 26.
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
        // The destructor does not run when a constructor throws, so TTF_Init has to be balanced
        // here.
        TTF_Quit();
        throw;
    }
}

Fonts::~Fonts() {
    // Faces must be closed while the library still runs; the map's own destructor would run only
    // after TTF_Quit.
    opened_.clear();
    TTF_Quit();
}

TTF_Font* Fonts::font(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, smallestSize, largestSize);
    const int key = keyOf(pixelSize, bold);
    auto found = opened_.find(key);
    if (found == opened_.end()) {
        // Opened before another face is evicted, so a failed open costs no cached face.
        std::unique_ptr<TTF_Font, FontCloser> face(TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), pixelSize));
        if (!face) return nullptr;
        if (opened_.size() >= maxOpenFaces) closeLeastRecentlyUsed();
        found = opened_.emplace(key, Face{std::move(face)}).first;
    }
    found->second.lastUse = ++uses_;
    return found->second.font.get();
}

void Fonts::closeLeastRecentlyUsed() {
    auto oldest = opened_.begin();
    for (auto it = opened_.begin(); it != opened_.end(); ++it)
        if (it->second.lastUse < oldest->second.lastUse) oldest = it;
    if (oldest != opened_.end()) opened_.erase(oldest);
}

int Fonts::steppedSize(float pixelSize) {
    // Climbs from the smallest size on each call, so the steps are the same for every request: 12,
    // 13, 15, 17, 19, 21, and a wanted 20 gives 21. The `size + 1` keeps small sizes moving where
    // 12 % rounds away (4 becomes 4.48, so 4 again).
    int size = smallestSize;
    while (static_cast<float>(size) < pixelSize && size < largestSize)
        size =
            std::min(largestSize, std::max(size + 1, static_cast<int>(std::lround(static_cast<float>(size) * 1.12f))));
    return size;
}

glm::ivec2 Fonts::measure(std::string_view text, int pixelSize, bool bold) {
    TTF_Font* face = font(pixelSize, bold);
    if (!face) return {0, 0};
    scratch_.assign(text);
    int width = 0, height = 0;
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
