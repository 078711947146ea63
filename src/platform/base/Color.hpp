#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {

/// A colour with straight (not premultiplied) alpha, each channel from 0 to 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    /// The colour of 8-bit channels (0 to 255 each).
    static constexpr Color fromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// The channels as bytes, clamped to 0..255 and rounded.
    std::array<std::uint8_t, 4> toBytes() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Channel by channel product: how a tint colours a graphic.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    /// True when every channel differs by at most `tolerance`.
    bool isNear(const Color& o, float tolerance = 2.0f / 255.0f) const {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance &&
               std::abs(a - o.a) <= tolerance;
    }

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color yellow() { return {1.0f, 0.92f, 0.016f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

private:
    static std::uint8_t toByte(float channel) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    }
};

}  // namespace engine
