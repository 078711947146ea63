#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/base/Color.hpp"

struct SDL_Renderer;

namespace engine {

/// A picture in memory: 8-bit red, green, blue, alpha per pixel, rows from the top down
/// (as in a screenshot file).
class Pixels {
public:
    Pixels() = default;
    /// A picture of `width` x `height` pixels, all transparent black.
    Pixels(int width, int height);

    /// Reads back what `renderer` has drawn since its last present, at `logicalSize` pixels:
    /// a window whose real size differs (scaled and letterboxed) is scaled back to it.
    static Pixels capture(SDL_Renderer* renderer, glm::ivec2 logicalSize);
    /// Reads a PNG file; logs an error and gives nothing if it cannot.
    static std::optional<Pixels> loadPng(const std::string& path);
    /// Writes a PNG file; logs an error naming the path and gives false if it cannot.
    bool savePng(const std::string& path) const;

    /// The picture `factor` times smaller each way, each pixel the average of the square it
    /// stands for (weighted by opacity, so transparent pixels lend no colour to the edges): drawn
    /// large and made small, shapes get smooth edges. Rows and columns left over are dropped.
    Pixels downsampled(int factor) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    /// The pixel at column `x`, row `y` counted from the top (transparent black outside).
    Color at(int x, int y) const;
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
