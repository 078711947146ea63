#pragma once
#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/base/Random.hpp"
#include "platform/scene/ObjectArena.hpp"
#include "platform/scene/ObjectId.hpp"
#include "platform/scene/RoutineScheduler.hpp"
#include "platform/scene/Time.hpp"
#include "platform/scene/Transform.hpp"

namespace engine {

class Component;
class SceneObject;

/// Something a scene keeps one of for its whole life (a draw list, the overlay, the audio mixer).
/// Made on first use through `Scene::system<T>()`. Deriving from it is a choice, not a need:
/// any class made from a `Scene&` can be a scene's system.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
};

/// The places in the frame where the scene's systems run, in frame order (see `Scene`).
enum class FrameStage { Input, Contacts, Animations };

/// Owns every scene object and runs the frame. The frame order is fixed and lives in `step`:
///   1. input          the touches, pointer and keys of this frame are made current, and the
///                     overlay takes the presses that land on its widgets
///   2. contacts       trigger volumes report enter, stay and leave
///   3. updates        start (first time) and update of every live component, in creation order
///   4. routines       every routine whose wait is over resumes
///   5. animations     value animations (tweens) advance and call their completions
///   6. delayed calls  calls and destroys whose delay has run out, then every requested destroy
/// Drawing follows, outside the scene (the renderer reads it after `step`).
/// The scene knows only its own steps: input, contacts and animations are systems of their own
/// (`Input`, `EventSystem`, `Physics`, `Tweens`) that take their places when they are made
/// (`runEachFrame`), so a scene without colliders runs no contact step at all.
class Scene {
public:
    /// A scene with a generator of its own, seeded unpredictably until the game seeds it.
    Scene();
    /// A scene that draws from `random`, which its owner keeps beyond the scene: the scenes one
    /// after the other of one run (a restored backup, the simulator's sessions) go on drawing
    /// where the last one stopped.
    explicit Scene(Random& random);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// Runs one frame that took `realSeconds` (clamped, then scaled by the time scale).
    void step(float realSeconds);

    // --- objects ----------------------------------------------------------------------------
    /// Makes an empty active object under `parent` (nullptr: the root), at its parent's origin.
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    /// Destroys the object and everything below it at the end of the frame.
    void destroy(SceneObject& object);
    /// Destroys the object once `delaySeconds` of game time have passed.
    void destroy(SceneObject& object, float delaySeconds);
    /// Destroys at once: onDisable and onDestroy run before this returns. Use with care
    /// from inside a component's hooks (the object must not be the one being iterated).
    void destroyImmediate(SceneObject& object);
    /// True while the object with this id exists.
    bool isAlive(ObjectId id) const;
    SceneObject* find(ObjectId id) const;
    /// The first root-level object of that name, or nullptr.
    SceneObject* findRoot(const std::string& name) const;
    /// The first object of that name anywhere (roots first, then depth first), or nullptr.
    SceneObject* findAnywhere(const std::string& name) const;
    const std::vector<SceneObject*, ArenaAllocator<SceneObject*>>& roots() const { return roots_; }
    std::size_t objectCount() const { return liveObjects_; }

    /// Calls `call` once `delaySeconds` of game time have passed, in the delayed-call step.
    /// Not tied to any object: a component's own delayed calls go through `Component::invoke`.
    void invoke(float delaySeconds, std::function<void()> call);

    // --- the application's notices ---------------------------------------------------------
    void notifyApplicationPause(bool paused);
    void notifyApplicationFocus(bool focused);
    void notifyApplicationQuit();

    // --- the scene's services --------------------------------------------------------------
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    RoutineScheduler& routines() { return routines_; }
    /// The generator every component of the scene draws from: a seed reproduces the same game.
    Random& random() { return *random_; }

    /// Runs `frameStep` in every frame at `stage`, after the steps that took that stage before it.
    /// A step added while its stage runs also runs in that frame.
    void runEachFrame(FrameStage stage, std::function<void(float deltaTime)> frameStep);

    /// Whether anybody draws the frames to come (true until told otherwise). A headless run that
    /// shows nothing sets false: the update step then skips the looks (`Component::markAsLook`),
    /// and the game computes exactly what it would have. Drawing again, the looks catch up in
    /// their next update; those that remember earlier frames (trails, sprays) within a second.
    void setDrawn(bool drawn) { lookMask_ = drawn ? 0 : ~std::uint64_t{0}; }
    bool drawn() const { return lookMask_ == 0; }
    /// Runs the update of every live look once with no time passing, in update order: a frame
    /// about to be drawn after undrawn ones shows the poses of this moment.
    void updateLooks();

    /// How many component updates the last frame made (looks skipped in an undrawn frame not
    /// counted): what a frame touches, for benchmarks.
    std::size_t updatesLastFrame() const { return updatesLastFrame_; }

    /// True once this frame's update step has come past `component`'s place (or is over, or no
    /// frame is running): its update for the current frame has been made or will not be.
    bool updatePassed(const Component& component) const;

