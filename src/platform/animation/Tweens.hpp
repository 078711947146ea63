#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/animation/Easing.hpp"
#include "platform/animation/Tween.hpp"
#include "platform/scene/ObjectId.hpp"

namespace engine {

class Scene;
class SceneObject;

/// Value animations of a scene: each changes one thing of one object (its position, its local
/// height, its facing or its scale) from its value at the start to a goal over a duration in
/// game seconds, eased, and then calls its completion once.
///
/// Animations advance in frame step 5 with the scaled frame time, so a paused game stops them.
/// One that was started with a duration of 0 or less reaches its end at the next advance.
/// An animation whose object is destroyed ends silently: no completion call. Animations of
/// inactive objects go on. Starting one takes a free slot (the slot list grows only when all
/// are in use); advancing allocates nothing.
class Tweens {
public:
    /// The easing of every animation that does not choose another.
    static constexpr Ease defaultEase = Ease::OutQuad;

    explicit Tweens(Scene& scene);
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    /// Advances every running animation by `deltaTime` seconds and makes the completion calls
    /// of those that reach their end (frame step 5). Animations started by those calls first
    /// advance in the next frame.
    void advance(float deltaTime);

    /// Moves the object's world position to `worldTarget` over `duration` seconds.
    Tween move(SceneObject& object, const glm::vec3& worldTarget, float duration);
    /// Moves the object's local position (relative to its parent) to `localTarget`.
    Tween moveLocal(SceneObject& object, const glm::vec3& localTarget, float duration);
    /// Moves the object along its parent's vertical axis until its local y is `localY`; x and z
    /// stay free for others to change meanwhile.
    Tween moveLocalY(SceneObject& object, float localY, float duration);
    /// Turns the object until its forward axis points at `worldPoint` (as seen from where the
    /// object is at the start), keeping `up` as near as possible.
    Tween lookAt(SceneObject& object, const glm::vec3& worldPoint, float duration,
                 const glm::vec3& up = {0.0f, 1.0f, 0.0f});
    /// Punches the object's local scale by `punch` and lets it spring back to the scale it had
    /// at the start: `vibrations` swings (at least 1) that die away over `duration`; each swing
    /// back overshoots the rest scale by `elasticity` (0 to 1) times the swing out. The
    /// easing does not apply; the scale is exactly the rest scale at the end.
    Tween punchScale(SceneObject& object, const glm::vec3& punch, float duration, int vibrations = 10,
                     float elasticity = 1.0f);

    /// Stops the animation. With `complete` it first jumps to its end and makes its completion
    /// call (unless its object has been destroyed). Does nothing if it has already ended.
    void kill(TweenHandle handle, bool complete = false);
    /// Stops every animation of `object` (an object going back to its pool, so that an old
    /// animation does not move it, or call back, in its next use).
    void killAll(const SceneObject& object, bool complete = false);
    bool isRunning(TweenHandle handle) const;
    /// Number of running animations.
    std::size_t count() const { return running_; }

    void setEase(TweenHandle handle, Ease ease);
    void setCompletion(TweenHandle handle, std::function<void()> call);

private:
    enum class Kind : std::uint8_t { Move, MoveLocal, MoveLocalY, LookAt, PunchScale };

    struct Slot {
        Kind kind = Kind::Move;
        Ease ease = defaultEase;
        bool inUse = false;
        std::uint32_t generation = 1;
        ObjectId target{};
        float duration = 0.0f;
        float elapsed = 0.0f;
        glm::vec3 from{0.0f};  // start value (a punch: the rest scale)
        glm::vec3 to{0.0f};    // goal (a punch: the punch)
        glm::quat fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::quat toRotation{1.0f, 0.0f, 0.0f, 0.0f};
        int vibrations = 1;
        float elasticity = 1.0f;
        std::function<void()> completion;
    };
    struct Running {
        std::uint32_t slot;
        std::uint32_t generation;
    };

    Tween start(Kind kind, SceneObject& object, float duration);
    Slot* find(TweenHandle handle);
    const Slot* find(TweenHandle handle) const;
    /// Ends the animation in `slot` and returns its completion call (empty if it had none).
    std::function<void()> release(std::uint32_t slot);
    void apply(Slot& slot, SceneObject& object, float t) const;

    Scene& scene_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Running> order_;  // in start order; ended entries are swept after each advance
    std::size_t running_ = 0;
};

}  // namespace engine
