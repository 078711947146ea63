#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/vec2.hpp>

typedef struct _TTF_Font TTF_Font;

namespace engine {

/// The game's two typefaces, DejaVu Sans and DejaVu Sans Bold, opened once per pixel size.
class Fonts {
public:
    static constexpr const char* defaultDirectory = "/usr/share/fonts/truetype/dejavu";
    static constexpr int smallestSize = 1;
    static constexpr int largestSize = 400;

    /// Opens the typefaces from `directory`. Throws, naming the file, if one is missing or unreadable.
    explicit Fonts(const std::string& directory = defaultDirectory);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// The face at `pixelSize` (clamped to smallestSize..largestSize); opened on first use.
    TTF_Font* font(int pixelSize, bool bold);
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
    std::unordered_map<int, std::unique_ptr<TTF_Font, FontCloser>> opened_;
    std::string scratch_;  // measured text needs a terminating zero
};

}  // namespace engine
