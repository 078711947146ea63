/*
 * Keeps rendered lines of text as textures, looked up by text, clamped size and weight. A miss
 * renders the line through SDL_ttf, and each request stamps the entry with the current frame.
 * Trimming happens only as a frame begins, which is why a returned line stays valid until then.
 */
#include "platform/drawing/TextCache.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <functional>

#include "platform/base/Log.hpp"
#include "platform/drawing/Fonts.hpp"

namespace engine {

std::size_t TextCache::KeyHash::operator()(const KeyView& key) const {
    const std::size_t h = std::hash<std::string_view>{}(key.text);
    return h ^ (static_cast<std::size_t>(key.pixelSize) * 0x9e3779b97f4a7c15ull) ^ (key.bold ? 0x5bd1e995u : 0u);
}

TextCache::TextCache(SDL_Renderer* renderer, Fonts& fonts, std::size_t capacity)
    : renderer_(renderer), fonts_(fonts), capacity_(std::max<std::size_t>(capacity, 1)) {
    // Entries can pass the capacity during a frame, so there is room for twice as many.
    entries_.reserve(capacity_ * 2);
    evictable_.reserve(capacity_ * 2);
}

TextCache::~TextCache() {
    for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.line.texture);
}

const TextCache::Line* TextCache::line(std::string_view text, int pixelSize, bool bold) {
    if (text.empty()) return nullptr;
    // Clamped before the look-up, so sizes beyond a limit share one entry.
    pixelSize = std::clamp(pixelSize, Fonts::smallestSize, Fonts::largestSize);
    auto found = entries_.find(KeyView{text, pixelSize, bold});
    if (found == entries_.end())
        found = entries_.emplace(Key{std::string(text), pixelSize, bold}, Entry{render(text, pixelSize, bold)}).first;
    // A new entry starts at frame 0 and would look like the oldest without this stamp.
    found->second.lastUsedFrame = frame_;
    // A failed render stays cached without a texture, so it is not tried and logged again on every
    // request.
    return found->second.line.texture ? &found->second.line : nullptr;
}

void TextCache::beginFrame() {
    ++frame_;
    if (entries_.size() > capacity_) trim();
}

TextCache::Line TextCache::render(std::string_view text, int pixelSize, bool bold) {
    ++renderCount_;
    TTF_Font* face = fonts_.font(pixelSize, bold);
    if (!face) return {};
    // SDL_ttf needs a terminated string, which a view does not promise.
    scratch_.assign(text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(face, scratch_.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        Log::warning("could not render the text \"{}\": {}", scratch_, TTF_GetError());
        return {};
    }
    Line line{SDL_CreateTextureFromSurface(renderer_, surface), {surface->w, surface->h}};
    SDL_FreeSurface(surface);
    if (line.texture) {
        SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
        // Lines are drawn a little smaller or larger than rendered (sizes come in steps): sampled
        // to the nearest pixel, thin strokes such as the foot of an L or the bar of an F drop out.
        SDL_SetTextureScaleMode(line.texture, SDL_ScaleModeLinear);
    }
    return line;
}

void TextCache::trim() {
    evictable_.clear();
    // The frame counter has already advanced, so lines used in the frame just ended are spared: at
    // frame 10, only those last used in frame 8 or before qualify. The cache may therefore stay
    // above its capacity.
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->second.lastUsedFrame < frame_ - 1) evictable_.push_back(it);
    const std::size_t excess = entries_.size() - capacity_;
    const std::size_t count = std::min(excess, evictable_.size());
    // Only the oldest `count` need ordering: with 530 entries, capacity 512 and 40 candidates, 18
    // go.
    std::partial_sort(
        evictable_.begin(), evictable_.begin() + static_cast<std::ptrdiff_t>(count), evictable_.end(),
        [](Map::iterator a, Map::iterator b) { return a->second.lastUsedFrame < b->second.lastUsedFrame; });
    for (std::size_t i = 0; i < count; ++i) {
        SDL_DestroyTexture(evictable_[i]->second.line.texture);
        // Erasing from an unordered_map leaves the other iterators valid, so the rest of the list
        // can still be used.
        entries_.erase(evictable_[i]);
    }
}

}  // namespace engine
