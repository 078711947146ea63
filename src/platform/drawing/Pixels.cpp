/*
 * Holds pictures as tightly packed rows of four bytes a pixel, red, green, blue and opacity, with
 * the top row first. A picture comes from a renderer's output or from a file, passes through an
 * SDL surface in that same byte order, and is copied out row by row. It can then be sampled,
 * shrunk or saved. Failures of SDL are logged and reported through the result: an empty picture,
 * no value or false.
 */
#include "platform/drawing/Pixels.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/base/Log.hpp"

namespace engine {

namespace {

// Lets each early return below free its surfaces without further code.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SurfacePtr makeSurface(int width, int height) {
    // RGBA32 names the order of the bytes in memory, whatever the machine's endianness, so rows
    // can be copied straight into `bytes_`. The result is null if SDL cannot make the surface.
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
}

// Reads the whole real output of the renderer, ignoring any logical size for the moment.
SurfacePtr readWholeOutput(SDL_Renderer* renderer) {
    int logicalWidth = 0, logicalHeight = 0;
    SDL_RenderGetLogicalSize(renderer, &logicalWidth, &logicalHeight);
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    SurfacePtr surface = makeSurface(outputWidth, outputHeight);
    if (!surface) return nullptr;
    // With a logical size set, reading would be confined to its viewport, so it is switched off
    // for the read.
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    const int read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch);
    // Restored before the result of the read is looked at, so a failed read leaves the renderer as
    // it was too. Zero means no logical size was set.
    if (logicalWidth > 0 && logicalHeight > 0) SDL_RenderSetLogicalSize(renderer, logicalWidth, logicalHeight);
    return read == 0 ? std::move(surface) : nullptr;
}

// The part of the real output that shows the logical picture, centred with bars around it.
SDL_Rect letterboxOf(glm::ivec2 output, glm::ivec2 logical) {
    // The smaller ratio lets the whole picture fit: a logical 1280 by 720 in an output of 1920 by
    // 1200 scales by 1.5 to 1920 by 1080, with bars of 60 rows above and below. Both logical sides
    // must be above zero.
    const float scale = std::min(static_cast<float>(output.x) / static_cast<float>(logical.x),
                                 static_cast<float>(output.y) / static_cast<float>(logical.y));
    const int width = static_cast<int>(static_cast<float>(logical.x) * scale);
    const int height = static_cast<int>(static_cast<float>(logical.y) * scale);
    return SDL_Rect{(output.x - width) / 2, (output.y - height) / 2, width, height};
}

}  // namespace

// Negative sides count as 0, and new pixels are transparent black. `bytes_` is sized from the two
// members, so they must stay declared ahead of it. Widening before multiplying keeps the product
// out of int range limits.
Pixels::Pixels(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      bytes_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4u, 0) {}

Pixels Pixels::capture(SDL_Renderer* renderer, glm::ivec2 logicalSize) {
    Pixels result(logicalSize.x, logicalSize.y);
    if (result.empty()) return result;
    SurfacePtr output = readWholeOutput(renderer);
    if (!output) {
        Log::error("could not read the drawn frame back: {}", SDL_GetError());
        return Pixels();
    }
    SurfacePtr logical;
    // An output of exactly the logical size needs no scaling, so its pixels are taken over
    // unchanged.
    if (output->w == logicalSize.x && output->h == logicalSize.y) {
        logical = std::move(output);
    } else {
        logical = makeSurface(logicalSize.x, logicalSize.y);
        SDL_Rect source = letterboxOf({output->w, output->h}, logicalSize);
        // Without this the blit could blend by opacity into the blank target; now colour and
        // opacity are copied as they are.
        SDL_SetSurfaceBlendMode(output.get(), SDL_BLENDMODE_NONE);
        if (!logical || SDL_BlitScaled(output.get(), &source, logical.get(), nullptr) != 0) {
            Log::error("could not scale the drawn frame: {}", SDL_GetError());
            return Pixels();
        }
    }
    const std::size_t rowBytes = static_cast<std::size_t>(logicalSize.x) * 4u;
    // A surface's rows may be padded, so its pitch can exceed `rowBytes`; one copy of the whole
    // block would then shear the picture.
    for (int row = 0; row < logicalSize.y; ++row)
        std::memcpy(result.bytes_.data() + rowBytes * static_cast<std::size_t>(row),
                    static_cast<const std::uint8_t*>(logical->pixels) + logical->pitch * row, rowBytes);
    return result;
}

