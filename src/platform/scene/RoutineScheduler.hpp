#pragma once
#include <coroutine>
#include <cstdint>
#include <vector>

#include "platform/scene/Routine.hpp"
#include "platform/scene/Time.hpp"

namespace engine {

class Component;

/// Runs every routine of a scene. A routine belongs to one component; stopping the component's
/// routines (or deactivating its object) ends them. Resuming allocates nothing: slots are reused
/// and each routine's wait lives in its slot.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Starts `routine` for `owner` and runs it at once up to its first wait.
    /// The handle reads as stopped if the routine ended without waiting.
    RoutineHandle start(Routine routine, Component& owner);
    /// Ends one routine. A routine that stops itself ends at its next wait.
    void stop(RoutineHandle handle);
    /// Ends every routine of `owner`.
    void stopAll(Component& owner);
    bool isRunning(RoutineHandle handle) const;
    /// Number of routines that have started and not ended.
    std::size_t count() const { return slots_.size() - freeSlots_.size() - retired_.size(); }

    /// Resumes every routine whose wait is over (the frame's routine step).
    void resumeReady();

private:
    static constexpr std::uint32_t none = 0xffffffffu;

    struct Slot {
        Routine::Handle coroutine;
        Component* owner = nullptr;
        std::uint32_t generation = 1;
        std::uint32_t previousOfOwner = none;
        std::uint32_t nextOfOwner = none;
        double wakeTime = 0.0;
        std::uint64_t readyFrame = 0;
        bool inUse = false;
        bool running = false;
        bool stopRequested = false;
    };

    std::uint32_t allocateSlot(Component& owner);
    void runSlot(std::uint32_t slot, std::uint64_t frame, double now);
    void release(std::uint32_t slot);
    void unlinkFromOwner(std::uint32_t slot);
    void compactOrder();

    const Time& time_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> order_;    // slots in start order; ended ones are swept after resuming
    std::vector<std::uint32_t> retired_;  // ended slots still named in order_
    bool orderHasHoles_ = false;
};

}  // namespace engine
