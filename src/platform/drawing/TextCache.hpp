#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Fonts;

/// Rendered lines of text kept as textures, so a label whose text does not change costs no
/// new rendering from frame to frame. Lines are rendered white and coloured when drawn, so a
/// fading or recoloured text reuses its texture too. The cache is bounded: past `capacity`
/// entries, the ones unused for longest go first (never one used in the current frame).
class TextCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;
        glm::ivec2 size{0};  // pixels
    };

    TextCache(SDL_Renderer* renderer, Fonts& fonts, std::size_t capacity = 512);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// The texture of one line at `pixelSize`; nullptr for an empty line or if rendering failed.
    /// Valid until the next `beginFrame`.
    const Line* line(std::string_view text, int pixelSize, bool bold);
    /// Marks the start of a frame and trims the cache back to its capacity.
    void beginFrame();

    Fonts& fonts() { return fonts_; }
    std::size_t size() const { return entries_.size(); }
    /// How many lines have been rendered since the cache was made.
    std::uint64_t renderCount() const { return renderCount_; }

private:
    struct Key {
        std::string text;
        int pixelSize;
        bool bold;
    };
    struct KeyView {
        std::string_view text;
        int pixelSize;
        bool bold;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& key) const;
        std::size_t operator()(const Key& key) const { return (*this)(KeyView{key.text, key.pixelSize, key.bold}); }
    };
    struct KeyEqual {
        using is_transparent = void;
        static KeyView view(const Key& k) { return {k.text, k.pixelSize, k.bold}; }
        static KeyView view(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const KeyView x = view(a), y = view(b);
            return x.pixelSize == y.pixelSize && x.bold == y.bold && x.text == y.text;
        }
    };
    struct Entry {
        Line line;
        std::uint64_t lastUsedFrame = 0;
    };
    using Map = std::unordered_map<Key, Entry, KeyHash, KeyEqual>;

    Line render(std::string_view text, int pixelSize, bool bold);
    void trim();

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    std::size_t capacity_;
    Map entries_;
    std::vector<Map::iterator> evictable_;
    std::string scratch_;
    std::uint64_t frame_ = 1;
    std::uint64_t renderCount_ = 0;
};

}  // namespace engine
