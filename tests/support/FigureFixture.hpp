#pragma once
#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "support/DrawingFixture.hpp"

namespace figure_test {

/// A turn about the vertical: 90 faces +x, -90 faces -x, 0 looks into the screen.
inline glm::quat yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)); }

/// The box of world points (x, y) that a frame of `DrawingTest`'s side camera shows in colours
/// other than the background.
struct WorldBox {
    glm::vec2 low{0.0f};
    glm::vec2 high{0.0f};
    bool empty = true;

    float width() const { return high.x - low.x; }
    float height() const { return high.y - low.y; }
};

/// Only rows whose world height lies between `lowest` and `highest` count.
inline WorldBox litBox(const engine::Pixels& frame, engine::Color background, float lowest = -1e9f,
                       float highest = 1e9f) {
    WorldBox box;
    for (int row = 0; row < frame.height(); ++row)
        for (int x = 0; x < frame.width(); ++x) {
            if (frame.at(x, row).isNear(background, 6.0f / 255.0f)) continue;
            const float y = static_cast<float>(frame.height() - 1 - row);
            const glm::vec2 world = (glm::vec2(static_cast<float>(x) + 0.5f, y + 0.5f) - drawing_test::screenCenter) /
                                    drawing_test::pixelsPerUnit;
            if (world.y < lowest || world.y > highest) continue;
            box.low = box.empty ? world : glm::min(box.low, world);
            box.high = box.empty ? world : glm::max(box.high, world);
            box.empty = false;
        }
    return box;
}

/// How many pixels two frames of the same size show differently.
inline int differingPixels(const engine::Pixels& a, const engine::Pixels& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!a.at(x, y).isNear(b.at(x, y), 6.0f / 255.0f)) ++count;
    return count;
}

}  // namespace figure_test
