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

// Width of a character over the line's height: the bold face's digits and "$" take 0.6 of it,
// "x2"'s sign 0.72, a space and the point about a third; 0.6 covers every amount the game writes.
constexpr float kCharacterWidth = 0.6f;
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
    // Out of sight it stays where it is and is not kept: a tall building's hundreds of floors
    // out of view then cost nothing, and the ones in view compare with few.
    if (!IsSeen(home)) return glm::vec2(0.0f);
    const glm::vec2 step = size + glm::vec2(gap);
    glm::vec2 shift{0.0f};
    bool found = false;
    for (int n = 0; n <= 2 * widestColumn && !found; ++n) {
        for (int row = 0; row <= lowestRow && !found; ++row) {
            Path candidate = home;
            const glm::vec2 tried{static_cast<float>(ColumnOf(n)) * step.x, -static_cast<float>(row) * step.y};
            candidate.centre += tried;
            if (!FitsAcrossTheView(candidate) || !IsClear(candidate)) continue;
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

engine::Rect RisingRewards::OnScreen(const Path& path) const {
    const engine::Camera* camera = engine::Camera::main(*_scene);
    if (!camera) return {0.0f, 0.0f, 0.0f, 0.0f};
    const engine::CameraView view = camera->view(glm::vec2(engine::layoutSize));
    const glm::vec3 low = view.worldToScreen(glm::vec3(path.centre - 0.5f * path.size, 0.0f));
    const glm::vec3 high =
        view.worldToScreen(glm::vec3(path.centre + 0.5f * path.size, 0.0f) + glm::vec3(0.0f, path.rise, 0.0f));
    const glm::vec2 from = glm::min(glm::vec2(low), glm::vec2(high));
    const glm::vec2 to = glm::max(glm::vec2(low), glm::vec2(high));
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

// Some of its way up on the screen; without a camera everything counts as seen.
bool RisingRewards::IsSeen(const Path& path) const {
    if (!engine::Camera::main(*_scene)) return true;
    const engine::Rect screen{0.0f, 0.0f, static_cast<float>(engine::layoutSize.x),
                              static_cast<float>(engine::layoutSize.y)};
    return OnScreen(path).overlaps(screen);
}

// Both ends of the number inside the width of the screen.
bool RisingRewards::FitsAcrossTheView(const Path& path) const {
    if (!engine::Camera::main(*_scene)) return true;
    const engine::Rect area = OnScreen(path);
    return area.x >= 0.0f && area.x + area.width <= static_cast<float>(engine::layoutSize.x);
}

}  // namespace game
