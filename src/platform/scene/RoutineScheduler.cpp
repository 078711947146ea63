#include "platform/scene/RoutineScheduler.hpp"

#include <algorithm>

#include "platform/base/Log.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/SlotAllocation.hpp"
#include "platform/scene/Time.hpp"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (Slot& slot : slots_)
        if (slot.inUse && slot.coroutine) slot.coroutine.destroy();
}

RoutineHandle RoutineScheduler::start(Routine routine, Component& owner) {
    // A routine belongs to a live component: one started on a pooled or disabled object
    // would run in the pool, and nothing would ever stop it.
    if (!owner.isLive()) {
        Log::warning("A routine was not started: '{}' is not active", owner.object().name());
        return {};
    }
    Routine::Handle coroutine = routine.release();
    if (!coroutine) return {};
    const std::uint32_t index = allocateSlot(owner);
    slots_[index].coroutine = coroutine;
    const RoutineHandle handle{index, slots_[index].generation};
    order_.push_back(index);
    runSlot(index, time_.frameCount(), time_.time());
    return handle;
}

std::uint32_t RoutineScheduler::allocateSlot(Component& owner) {
    const std::uint32_t index = takeSlot(slots_, freeSlots_);
    Slot& slot = slots_[index];
    slot.inUse = true;
    slot.owner = &owner;
    slot.running = false;
    slot.stopRequested = false;
    slot.wakeTime = 0.0;
    slot.readyFrame = 0;
    // Link at the head of the owner's list.
    slot.previousOfOwner = none;
    slot.nextOfOwner = owner.firstRoutine_;
    if (owner.firstRoutine_ != none) slots_[owner.firstRoutine_].previousOfOwner = index;
    owner.firstRoutine_ = index;
    return index;
}

[[gnu::always_inline]] inline void RoutineScheduler::runSlot(std::uint32_t index, std::uint64_t frame, double now) {
    const Routine::Handle coroutine = slots_[index].coroutine;
    slots_[index].running = true;
    coroutine.resume();
    // The vector may have grown while the routine ran: look the slot up again.
    Slot& slot = slots_[index];
    slot.running = false;
    if (coroutine.done() || slot.stopRequested) {
        release(index);
        return;
    }
    // Every wait lasts at least until the next frame, so a wait of 0 lands next frame.
    slot.readyFrame = frame + 1;
    slot.wakeTime = now + static_cast<double>(coroutine.promise().waitSeconds);
}

void RoutineScheduler::release(std::uint32_t index) {
    if (!slots_[index].inUse) return;
    unlinkFromOwner(index);
    Slot& slot = slots_[index];
    const Routine::Handle coroutine = slot.coroutine;
    slot.inUse = false;
    slot.coroutine = {};
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    retired_.push_back(index);
    orderHasHoles_ = true;
    // Destroying the frame runs the routine's destructors, which may start or stop routines.
    if (coroutine) coroutine.destroy();
}

void RoutineScheduler::unlinkFromOwner(std::uint32_t index) {
    Slot& slot = slots_[index];
    if (!slot.owner) return;
    if (slot.previousOfOwner != none)
        slots_[slot.previousOfOwner].nextOfOwner = slot.nextOfOwner;
    else
        slot.owner->firstRoutine_ = slot.nextOfOwner;
    if (slot.nextOfOwner != none) slots_[slot.nextOfOwner].previousOfOwner = slot.previousOfOwner;
    slot.owner = nullptr;
    slot.previousOfOwner = slot.nextOfOwner = none;
}

void RoutineScheduler::stop(RoutineHandle handle) {
    if (!isRunning(handle)) return;
    Slot& slot = slots_[handle.slot];
    if (slot.running) {
        // It is on the stack right now: it ends at its next wait. Its owner may be gone by then.
        slot.stopRequested = true;
        unlinkFromOwner(handle.slot);
    } else {
        release(handle.slot);
    }
}

void RoutineScheduler::stopAll(Component& owner) {
    std::uint32_t index = owner.firstRoutine_;
    while (index != none) {
        const std::uint32_t next = slots_[index].nextOfOwner;
        stop(RoutineHandle{index, slots_[index].generation});
        index = next;
    }
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    return handle && handle.slot < slots_.size() && slots_[handle.slot].inUse &&
           slots_[handle.slot].generation == handle.generation && !slots_[handle.slot].stopRequested;
}

void RoutineScheduler::resumeReady() {
    const std::uint64_t frame = time_.frameCount();
    const double now = time_.time();
    // Routines started while resuming are appended and visited too, but they are not ready.
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const std::uint32_t index = order_[i];
        const Slot& slot = slots_[index];
        if (!slot.inUse || slot.running || frame < slot.readyFrame || now + kTimeTolerance < slot.wakeTime) continue;
        runSlot(index, frame, now);
    }
    if (orderHasHoles_) compactOrder();
}

void RoutineScheduler::compactOrder() {
    std::size_t kept = 0;
    for (const std::uint32_t index : order_)
        if (slots_[index].inUse) order_[kept++] = index;
    order_.resize(kept);
    // Only now that no stale entry names them may the retired slots be reused.
    freeSlots_.insert(freeSlots_.end(), retired_.begin(), retired_.end());
    retired_.clear();
    orderHasHoles_ = false;
}

}  // namespace engine
