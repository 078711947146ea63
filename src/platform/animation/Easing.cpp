#include "platform/animation/Easing.hpp"

namespace engine {

namespace {

constexpr float backOvershoot = 1.70158f;  // about a tenth beyond the end at the peak

float inQuad(float t) { return t * t; }
float inCubic(float t) { return t * t * t; }
float inBack(float t) { return t * t * ((backOvershoot + 1.0f) * t - backOvershoot); }

// The "out" form of an easing is its mirror image; the "in-out" form runs the "in" form over
// the first half and the "out" form over the second.
template <float (*In)(float)>
float out(float t) {
    return 1.0f - In(1.0f - t);
}
template <float (*In)(float)>
float inOut(float t) {
    return t < 0.5f ? 0.5f * In(2.0f * t) : 1.0f - 0.5f * In(2.0f - 2.0f * t);
}

}  // namespace

float ease(Ease ease, float t) {
    // The ends are exact whatever rounding the formulas do.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return inQuad(t);
        case Ease::OutQuad: return out<inQuad>(t);
        case Ease::InOutQuad: return inOut<inQuad>(t);
        case Ease::InCubic: return inCubic(t);
        case Ease::OutCubic: return out<inCubic>(t);
        case Ease::InOutCubic: return inOut<inCubic>(t);
        case Ease::InBack: return inBack(t);
        case Ease::OutBack: return out<inBack>(t);
    }
    return t;
}

}  // namespace engine
