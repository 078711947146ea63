/*
 * Swaps brightness between two sets of shapes by rewriting their alpha, and touches them just when
 * the lit side changes. The alphas found in `onCreate` are the base that `light` scales from.
 */
#include "figures/SirenLights.hpp"

#include <cmath>
#include <utility>

#include "platform/drawing/Shape.hpp"

namespace game {

SirenLights::SirenLights(std::vector<engine::Shape*> red, std::vector<engine::Shape*> blue, float flashesPerSecond,
                         float dimmed)
    : red_(std::move(red)),
      blue_(std::move(blue)),
      period_(flashesPerSecond > 0.0f ? 1.0f / flashesPerSecond : 1.0f),
      dimmed_(dimmed) {}

void SirenLights::onCreate() {
    // Read before `light` overwrites them, or the dimmed blue would be taken for the bright one.
    for (const engine::Shape* shape : red_) redAlpha_.push_back(shape->color.a);
    for (const engine::Shape* shape : blue_) blueAlpha_.push_back(shape->color.a);
    light(true);
}

void SirenLights::update(float deltaTime) {
    // Wrapped to one period: at 3 flashes a second, red holds the first 0.167 s of 0.333.
    clock_ = std::fmod(clock_ + deltaTime, period_);
    const bool redOn = clock_ < 0.5f * period_;
    if (redOn != redOn_) light(redOn);
}

void SirenLights::light(bool redOn) {
    redOn_ = redOn;
    for (std::size_t i = 0; i < red_.size(); ++i) red_[i]->color.a = redAlpha_[i] * (redOn ? 1.0f : dimmed_);
    for (std::size_t i = 0; i < blue_.size(); ++i) blue_[i]->color.a = blueAlpha_[i] * (redOn ? dimmed_ : 1.0f);
}

}  // namespace game
