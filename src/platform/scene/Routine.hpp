#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/scene/ObjectArena.hpp"

namespace engine {

/// A resumable routine: a C++20 coroutine that a component starts and the scene resumes
/// between frames. Inside, `co_await WaitSeconds{s}` waits game seconds and
/// `co_await NextFrame{}` waits for the next frame.
///
///     engine::Routine Lane::spawnZombies(int amount) {
///         for (int i = 0; i < amount; ++i) { spawnOne(); co_await _spawnWait; }
///     }
class Routine {
public:
    struct promise_type {
        /// Seconds of game time the routine waits from its latest suspension (0: the next frame).
        /// The awaitables only write this; the scheduler turns it into a wake-up after the resume.
        float waitSeconds = 0.0f;

        // Frames are recycled, so starting a routine in the middle of play allocates nothing.
        static void* operator new(std::size_t size) { return ObjectArena::allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { ObjectArena::release(frame, size); }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Hands the coroutine over to the scheduler, which destroys it when it ends or is stopped.
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

/// Identifies one started routine; reads as stopped once it has ended.
struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 never names a routine

    explicit operator bool() const { return generation != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

/// Waits a number of seconds of game time. A wait of 0 resumes at the next frame.
/// The same object may be awaited any number of times, so a routine that waits the same
/// period again and again keeps one and allocates nothing per wait.
struct WaitSeconds {
    float seconds = 0.0f;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept { handle.promise().waitSeconds = seconds; }
    void await_resume() const noexcept {}
};

/// Waits until the next frame's routine step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept { handle.promise().waitSeconds = 0.0f; }
    void await_resume() const noexcept {}
};

}  // namespace engine
