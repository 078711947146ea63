/*
 * Runs timed changes of position, rotation and scale on scene objects. A starter takes a slot,
 * records the start and end values and returns a handle of slot index and generation; `advance()`
 * then steps the slots in the order they were started, once per frame. `release()` ends an
 * animation and raises the slot's generation, so old handles and old entries in `order_` no longer
 * match. Targets are kept as ids and looked up at each step, so an object may disappear while it
 * is being animated.
 */
#include "platform/animation/Tweens.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/SlotAllocation.hpp"
#include "platform/scene/Transform.hpp"

namespace engine {

namespace {

// Exactly `to` at the end, whatever the rounding of the blend.
glm::vec3 blend(const glm::vec3& from, const glm::vec3& to, float e) { return e == 1.0f ? to : from + (to - from) * e; }
float blend(float from, float to, float e) { return e == 1.0f ? to : from + (to - from) * e; }

/// The punch's offset as a fraction of the punch at the linear fraction `t`: swings that die
/// away linearly, the swings back scaled by `elasticity`.
float punchWave(float t, int vibrations, float elasticity) {
    // Exactly 0 at the end, so the scale lands on its rest value. With one vibration and
    // elasticity 0.5, t = 0.25 gives 0.75 and t = 0.75 gives 0.25 * -0.5 = -0.125.
    if (t >= 1.0f) return 0.0f;
    const float swing = std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(vibrations) * t);
    return (1.0f - t) * (swing >= 0.0f ? swing : swing * elasticity);
}

}  // namespace

Tweens::Tweens(Scene& scene) : scene_(scene) {
    // The callback captures `this`, so this object must stay at its address for as long as the
    // scene may call it.
    scene.runEachFrame(FrameStage::Animations, [this](float deltaTime) { advance(deltaTime); });
}

// --- starting ------------------------------------------------------------------------------

Tween Tweens::start(Kind kind, SceneObject& object, float duration) {
    // Fills only what all kinds share. A reused slot still holds the previous animation's start
    // and end values, so each starter must set its own before the next advance.
    const std::uint32_t index = takeSlot(slots_, freeSlots_);
    Slot& slot = slots_[index];
    slot.kind = kind;
    slot.ease = defaultEase;
    slot.inUse = true;
    slot.target = object.id();
    slot.duration = duration;
    slot.elapsed = 0.0f;
    slot.completion = nullptr;
    order_.push_back({index, slot.generation});
    ++running_;
    return Tween(*this, TweenHandle{index, slot.generation});
}

Tween Tweens::move(SceneObject& object, const glm::vec3& worldTarget, float duration) {
    Tween tween = start(Kind::Move, object, duration);
    Slot& slot = slots_[tween.handle().slot];
    slot.from = object.position();
    slot.to = worldTarget;
    return tween;
}

Tween Tweens::moveLocal(SceneObject& object, const glm::vec3& localTarget, float duration) {
    Tween tween = start(Kind::MoveLocal, object, duration);
    Slot& slot = slots_[tween.handle().slot];
    slot.from = object.localPosition();
    slot.to = localTarget;
    return tween;
}

Tween Tweens::moveLocalY(SceneObject& object, float localY, float duration) {
    Tween tween = start(Kind::MoveLocalY, object, duration);
    Slot& slot = slots_[tween.handle().slot];
    // Only y is used, but the slot stores vectors, so the number is spread over all three
    // components.
    slot.from = glm::vec3(object.localPosition().y);
    slot.to = glm::vec3(localY);
    return tween;
}

Tween Tweens::lookAt(SceneObject& object, const glm::vec3& worldPoint, float duration, const glm::vec3& up) {
    Tween tween = start(Kind::LookAt, object, duration);
    Slot& slot = slots_[tween.handle().slot];
    slot.fromRotation = object.rotation();
    // The direction is taken once, at the start: the turn does not follow the point or the object
    // if either moves later.
    const glm::vec3 direction = worldPoint - object.position();
    // Looking at its own position gives no direction: the object keeps its facing.
    slot.toRotation = glm::length(direction) < 1e-6f ? slot.fromRotation : lookRotation(direction, up);
    return tween;
}

Tween Tweens::punchScale(SceneObject& object, const glm::vec3& punch, float duration, int vibrations,
                         float elasticity) {
    // A punch on top of a running punch springs back to the same rest scale, not the mid-swing one.
    glm::vec3 restScale = object.localScale();
    for (std::uint32_t index = 0; index < slots_.size(); ++index) {
        const Slot& running = slots_[index];
        if (running.inUse && running.kind == Kind::PunchScale && running.target == object.id()) {
            restScale = running.from;
            // The returned completion is dropped, so a replaced punch ends without its call. With
            // a rest scale of 1 and a running punch now at 1.15, the new punch starts from 1.
            release(index);
        }
    }
    object.setLocalScale(restScale);
    Tween tween = start(Kind::PunchScale, object, duration);
    Slot& slot = slots_[tween.handle().slot];
    slot.from = restScale;
    slot.to = punch;
    // At least one full swing; an elasticity of 0 removes the swings back and 1 makes them as
    // strong as the swings out.
    slot.vibrations = std::max(1, vibrations);
    slot.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return tween;
}

// --- running -------------------------------------------------------------------------------

