#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/vec2.hpp>

typedef struct _TTF_Font TTF_Font;

namespace engine {

/// The game's two typefaces, DejaVu Sans and DejaVu Sans Bold, opened once per pixel size. Only
/// the faces in use stay open: past `maxOpenFaces`, the one unused for longest is closed.
class Fonts {
public:
    static constexpr const char* defaultDirectory = "/usr/share/fonts/truetype/dejavu";
    static constexpr int smallestSize = 1;
    static constexpr int largestSize = 400;
    static constexpr std::size_t maxOpenFaces = 32;

    /// Opens the typefaces from `directory`. Throws, naming the file, if one is missing or unreadable.
    explicit Fonts(const std::string& directory = defaultDirectory);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// The face at `pixelSize` (clamped to smallestSize..largestSize); opened on first use, or
    /// nullptr if it cannot be. Valid until the next call of `font` (which may close it to make room).
    TTF_Font* font(int pixelSize, bool bold);
    /// The size to render text at that is wanted `pixelSize` large and drawn scaled: the first of
    /// a few fixed sizes, about 12 % apart, at or above it (every size up to 9 pixels). Text whose
    /// size changes smoothly (a punch of its scale) then renders a handful of sizes, not one
    /// for each pixel it passes.
    static int steppedSize(float pixelSize);
    /// How many faces are open now.
    std::size_t openFaceCount() const { return opened_.size(); }
    /// Width and height in pixels of one line of UTF-8 text (height: the face's line height).
    glm::ivec2 measure(std::string_view text, int pixelSize, bool bold);
    /// Distance in pixels from one line to the next.
    int lineSkip(int pixelSize, bool bold);
    /// Height in pixels of one line of text.
    int lineHeight(int pixelSize, bool bold);

private:
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };

    std::string regularPath_;
    std::string boldPath_;
    struct Face {
        std::unique_ptr<TTF_Font, FontCloser> font;
        std::uint64_t lastUse = 0;
    };

    void closeLeastRecentlyUsed();

    std::unordered_map<int, Face> opened_;  // by size and boldness
    std::uint64_t uses_ = 0;
    std::string scratch_;  // measured text needs a terminating zero
};

}  // namespace engine
