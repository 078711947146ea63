#include "figures/CountdownPulse.hpp"

#include <cmath>

#include "core/Palette.hpp"
#include "platform/drawing/WorldText.hpp"
#include "platform/scene/SceneObject.hpp"
#include "siege/BossRoom.hpp"

namespace game {

namespace {

constexpr float kBeat = 0.35f;  // how much larger a new number comes in

engine::Color mix(engine::Color from, engine::Color to, float share) {
    return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share, from.b + (to.b - from.b) * share,
            from.a + (to.a - from.a) * share};
}

}  // namespace

CountdownPulse::CountdownPulse(const BossRoom& room, engine::WorldText& label)
    : room_(&room), label_(&label), rest_(label.color) {}

void CountdownPulse::update(float) {
    const float left = room_->EventDurationLeft();
    const bool counting = room_->object().activeInHierarchy() && !room_->IsCopOut() && left > 0.0f;
    // The label shows the seconds rounded, so a new number comes at every half second: the beat
    // is strongest then and dies away over the second.
    const float sinceNewNumber = counting ? 1.0f - std::fmod(left + 0.5f, 1.0f) : 1.0f;
    const bool last = counting && left < lastSeconds + 0.5f;  // from the number 10 on
    const float beat = last ? std::pow(1.0f - sinceNewNumber, 3.0f) : 0.0f;
    scale_ = 1.0f + kBeat * beat;
    object().setLocalScale(glm::vec3(scale_));
    label_->color = last ? mix(palette::CountdownAlarmSoft, palette::CountdownAlarm, beat) : rest_;
}

}  // namespace game
