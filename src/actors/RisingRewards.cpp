#include "actors/RisingRewards.hpp"

#include <algorithm>
#include <cstdlib>

namespace game {

namespace {

// Width of a character over the line's height: the bold face's digits and "$" take about 0.6
// of it, a space half that; 0.66 leaves room for the shadow and the wide "M" of millions.
constexpr float kCharacterWidth = 0.66f;
// The shifts tried before giving up: right, left, twice right, twice left... A floor holds a
// handful of zombies, so a few places either side are always enough.
constexpr int kMostShifts = 12;

// The area a text covers from where it appears to where its rise ends.
engine::Rect PathOf(glm::vec2 centre, glm::vec2 size, float rise) {
    return {centre.x - 0.5f * size.x, centre.y - 0.5f * size.y, size.x, size.y + std::max(rise, 0.0f)};
}

// The n-th place tried: 0, +1, -1, +2, -2, ... steps.
float ShiftOf(int n, float step) {
    const int steps = (n + 1) / 2;
    return static_cast<float>(n % 2 == 1 ? steps : -steps) * step;
}

}  // namespace

float RisingRewards::Place(glm::vec2 centre, glm::vec2 size, float rise, float seconds) {
    ForgetEnded();
    const engine::Rect home = PathOf(centre, size, rise);
    const float step = size.x + gap;
    float shift = 0.0f;
    for (int n = 0; n < kMostShifts; ++n) {
        shift = ShiftOf(n, step);
        engine::Rect area = home;
        area.x += shift;
        if (IsClear(area)) break;
    }
    engine::Rect placed = home;
    placed.x += shift;
    _paths.push_back({placed, _scene->time().time() + static_cast<double>(std::max(seconds, 0.0f))});
    return shift;
}

std::size_t RisingRewards::Count() {
    ForgetEnded();
    return _paths.size();
}

glm::vec2 RisingRewards::TextSize(const char* text, float height) {
    int characters = 0;
    for (const char* c = text; *c; ++c) {
        // Count characters, not the bytes of their UTF-8 ("×" is two).
        if ((static_cast<unsigned char>(*c) & 0xC0) != 0x80) ++characters;
    }
    return {kCharacterWidth * height * static_cast<float>(characters), height};
}

void RisingRewards::ForgetEnded() {
    const double now = _scene->time().time();
    std::erase_if(_paths, [now](const Path& path) { return path.endsAt <= now; });
}

bool RisingRewards::IsClear(const engine::Rect& area) const {
    return std::none_of(_paths.begin(), _paths.end(), [&area](const Path& path) { return path.area.overlaps(area); });
}

}  // namespace game