void Tweens::advance(float deltaTime) {
    // Completion calls may start (and kill) animations: walk by index over the entries that
    // existed before this advance, and never hold a reference to a slot across a call.
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, because a completion that starts an animation appends to `order_` and may move
        // its storage.
        const Running entry = order_[i];
        Slot& slot = slots_[entry.slot];
        // Skips animations that were killed. Their slot may already serve a newer animation, which
        // has its own entry and would otherwise be advanced twice in a frame.
        if (!slot.inUse || slot.generation != entry.generation) continue;
        SceneObject* object = scene_.find(slot.target);
        if (!object) {
            release(entry.slot);  // its object is gone: end without a word
            continue;
        }
        slot.elapsed += deltaTime;
        // A duration of zero or less finishes on the first advance.
        float t = slot.duration > 0.0f ? slot.elapsed / slot.duration : 1.0f;
        // For a duration of 0.5 and 0.499998 elapsed, t is 0.999996 and counts as 1.
        if (t > 1.0f - 1e-5f) t = 1.0f;  // summed frame times fall a hair short of the duration
        apply(slot, *object, t);
        if (t < 1.0f) continue;
        // Released before the call, so the handle already reads as stopped and the slot can be
        // reused by what the completion starts. `slot` must not be used after this.
        if (std::function<void()> completion = release(entry.slot)) completion();
    }
    // Entries are removed only after the walk, so the indices above stay valid. The rest keep
    // their order, so of two animations setting the same value the later started one wins.
    order_.erase(std::remove_if(order_.begin(), order_.end(),
                                [this](const Running& r) {
                                    const Slot& slot = slots_[r.slot];
                                    return !slot.inUse || slot.generation != r.generation;
                                }),
                 order_.end());
}

void Tweens::apply(Slot& slot, SceneObject& object, float t) const {
    const float e = ease(slot.ease, t);
    switch (slot.kind) {
        case Kind::Move: object.setPosition(blend(slot.from, slot.to, e)); break;
        case Kind::MoveLocal: object.setLocalPosition(blend(slot.from, slot.to, e)); break;
        case Kind::MoveLocalY: {
            // Reads x and z afresh at each step, so other code can move the object sideways while
            // its height is animated.
            glm::vec3 position = object.localPosition();
            position.y = blend(slot.from.y, slot.to.y, e);
            object.setLocalPosition(position);
            break;
        }
        case Kind::LookAt:
            object.setRotation(e == 1.0f ? slot.toRotation : glm::slerp(slot.fromRotation, slot.toRotation, e));
            break;
        case Kind::PunchScale:
            // Uses `t`, not the eased `e`: setting an easing has no effect on a punch.
            object.setLocalScale(slot.from + slot.to * punchWave(t, slot.vibrations, slot.elasticity));
            break;
    }
}

// Hands the completion to the caller, who decides whether to call it. Must be called only for a
// slot in use: a second release would put the index on the free list twice, and two animations
// would share a slot.
std::function<void()> Tweens::release(std::uint32_t index) {
    Slot& slot = slots_[index];
    std::function<void()> completion = std::move(slot.completion);
    slot.completion = nullptr;
    slot.inUse = false;
    // Skips 0 when the counter wraps, as a handle of generation 0 names no animation.
    if (++slot.generation == 0) slot.generation = 1;
    freeSlots_.push_back(index);
    --running_;
    return completion;
}

// --- handles -------------------------------------------------------------------------------

Tweens::Slot* Tweens::find(TweenHandle handle) {
    if (!handle || handle.slot >= slots_.size()) return nullptr;
    Slot& slot = slots_[handle.slot];
    return slot.inUse && slot.generation == handle.generation ? &slot : nullptr;
}

const Tweens::Slot* Tweens::find(TweenHandle handle) const { return const_cast<Tweens*>(this)->find(handle); }

bool Tweens::isRunning(TweenHandle handle) const { return find(handle) != nullptr; }

void Tweens::kill(TweenHandle handle, bool complete) {
    Slot* slot = find(handle);
    if (!slot) return;
    SceneObject* object = scene_.find(slot->target);
    // Jumps to the end value, which for a punch is the rest scale. Without `complete` the object
    // stays as the last step left it.
    if (complete && object) apply(*slot, *object, 1.0f);
    std::function<void()> completion = release(handle.slot);
    // Called last, from a local copy, since it may start animations or kill others. If the object
    // is gone it is not called, even when completion was asked for.
    if (complete && object && completion) completion();
}

void Tweens::killAll(const SceneObject& object, bool complete) {
    for (std::uint32_t index = 0; index < slots_.size(); ++index) {
        const Slot& slot = slots_[index];
        // Each kill may run a completion that changes the slots, so the slot is fetched anew on
        // each round and not touched after the kill.
        if (slot.inUse && slot.target == object.id()) kill(TweenHandle{index, slot.generation}, complete);
    }
}

void Tweens::setEase(TweenHandle handle, Ease ease) {
    // Applies from the next step on, with the elapsed time kept.
    if (Slot* slot = find(handle)) slot->ease = ease;
}

void Tweens::setCompletion(TweenHandle handle, std::function<void()> call) {
    if (Slot* slot = find(handle)) slot->completion = std::move(call);
}

}  // namespace engine
