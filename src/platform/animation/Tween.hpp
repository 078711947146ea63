#pragma once
#include <cstdint>
#include <functional>

#include "platform/animation/Easing.hpp"

namespace engine {

class Tweens;

/// Names one started value animation; reads as stopped once it has ended or been killed.
struct TweenHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 never names an animation

    explicit operator bool() const { return generation != 0; }
    bool operator==(const TweenHandle&) const = default;
};

/// What the starters of `Tweens` return, so that the options of an animation read in one line:
///
///     scene.system<Tweens>().moveLocalY(text, y + 15.0f, duration).onComplete([this] { hideReward(); });
///
/// Options given after the animation has ended are ignored.
class Tween {
public:
    Tween(Tweens& tweens, TweenHandle handle) : tweens_(&tweens), handle_(handle) {}

    /// Replaces the easing (Ease::OutQuad unless set).
    Tween& ease(Ease ease);
    /// Called once when the animation reaches its end (or is killed with completion).
    /// It may start new animations. Captures of up to two pointers are stored without allocating.
    Tween& onComplete(std::function<void()> call);

    TweenHandle handle() const { return handle_; }
    operator TweenHandle() const { return handle_; }

private:
    Tweens* tweens_;
    TweenHandle handle_;
};

}  // namespace engine
