#pragma once
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/base/Color.hpp"
#include "platform/base/Rect.hpp"
#include "platform/drawing/TextCache.hpp"

struct SDL_Renderer;
struct SDL_Vertex;

namespace engine {

/// Draws filled shapes, lines and text in screen pixels with the origin at the bottom-left and
/// y up; it turns them into SDL's top-down coordinates. Its scratch buffers grow to the largest
/// shape drawn and are then reused, so drawing allocates nothing frame after frame.
class Painter {
public:
    /// One point of a strip of varying width and colour (a trail).
    struct StripPoint {
        glm::vec2 position;
        float width;  // pixels
        Color color;
    };
    /// A small filled square (a particle).
    struct Dot {
        glm::vec2 center;
        float halfSize;  // pixels
        Color color;
    };

    Painter(SDL_Renderer* renderer, glm::ivec2 screenSize, TextCache& text);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    glm::ivec2 screenSize() const { return screenSize_; }
    TextCache& text() { return text_; }

    /// Fills the whole screen (or the clip area) with `color`, ignoring blending.
    void clear(Color color);
    /// Limits drawing to `area` (nothing: the whole screen).
    void setClip(std::optional<Rect> area);

    /// Fills a convex polygon given by its corners in order (either winding).
    void fillConvex(std::span<const glm::vec2> corners, Color color);
    void fillRect(const Rect& rect, Color color);
    /// A rectangle with rounded corners of `radius` pixels (0: square corners).
    void fillRoundedRect(const Rect& rect, float radius, Color color);
    /// A line through `points`, `width` pixels wide, with mitred joints; `closed` joins the ends.
    void strokePolyline(std::span<const glm::vec2> points, float width, Color color, bool closed);
    /// A line whose width and colour change along its points.
    void strokeStrip(std::span<const StripPoint> points, bool closed);
    void fillDots(std::span<const Dot> dots);
    /// Draws a rendered line of text with its lower-left corner at `bottomLeft`, stretched by
    /// `scale`, turned by `degrees` counter-clockwise about its centre, coloured by `color`.
    void drawText(const TextCache::Line& line, glm::vec2 bottomLeft, glm::vec2 scale, Color color,
                  float degrees = 0.0f);

    /// The corners of a rectangle whose corners are rounded by `radius` (0: square), counter-clockwise
    /// from the lower-left, into `out`; each rounded corner is made of `stepsPerCorner` pieces.
    static void roundedRectCorners(const Rect& rect, float radius, int stepsPerCorner, std::vector<glm::vec2>& out);
    /// How many straight pieces make a smooth rounded corner of `radiusPixels`.
    static int cornerSteps(float radiusPixels);
    /// How many straight pieces make a smooth circle of `radiusPixels`.
    static int circleSegments(float radiusPixels);

private:
    void addVertex(glm::vec2 position, Color color);
    void flush();

    SDL_Renderer* renderer_;
    glm::ivec2 screenSize_;
    TextCache& text_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<glm::vec2> corners_;
    std::vector<StripPoint> strip_;
};

}  // namespace engine
