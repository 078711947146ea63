#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "core/EventHandler.hpp"
#include "core/EventSignatureError.hpp"
#include "core/EventsType.hpp"

namespace game {

namespace detail {

// A handler with its parameter types erased. A broadcast casts `invoke` back to its real type
// only after checking the event's signature.
struct StoredHandler {
    void* receiver;
    const void* operation;
    void (*invoke)();

    bool operator==(const StoredHandler& other) const {
        return receiver == other.receiver && operation == other.operation;
    }
};

struct HandlerList;

}  // namespace detail

/// The game's publish/subscribe bus: one process-wide table from each event to its handlers.
/// Components add their handlers when enabled and remove them when disabled, so a disabled
/// component hears nothing from the next broadcast on. (A handler removed while a broadcast is
/// under way is still called by that broadcast: the walk follows the list as it began. So a
/// handler must not destroy another listener at once; `Scene::destroy`, which waits for the end
/// of the frame, is the safe way.) Handlers run synchronously inside the broadcast, in the order they
/// were added; everything runs on the main thread.
///
/// A handler may also listen to one sender only: the broadcasts whose single argument is that
/// object. A floor hears its own cop's shots and its own zombies' deaths this way, so a shot in
/// a building of a thousand floors calls one floor, not a thousand. Such a handler keeps its
/// place in the registration order among all the others of the event, and everyone else
/// (the game state paying for a kill) still hears every broadcast.
///
/// Every handler of one event takes the same parameter types. Adding or removing a handler of
/// other types, or broadcasting arguments of other types, throws EventSignatureError and
/// changes nothing.
///
///     void Lane::onEnable()  { EventsManager::AddListener(EventsType::ZombieDied, HandlerOf<&Lane::OnZombieDied>(this)); }
///     void Lane::onDisable() { EventsManager::RemoveListener(EventsType::ZombieDied, HandlerOf<&Lane::OnZombieDied>(this)); }
///     void Zombie::Die()     { EventsManager::Broadcast<IZombie*>(EventsType::ZombieDied, this); }
class EventsManager {
public:
    EventsManager() = delete;

    /// Appends `callback` to the handlers of `eventName` (the same handler may be added twice and
    /// is then called twice). Throws EventSignatureError if the event's handlers take other types.
    template <class... Args>
    static void AddListener(EventsType eventName, EventHandler<Args...> callback) {
        Add(eventName, typeid(void(Args...)), Stored(callback));
    }

    /// Removes the most recently added registration equal to `callback`, if there is one. An event
    /// with no handlers is left alone whatever the types; otherwise the types must match as in
    /// AddListener.
    template <class... Args>
    static void RemoveListener(EventsType eventName, EventHandler<Args...> callback) {
        Remove(eventName, typeid(void(Args...)), Stored(callback));
    }

    /// Appends `callback` as a handler of the broadcasts of `eventName` that carry `sender` (a
    /// broadcast of another object does not call it). The same rules as AddListener otherwise:
    /// one signature per event, and a handler added twice is called twice. A null `sender` is no
    /// sender: the handler hears every broadcast.
    ///
    ///     EventsManager::AddListener(EventsType::CopShot, HandlerOf<&Lane::OnCopShot>(this), _cop);
    template <class T>
    static void AddListener(EventsType eventName, EventHandler<T*> callback, const std::type_identity_t<T>* sender) {
        Add(eventName, typeid(void(T*)), Stored(callback), sender);
    }

    /// Removes the most recently added registration of `callback` for `sender`, if there is one.
    template <class T>
    static void RemoveListener(EventsType eventName, EventHandler<T*> callback, const std::type_identity_t<T>* sender) {
        Remove(eventName, typeid(void(T*)), Stored(callback), sender);
    }

    /// Calls every handler of `eventName` with the arguments, in the order they were added.
    ///
    /// The parameter types are named by the broadcaster and must be exactly the handlers' types:
    /// a zombie announces itself as `Broadcast<IZombie*>(EventsType::ZombieDied, this)`, which
    /// converts the concrete zombie to the interface right here at the call site (the bus
    /// cannot tell at run time that a Zombie* would do for an IZombie*).
    ///
    /// The broadcast walks the handlers as they were when it began: handlers added or removed
    /// meanwhile (a handler that disables another component, a nested broadcast) count from
    /// the next broadcast on. A handler that throws ends the broadcast and the exception reaches
    /// the caller. Without handlers nothing happens; with handlers of other types,
    /// EventSignatureError is thrown and no handler runs.
    ///
    /// A broadcast whose only argument is a pointer also calls the handlers added for that
    /// sender, each in its place in the registration order.
    template <class... Args>
    static void Broadcast(EventsType eventName, std::type_identity_t<Args>... params) {
        Snapshot snapshot(eventName, typeid(void(Args...)), SenderOf(params...));
        for (StoredHandler handler; snapshot.next(handler);) {
            reinterpret_cast<typename EventHandler<Args...>::Invoke>(handler.invoke)(handler.receiver, params...);
        }
    }

    /// The array form: handlers that take any number of loosely typed values.
    static void AddListenerWithParams(EventsType eventName, EventHandler<EventParams> callback);
    static void RemoveListenerWithParams(EventsType eventName, EventHandler<EventParams> callback);
    static void BroadcastWithParams(EventsType eventName, EventParams params);

    /// True while `eventName` has at least one handler.
    static bool HasEntry(EventsType eventName);
    /// Number of registrations of `eventName` (a handler added twice counts twice).
    static std::size_t HandlerCount(EventsType eventName);
    /// Removes every handler of every event, so that tests do not hear each other's handlers.
    static void ResetForTests();

private:
    using StoredHandler = detail::StoredHandler;

    // The handlers of one event as a broadcast found them: those for everyone and those for its
    // sender. The broadcast pins both lists; handlers removed meanwhile are only marked, and
    // handlers added meanwhile come after the broadcast's moment, so the walk sees neither
    // change and nothing is copied or allocated.
    class Snapshot {
    public:
        Snapshot(EventsType eventName, const std::type_info& signature, const void* sender);
        ~Snapshot();
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;

        /// The next handler to call, in registration order; false once all have been called.
        bool next(StoredHandler& handler);

    private:
        EventsType event_;
        detail::HandlerList* everyone_ = nullptr;  // owned by the bus, pinned while walked
        detail::HandlerList* sender_ = nullptr;
        const void* senderKey_ = nullptr;
        std::size_t nextOfEveryone_ = 0;
        std::size_t nextOfSender_ = 0;
        std::uint64_t moment_ = 0;  // the bus's clock when the broadcast began
    };

    // The sender of a broadcast with a single pointer argument, whose own handlers hear it too.
    template <class T>
        requires std::is_object_v<T>
    static const void* SenderOf(T* sender) {
        return sender;
    }
    template <class... Args>
    static const void* SenderOf(const Args&...) {
        return nullptr;
    }

    template <class... Args>
    static StoredHandler Stored(const EventHandler<Args...>& handler) {
        return {handler.receiver_, handler.operation_, reinterpret_cast<void (*)()>(handler.invoke_)};
    }

    static void Add(EventsType eventName, const std::type_info& signature, const StoredHandler& handler,
                    const void* sender = nullptr);
    static void Remove(EventsType eventName, const std::type_info& signature, const StoredHandler& handler,
                       const void* sender = nullptr);
};

}  // namespace game
