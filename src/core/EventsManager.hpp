#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "core/EventConnection.hpp"
#include "core/EventHandler.hpp"
#include "core/EventSignatureError.hpp"
#include "core/EventsType.hpp"

namespace engine {
class Scene;
}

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
struct Entry;
struct Table;

}  // namespace detail

/// The game's publish/subscribe bus. Each scene has its own (`EventsManager::Of(scene)`, kept in
/// the scene's context), so two scenes alive at once never hear each other. Components add their
/// handlers when enabled and hold the connections that AddListener returns; letting them go when
/// disabled (and their destruction in any case) removes the handlers, so a disabled component
/// hears nothing from the next broadcast on. (A handler removed while a broadcast is under way is
/// still called by that broadcast: the walk follows the list as it began. So a handler must not
/// destroy another listener at once; `Scene::destroy`, which waits for the end of the frame, is
/// the safe way.) Handlers run synchronously inside the broadcast, in the order they were added;
/// everything runs on the scene's thread.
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
///     void Lane::onEnable()  { _listening.push_back(EventsManager::Of(scene()).AddListener(
///                                  EventsType::DoubleDamage, HandlerOf<&Lane::OnDoubleDamage>(this))); }
///     void Lane::onDisable() { _listening.clear(); }
///     void Zombie::Die()     { EventsManager::Of(scene()).Broadcast<IZombie*>(EventsType::ZombieDied, this); }
class EventsManager {
public:
    EventsManager();
    /// Empties the connections still held, which then remove nothing.
    ~EventsManager();
    EventsManager(const EventsManager&) = delete;
    EventsManager& operator=(const EventsManager&) = delete;

    /// The bus of `scene`'s run.
    static EventsManager& Of(engine::Scene& scene);

    /// Appends `callback` to the handlers of `eventName` (the same handler may be added twice and
    /// is then called twice) for as long as the returned connection is held. Throws
    /// EventSignatureError if the event's handlers take other types.
    template <class... Args>
    [[nodiscard("the handler is removed as soon as its connection goes")]] EventConnection AddListener(
        EventsType eventName, EventHandler<Args...> callback) {
        return Add(eventName, typeid(void(Args...)), Stored(callback));
    }

    /// Removes the most recently added registration equal to `callback`, if there is one (its
    /// connection then has nothing left to remove). An event with no handlers is left alone
    /// whatever the types; otherwise the types must match as in AddListener.
    template <class... Args>
    void RemoveListener(EventsType eventName, EventHandler<Args...> callback) {
        Remove(eventName, typeid(void(Args...)), Stored(callback));
    }

    /// Appends `callback` as a handler of the broadcasts of `eventName` that carry `sender` (a
    /// broadcast of another object does not call it). The same rules as AddListener otherwise:
    /// one signature per event, and a handler added twice is called twice. A null `sender` is no
    /// sender: the handler hears every broadcast.
    ///
    ///     bus.AddListener(EventsType::CopShot, HandlerOf<&Lane::OnCopShot>(this), _cop);
    template <class T>
    [[nodiscard("the handler is removed as soon as its connection goes")]] EventConnection AddListener(
        EventsType eventName, EventHandler<T*> callback, const std::type_identity_t<T>* sender) {
        return Add(eventName, typeid(void(T*)), Stored(callback), sender);
    }

    /// Removes the most recently added registration of `callback` for `sender`, if there is one.
    template <class T>
    void RemoveListener(EventsType eventName, EventHandler<T*> callback, const std::type_identity_t<T>* sender) {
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
    void Broadcast(EventsType eventName, std::type_identity_t<Args>... params) {
        Snapshot snapshot(*this, eventName, typeid(void(Args...)), SenderOf(params...));
        for (StoredHandler handler; snapshot.next(handler);) {
            reinterpret_cast<typename EventHandler<Args...>::Invoke>(handler.invoke)(handler.receiver, params...);
        }
    }

    /// The array form: handlers that take any number of loosely typed values.
    [[nodiscard("the handler is removed as soon as its connection goes")]] EventConnection AddListenerWithParams(
        EventsType eventName, EventHandler<EventParams> callback);
    void RemoveListenerWithParams(EventsType eventName, EventHandler<EventParams> callback);
    void BroadcastWithParams(EventsType eventName, EventParams params);

    /// True while `eventName` has at least one handler.
    bool HasEntry(EventsType eventName) const;
    /// Number of registrations of `eventName` (a handler added twice counts twice).
    std::size_t HandlerCount(EventsType eventName) const;

private:
    using StoredHandler = detail::StoredHandler;
    friend class EventConnection;

    // The handlers of one event as a broadcast found them: those for everyone and those for its
    // sender. The broadcast pins both lists; handlers removed meanwhile are only marked, and
    // handlers added meanwhile come after the broadcast's moment, so the walk sees neither
    // change and nothing is copied or allocated.
    class Snapshot {
    public:
        Snapshot(EventsManager& bus, EventsType eventName, const std::type_info& signature, const void* sender);
        ~Snapshot();
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;

        /// The next handler to call, in registration order; false once all have been called.
        bool next(StoredHandler& handler);

    private:
        detail::Entry* entry_ = nullptr;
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
    static const void* SenderOf(T* sender) { return sender; }
    template <class... Args>
    static const void* SenderOf(const Args&...) {
        return nullptr;
    }

    template <class... Args>
    static StoredHandler Stored(const EventHandler<Args...>& handler) {
        return {handler.receiver_, handler.operation_, reinterpret_cast<void (*)()>(handler.invoke_)};
    }

    EventConnection Add(EventsType eventName, const std::type_info& signature, const StoredHandler& handler,
                        const void* sender = nullptr);
    void Remove(EventsType eventName, const std::type_info& signature, const StoredHandler& handler,
                const void* sender = nullptr);
    // Removes the registration added at `moment`, if it is still there (the connection's way).
    void Disconnect(EventsType eventName, const void* sender, std::uint64_t moment);

    std::unique_ptr<detail::Table> table_;
    EventConnection* connections_ = nullptr;  // the connections held, threaded through them
};

}  // namespace game