std::optional<Pixels> Pixels::loadPng(const std::string& path) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        Log::error("could not read the picture {}: {}", path, IMG_GetError());
        return std::nullopt;
    }
    // A file may hold a palette or lack opacity; after the conversion every pixel has the four
    // bytes the copy below expects.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        Log::error("could not convert the picture {}: {}", path, SDL_GetError());
        return std::nullopt;
    }
    Pixels result(rgba->w, rgba->h);
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4u;
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(result.bytes_.data() + rowBytes * static_cast<std::size_t>(row),
                    static_cast<const std::uint8_t*>(rgba->pixels) + rgba->pitch * row, rowBytes);
    return result;
}

bool Pixels::savePng(const std::string& path) const {
    if (empty()) {
        Log::error("could not write the picture {}: there is no frame to write", path);
        return false;
    }
    // The surface borrows `bytes_` instead of copying it, and freeing it leaves the bytes alone.
    // The const_cast is needed because SDL takes a mutable pointer, though saving only reads.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes_.data()), width_, height_, 32,
                                                          width_ * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        Log::error("could not write the picture {}: {}", path, IMG_GetError());
        return false;
    }
    return true;
}

Color Pixels::at(int x, int y) const {
    // Reading outside the picture gives a clear colour, so callers may probe past the edges.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    // Rows lie one after another: in a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) *
    // 4 = 92.
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4u;
    return Color::fromBytes(bytes_[i], bytes_[i + 1], bytes_[i + 2], bytes_[i + 3]);
}

// Averages each square of `factor` by `factor` pixels into one. The division drops leftover
// columns and rows: width 101 by factor 2 gives 50, and the last column is not read.
Pixels Pixels::downsampled(int factor) const {
    if (factor <= 1) return *this;
    Pixels result(width_ / factor, height_ / factor);
    const auto byteAt = [this](int x, int y, int channel) {
        return static_cast<std::uint32_t>(
            bytes_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4u +
                   static_cast<std::size_t>(channel)]);
    };
    const std::uint32_t count = static_cast<std::uint32_t>(factor * factor);
    for (int y = 0; y < result.height_; ++y)
        for (int x = 0; x < result.width_; ++x) {
            std::uint32_t sums[4] = {0, 0, 0, 0};  // colours weighted by opacity, then opacity
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const int sx = x * factor + dx, sy = y * factor + dy;
                    const std::uint32_t alpha = byteAt(sx, sy, 3);
                    // Weighting by opacity keeps the hidden colour of transparent pixels out of
                    // the average. One opaque red pixel among three clear ones sums to 255 * 255
                    // for red and 255 for opacity, which gives full red at opacity 64, not a
                    // darkened red.
                    for (int c = 0; c < 3; ++c) sums[c] += byteAt(sx, sy, c) * alpha;
                    sums[3] += alpha;
                }
            std::uint8_t* out =
                result.bytes_.data() +
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(result.width_) + static_cast<std::size_t>(x)) *
                    4u;
            // Adding half the divisor rounds to nearest instead of down. A wholly transparent
            // square has no weight to divide by and becomes black.
            for (int c = 0; c < 3; ++c)
                out[c] = sums[3] == 0 ? 0 : static_cast<std::uint8_t>((sums[c] + sums[3] / 2) / sums[3]);
            // Opacity is averaged over all pixels of the square, clear ones included, so edges
            // fade out softly.
            out[3] = static_cast<std::uint8_t>((sums[3] + count / 2) / count);
        }
    return result;
}

}  // namespace engine
