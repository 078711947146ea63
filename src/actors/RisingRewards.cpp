#include "actors/RisingRewards.hpp"

#include <algorithm>

#include <glm/vec3.hpp>

#include "platform/animation/Easing.hpp"
#include "platform/animation/Tweens.hpp"
#include "platform/drawing/Camera.hpp"
#include "platform/drawing/CameraView.hpp"
#include "platform/drawing/RenderTarget.hpp"

namespace game {

namespace {

// Width of a character over the line's height: the bold face's digits and "$" take about 0.6
// of it, a space half that; 0.66 leaves room for the shadow and the wide "M" of millions.
constexpr float kCharacterWidth = 0.66f;
// Two rises are compared this often (game seconds): finer than a frame at 30 frames a second.
constexpr double kSampleSeconds = 1.0 / 40.0;

// The n-th column tried: 0, +1, -1, +2, -2, ...
int ColumnOf(int n) {
    const int steps = (n + 1) / 2;
    return n % 2 == 1 ? steps : -steps;
}

}  // namespace

glm::vec2 RisingRewards::Place(glm::vec2 centre, glm::vec2 size, float rise, float seconds) {
    ForgetEnded();
    const Path home{centre, size, rise, _scene->time().time(), std::max(seconds, 0.0f)};
    const glm::vec2 step = size + glm::vec2(gap);
    glm::vec2 shift{0.0f};
    bool found = false;
    for (int n = 0; n <= 2 * widestColumn && !found; ++n) {
        for (int row = 0; row <= lowestRow && !found; ++row) {
            Path candidate = home;
            const glm::vec2 tried{static_cast<float>(ColumnOf(n)) * step.x, -static_cast<float>(row) * step.y};
            candidate.centre += tried;
            if (!IsInView(candidate) || !IsClear(candidate)) continue;
            shift = tried;
            found = true;
        }
    }
    Path placed = home;
    placed.centre += shift;
    _paths.push_back(placed);
    return shift;
}

std::size_t RisingRewards::Count() {
    ForgetEnded();
    return _paths.size();
}

glm::vec2 RisingRewards::TextSize(const char* text, float height) {
    int characters = 0;
    for (const char* c = text; *c; ++c) {
        // Characters, not the bytes of their UTF-8 ("×" is two).
        if ((static_cast<unsigned char>(*c) & 0xC0) != 0x80) ++characters;
    }
    return {kCharacterWidth * height * static_cast<float>(characters), height};
}

engine::Rect RisingRewards::Path::At(double time) const {
    const float done = seconds > 0.0f ? static_cast<float>((time - startsAt) / static_cast<double>(seconds)) : 1.0f;
    const float y = centre.y + rise * engine::ease(engine::Tweens::defaultEase, done);
    return {centre.x - 0.5f * size.x, y - 0.5f * size.y, size.x, size.y};
}

bool RisingRewards::Path::Meets(const Path& other) const {
    const double from = std::max(startsAt, other.startsAt);
    const double to = std::min(endsAt(), other.endsAt());
    for (double time = from; time <= to; time += kSampleSeconds) {
        if (At(time).overlaps(other.At(time))) return true;
    }
    return from <= to && At(to).overlaps(other.At(to));
}

void RisingRewards::ForgetEnded() {
    const double now = _scene->time().time();
    std::erase_if(_paths, [now](const Path& path) { return path.endsAt() <= now; });
}

bool RisingRewards::IsClear(const Path& path) const {
    return std::none_of(_paths.begin(), _paths.end(), [&path](const Path& other) { return path.Meets(other); });
}

// Both ends of the number inside the width of what the main camera shows; without a camera
// every place counts as seen.
bool RisingRewards::IsInView(const Path& path) const {
    const engine::Camera* camera = engine::Camera::main(*_scene);
    if (!camera) return true;
    const engine::CameraView view = camera->view(glm::vec2(engine::layoutSize));
    const float left = view.worldToScreen(glm::vec3(path.centre.x - 0.5f * path.size.x, path.centre.y, 0.0f)).x;
    const float right = view.worldToScreen(glm::vec3(path.centre.x + 0.5f * path.size.x, path.centre.y, 0.0f)).x;
    const float width = static_cast<float>(engine::layoutSize.x);
    return std::min(left, right) >= 0.0f && std::max(left, right) <= width;
}

}  // namespace game
