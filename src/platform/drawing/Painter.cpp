/*
 * Turns shapes given in bottom-up pixels into SDL draw calls, flipping y on the way. Polygons,
 * strips and dots collect vertices and indices in two shared buffers, which `flush` sends as one
 * triangle list and empties. Straight rectangles and text skip those buffers and go to SDL
 * directly. Each method that fills the buffers flushes before it returns, so the next one finds
 * them empty and may number its vertices from 0.
 */
#include "platform/drawing/Painter.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace engine {

namespace {

SDL_Color toSdl(Color color) {
    const auto bytes = color.toBytes();
    return SDL_Color{bytes[0], bytes[1], bytes[2], bytes[3]};
}

glm::vec2 perpendicular(glm::vec2 v) { return {-v.y, v.x}; }

// Scales `v` to length 1. A vector too short to have a direction, as between two equal points,
// gives `fallback` instead of a division by zero.
glm::vec2 directionOr(glm::vec2 v, glm::vec2 fallback) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : fallback;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, glm::ivec2 screenSize, TextCache& text)
    : renderer_(renderer), screenSize_(screenSize), text_(text) {
    vertices_.reserve(1024);
    indices_.reserve(3072);
    corners_.reserve(256);
    strip_.reserve(256);
    // Blending is renderer state that the rectangle and triangle calls rely on for translucent
    // colours; `clear` switches it off and has to put it back.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Defined here because the header only forward-declares SDL_Vertex, and destroying the vector
// needs the complete type.
Painter::~Painter() = default;

void Painter::clear(Color color) {
    const SDL_Color c = toSdl(color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    // SDL_RenderClear ignores the clip rectangle, so a clipped clear has to be a filled rectangle
    // instead.
    if (SDL_RenderIsClipEnabled(renderer_))
        SDL_RenderFillRect(renderer_, &clip);
    else
        SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::setClip(std::optional<Rect> area) {
    if (!area) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Edges round outward, so pixels that are only partly covered stay drawable: x 10.4 with width
    // 5.2 gives left 10 and right 16. Top and bottom swap with the flip: on a screen 100 high, y
    // 20 with height 30 becomes rows 50 to 80. A negative size ends as an empty clip, not as no
    // clip.
    const int left = static_cast<int>(std::floor(area->x));
    const int right = static_cast<int>(std::ceil(area->x + area->width));
    const int top = static_cast<int>(std::floor(static_cast<float>(screenSize_.y) - (area->y + area->height)));
    const int bottom = static_cast<int>(std::ceil(static_cast<float>(screenSize_.y) - area->y));
    const SDL_Rect clip{left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
    SDL_RenderSetClipRect(renderer_, &clip);
}

void Painter::addVertex(glm::vec2 position, Color color) {
    SDL_Vertex v;
    v.position = SDL_FPoint{position.x, static_cast<float>(screenSize_.y) - position.y};
    v.color = toSdl(color);
    v.tex_coord = SDL_FPoint{0.0f, 0.0f};
    vertices_.push_back(v);
}

// Clearing keeps the capacity of both buffers, which is what lets later shapes reuse the memory.
void Painter::flush() {
    if (!indices_.empty())
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void Painter::fillConvex(std::span<const glm::vec2> corners, Color color) {
    if (corners.size() < 3 || color.a <= 0.0f) return;
    for (glm::vec2 corner : corners) addVertex(corner, color);
    // A fan of triangles around corner 0: five corners give (0,1,2), (0,2,3) and (0,3,4). This
    // covers the shape exactly only if it is convex. The indices are absolute, so the vertex
    // buffer must be empty on entry.
    for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) {
        indices_.push_back(0);
        indices_.push_back(i);
        indices_.push_back(i + 1);
    }
    flush();
}

void Painter::fillRect(const Rect& rect, Color color) {
    if (color.a <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return;
    // Straight rectangles are most of a frame (rooms, slabs, panels): SDL fills them far faster
    // than it rasterises triangles.
    const SDL_Color c = toSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // SDL wants the top-left corner, which is the upper edge `y + height` before the flip.
    const SDL_FRect target{rect.x, static_cast<float>(screenSize_.y) - (rect.y + rect.height), rect.width, rect.height};
    SDL_RenderFillRectF(renderer_, &target);
}

void Painter::fillRoundedRect(const Rect& rect, float radius, Color color) {
    if (radius <= 0.5f) {
        fillRect(rect, color);
        return;
    }
    roundedRectCorners(rect, radius, cornerSteps(radius), corners_);
    fillConvex(corners_, color);
}

void Painter::roundedRectCorners(const Rect& rect, float radius, int stepsPerCorner, std::vector<glm::vec2>& out) {
    out.clear();
    // Opposite corners may not overlap, so the radius stops at half the shorter side: 100 by 20
    // with radius 30 is rounded by 10.
    radius = std::min({radius, rect.width * 0.5f, rect.height * 0.5f});
    if (radius <= 0.0f) {
        out.insert(out.end(), {rect.min(), {rect.x + rect.width, rect.y}, rect.max(), {rect.x, rect.y + rect.height}});
        return;
    }
    const int steps = std::max(stepsPerCorner, 1);
    const glm::vec2 centers[4] = {{rect.x + radius, rect.y + radius},
                                  {rect.x + rect.width - radius, rect.y + radius},
                                  {rect.x + rect.width - radius, rect.y + rect.height - radius},
                                  {rect.x + radius, rect.y + rect.height - radius}};
    const float quarter = std::numbers::pi_v<float> * 0.5f;
    for (int corner = 0; corner < 4; ++corner) {
        // The lower-left arc starts at 180 degrees, pointing left, and each following corner
        // starts a quarter turn later. Both ends of an arc are included, so a corner has `steps +
        // 1` points; the straight sides arise between one arc's last point and the next one's
        // first.
        const float start = std::numbers::pi_v<float> + quarter * static_cast<float>(corner);
        for (int i = 0; i <= steps; ++i) {
            const float angle = start + quarter * static_cast<float>(i) / static_cast<float>(steps);
            out.push_back(centers[corner] + radius * glm::vec2(std::cos(angle), std::sin(angle)));
        }
    }
}

// A quarter of the circle's pieces: radius 40 gives 30 / 4 = 7, radius 100 gives 72 / 4 = 18, cut
// to 12.
int Painter::cornerSteps(float radiusPixels) { return std::clamp(circleSegments(radiusPixels) / 4, 2, 12); }

// Three pieces for every four pixels of radius, within limits: radius 40 gives 30, radius 5 the
// minimum of 12, radius 100 the maximum of 72.
int Painter::circleSegments(float radiusPixels) { return std::clamp(static_cast<int>(radiusPixels * 0.75f), 12, 72); }

void Painter::strokePolyline(std::span<const glm::vec2> points, float width, Color color, bool closed) {
    strip_.clear();
    for (glm::vec2 p : points) strip_.push_back({p, width, color});
    strokeStrip(strip_, closed);
}

// Places two vertices at each point, one on either side along the joint's mitre, then joins
// neighbouring pairs with two triangles each. Width and colour belong to the vertices, so they
// blend evenly between points. Fewer than two points draw nothing.
void Painter::strokeStrip(std::span<const StripPoint> points, bool closed) {
    const int count = static_cast<int>(points.size());
    if (count < 2) return;
    for (int i = 0; i < count; ++i) {
        const bool hasPrevious = closed || i > 0;
        const bool hasNext = closed || i + 1 < count;
        const glm::vec2 p = points[static_cast<std::size_t>(i)].position;
        // The modulo wraps a closed line round its ends; on an open line the wrapped neighbour is
        // never used, since hasPrevious and hasNext rule it out.
        const glm::vec2 previous = points[static_cast<std::size_t>((i + count - 1) % count)].position;
        const glm::vec2 next = points[static_cast<std::size_t>((i + 1) % count)].position;
        // The first point of an open line has no incoming direction and borrows the outgoing one,
        // and the last does the reverse, so both ends are cut square.
        const glm::vec2 in =
            hasPrevious ? directionOr(p - previous, {1.0f, 0.0f}) : directionOr(next - p, {1.0f, 0.0f});
        const glm::vec2 out = hasNext ? directionOr(next - p, in) : in;
        const glm::vec2 normal = perpendicular(out);
        // The mitre halves the angle between both normals. When the line turns straight back they
        // cancel out, and the outgoing normal stands in.
        glm::vec2 miter = directionOr(perpendicular(in) + normal, normal);
        // A sharp turn would throw the mitre far out: limit it to twice the half width.
        const float halfWidth = points[static_cast<std::size_t>(i)].width * 0.5f;
        // Dividing by the cosine keeps the line's width constant through a bend: a right angle has
        // cosine 0.707, so a width of 4 reaches 2.83 from the point instead of 2.
        const float cosine = std::max(glm::dot(miter, normal), 0.5f);
        miter *= halfWidth / cosine;
        const Color color = points[static_cast<std::size_t>(i)].color;
        addVertex(p + miter, color);
        addVertex(p - miter, color);
    }
    const int segments = closed ? count : count - 1;
    for (int s = 0; s < segments; ++s) {
        // Point i owns vertices 2i and 2i + 1. In a closed line of four points the last segment
        // runs from vertex 6 back to vertex 0.
        const int a = s * 2, b = ((s + 1) % count) * 2;
        indices_.insert(indices_.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
    flush();
}

void Painter::fillDots(std::span<const Dot> dots) {
    for (const Dot& dot : dots) {
        if (dot.color.a <= 0.0f || dot.halfSize <= 0.0f) continue;
        // Indices are offset by the vertices already collected, so all dots go out in the single
        // flush after the loop.
        const int base = static_cast<int>(vertices_.size());
        const float h = dot.halfSize;
        addVertex(dot.center + glm::vec2(-h, -h), dot.color);
        addVertex(dot.center + glm::vec2(h, -h), dot.color);
        addVertex(dot.center + glm::vec2(h, h), dot.color);
        addVertex(dot.center + glm::vec2(-h, h), dot.color);
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    flush();
}

void Painter::drawText(const TextCache::Line& line, glm::vec2 bottomLeft, glm::vec2 scale, Color color, float degrees) {
    if (!line.texture || color.a <= 0.0f) return;
    const SDL_Color c = toSdl(color);
    // Colour and opacity are stored on the texture and multiply its pixels; they persist, so every
    // draw sets them anew.
    SDL_SetTextureColorMod(line.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(line.texture, c.a);
    const float width = static_cast<float>(line.size.x) * scale.x;
    const float height = static_cast<float>(line.size.y) * scale.y;
    const SDL_FRect target{bottomLeft.x, static_cast<float>(screenSize_.y) - (bottomLeft.y + height), width, height};
    if (degrees == 0.0f)
        SDL_RenderCopyF(renderer_, line.texture, nullptr, &target);
    else
        SDL_RenderCopyExF(renderer_, line.texture, nullptr, &target, -degrees, nullptr, SDL_FLIP_NONE);
}

}  // namespace engine