    /// The scene's single T, made on first use. Every shape that is switched on or off asks for
    /// the draw list, so this is a look-up by a number kept per type, not by hashing the type.
    template <class T>
    T& system() {
        const std::size_t index = systemIndex<T>();
        if (index >= systems_.size()) systems_.resize(index + 1);
        auto& slot = systems_[index];
        if (!slot) {
            // Made before it is put in its slot: a system that asks for others as it is made
            // (the overlay asks for the input) may grow the list under it.
            auto made = std::make_unique<SystemSlot<T>>(*this);
            systems_[index] = std::move(made);
            return static_cast<SystemSlot<T>&>(*systems_[index]).system;
        }
        return static_cast<SystemSlot<T>&>(*slot).system;
    }
    template <class T>
    T* findSystem() const {
        const std::size_t index = systemIndex<T>();
        if (index >= systems_.size() || !systems_[index]) return nullptr;
        return &static_cast<SystemSlot<T>&>(*systems_[index]).system;
    }

    /// The values of one run that would otherwise be process-wide (the game's single instances
    /// and flags): made on first use, dropped with the scene, so a new scene starts clean. A
    /// scene has one context, of one type; it is reached on hot paths, so it is a single slot
    /// rather than a lookup.
    template <class T>
    T& context() {
        if (!context_) {
            context_ = std::make_unique<T>(*this);
            contextType_ = &typeid(T);
        }
        assert(*contextType_ == typeid(T) && "a scene has one context type");
        return static_cast<T&>(*context_);
    }

private:
    friend class SceneObject;
    friend class Component;

    struct Slot {
        std::unique_ptr<SceneObject> object;
        std::uint32_t generation = 1;
    };
    struct DelayedCall {
        double dueTime;
        std::function<void()> call;
    };
    template <class T>
    struct SystemSlot final : SceneSystem {
        explicit SystemSlot(Scene& scene) : system(scene) {}
        T system;
    };
    void runStage(FrameStage stage);

    void registerComponent(Component& component);
    void updateComponents(float deltaTime);
    void updateOne(Component& component, float deltaTime);
    /// The first entry of the update order from `from` on whose component is live, or `count`.
    /// Inline: it runs once per live component every frame.
    std::size_t nextLive(std::size_t from, std::size_t count) const;
    void dropFromUpdates(Component& component);
    void setUpdateLive(Component& component, bool live);
    void setUpdateLook(Component& component);
    void markLive(std::size_t entry, bool live);
    void markLook(std::size_t entry, bool look);
    void compactUpdateOrder();
    void runDelayedCalls();
    void destroyRequested();
    void destroyNow(SceneObject& object);
    void releaseTree(SceneObject& object);
    void addRoot(SceneObject& object);
    void removeRoot(SceneObject& object);
    template <class Notice>
    void notifyLive(Notice notice);

    Time time_;
    RoutineScheduler routines_{time_};
    Random ownRandom_{Random::unpredictableSeed()};
    Random* random_ = &ownRandom_;
    static constexpr std::size_t kFrameStages = 3;
    // A deque: a step that makes a system adds to its stage while it runs.
    std::array<std::deque<std::function<void(float)>>, kFrameStages> frameSteps_;
    // The number of each kind of system, the same in every scene of the process: handed out on
    // first use (thread-safe, so scenes on several threads agree).
    static std::size_t nextSystemIndex();
    template <class T>
    static std::size_t systemIndex() {
        static const std::size_t index = nextSystemIndex();
        return index;
    }
    std::vector<std::unique_ptr<SceneSystem>> systems_;  // by systemIndex
    std::unique_ptr<SceneSystem> context_;
    const std::type_info* contextType_ = nullptr;

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<SceneObject*, ArenaAllocator<SceneObject*>> roots_;  // the same kind of list as children
    std::size_t liveObjects_ = 0;

    std::vector<Component*> updateOrder_;  // creation order; destroyed entries become nullptr
    // Beside it, whether each entry is live, a bit each: the frame skips the many inactive
    // components (a cop's spare uniforms, pooled zombies) without touching their memory.
    std::vector<std::uint64_t> liveWords_;
    // And whether it is a look; while nothing is drawn the mask is all ones and looks are skipped
    // with the sleeping, at the cost of one more word read per 64 entries.
    std::vector<std::uint64_t> lookWords_;
    std::uint64_t lookMask_ = 0;
    std::size_t updatesLastFrame_ = 0;
    std::size_t updateOrderHoles_ = 0;
    // Entries of the update order before this one have had their update in this frame.
    static constexpr std::size_t kAllPassed = static_cast<std::size_t>(-1);
    std::size_t updateCursor_ = kAllPassed;
    std::vector<ObjectId> destroyQueue_;
    std::vector<ObjectId> destroying_;
    std::vector<DelayedCall> delayedCalls_;
    std::vector<DelayedCall> dueCalls_;
    double nextDueTime_ = std::numeric_limits<double>::infinity();
};

inline std::size_t Scene::nextLive(std::size_t from, std::size_t count) const {
    // Most entries of a tall building are asleep (the looks of floors out of view, pooled
    // zombies, a cop's spare uniforms), in long runs: skip them 64 at a time.
    if (from >= count) return count;
    std::size_t word = from / 64;
    std::uint64_t bits = liveWords_[word] & ~(lookWords_[word] & lookMask_) & (~std::uint64_t{0} << (from % 64));
    while (bits == 0) {
        if (++word * 64 >= count) return count;
        bits = liveWords_[word] & ~(lookWords_[word] & lookMask_);
    }
    return std::min(count, word * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
}

}  // namespace engine
