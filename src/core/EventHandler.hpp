#pragma once
#include <any>
#include <span>
#include <type_traits>

namespace game {

class EventsManager;

/// Parameter of the bus's array form: loosely typed values, valid only during the call.
using EventParams = std::span<const std::any>;

template <class... Args>
class EventHandler;

namespace detail {

// What a pointer to a member function tells about its class and parameters.
template <class Operation>
struct OperationTraits;

template <class Class, class Result, class... Params>
struct OperationTraits<Result (Class::*)(Params...)> {
    using Receiver = Class;
    using Handler = EventHandler<Params...>;
};
template <class Class, class Result, class... Params>
struct OperationTraits<Result (Class::*)(Params...) const> {
    using Receiver = const Class;
    using Handler = EventHandler<Params...>;
};
template <class Class, class Result, class... Params>
struct OperationTraits<Result (Class::*)(Params...) noexcept> {
    using Receiver = Class;
    using Handler = EventHandler<Params...>;
};
template <class Class, class Result, class... Params>
struct OperationTraits<Result (Class::*)(Params...) const noexcept> {
    using Receiver = const Class;
    using Handler = EventHandler<Params...>;
};

// One distinct address per member function, the identity of the operation a handler names.
// The tag is writable so that no linker folds two of them into one.
template <auto Operation>
struct OperationTag {
    static inline char id = 0;
};

}  // namespace detail

/// A bus handler: one operation (member function) of one receiver, taking `Args`.
/// Handlers are cheap values made fresh for each registration; two are equal when they name the
/// same operation of the same receiver, which is how RemoveListener finds a registration (a
/// listener's own connection needs no such search).
///
///     _listening.push_back(bus.AddListener(EventsType::ZombieDied, HandlerOf<&GameManager::OnZombieDied>(this)));
///
/// Calling one costs an indirect call: no std::function, no allocation.
template <class... Args>
class EventHandler {
    static_assert(sizeof...(Args) <= 3, "bus handlers take at most three parameters; use EventParams for more");
    static_assert(!(std::is_rvalue_reference_v<Args> || ...),
                  "every handler of a broadcast gets the same arguments, so none may take them by rvalue reference");

public:
    using Invoke = void (*)(void* receiver, Args... args);

    /// The handler that calls `Operation` on `receiver`. The receiver may be of a class derived
    /// from the one that declares `Operation`; it must outlive its registrations.
    template <auto Operation, class Receiver>
    static EventHandler Of(Receiver* receiver) {
        using Target = typename detail::OperationTraits<decltype(Operation)>::Receiver;
        static_assert(std::is_invocable_v<decltype(Operation), Target*, Args...>,
                      "the operation cannot be called with the handler's parameter types");
        Target* target = receiver;
        return EventHandler(const_cast<void*>(static_cast<const void*>(target)), &detail::OperationTag<Operation>::id,
                            &Call<Operation>);
    }

    /// Runs the operation on the receiver.
    void operator()(Args... args) const { invoke_(receiver_, args...); }

    bool operator==(const EventHandler& other) const {
        return receiver_ == other.receiver_ && operation_ == other.operation_;
    }

private:
    friend class EventsManager;

    EventHandler(void* receiver, const void* operation, Invoke invoke)
        : receiver_(receiver), operation_(operation), invoke_(invoke) {}

    template <auto Operation>
    static void Call(void* receiver, Args... args) {
        using Target = typename detail::OperationTraits<decltype(Operation)>::Receiver;
        (static_cast<Target*>(receiver)->*Operation)(args...);
    }

    void* receiver_;
    const void* operation_;
    Invoke invoke_;
};

/// The handler for `Operation` on `receiver`, its parameter types taken from the operation:
/// `HandlerOf<&Lane::OnZombieDied>(this)` is an EventHandler<IZombie*>.
template <auto Operation, class Receiver>
auto HandlerOf(Receiver* receiver) {
    using Handler = typename detail::OperationTraits<decltype(Operation)>::Handler;
    return Handler::template Of<Operation>(receiver);
}

}  // namespace game
