#include "core/EventsManager.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <memory_resource>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

namespace {

constexpr std::uint64_t kStillThere = std::numeric_limits<std::uint64_t>::max();

// One registration, with the moments of the bus's clock at which it was added and removed. A
// broadcast that began at moment m calls exactly the registrations with added < m < removed.
struct Registration {
    detail::StoredHandler handler;
    std::uint64_t added = 0;
    std::uint64_t removed = kStillThere;

    bool there() const { return removed == kStillThere; }
    bool seenAt(std::uint64_t moment) const { return added < moment && moment < removed; }
};

// The lists of single senders come and go with the zombies, several every frame in a tall
// building: their memory is recycled through a pool so that the game allocates nothing once
// warm.
std::pmr::memory_resource& senderListMemory() {
    static std::pmr::unsynchronized_pool_resource pool;
    return pool;
}

}  // namespace

namespace detail {

// Registrations in the order they were added (so by their moment of adding). While broadcasts
// walk the list (`pins` > 0) a removed registration stays in place, marked with its moment of
// removal; the last broadcast to leave sweeps them out.
struct HandlerList {
    using allocator_type = std::pmr::polymorphic_allocator<>;
    explicit HandlerList(const allocator_type& allocator) : registrations(allocator) {}

    std::pmr::vector<Registration> registrations;
    std::uint32_t pins = 0;
    bool marked = false;  // holds removed registrations waiting to be swept
};

}  // namespace detail

namespace {

using detail::HandlerList;
using detail::StoredHandler;

// An event "has an entry" exactly while it has a registration, for everyone or for a sender; the
// signature is meaningful only then, so the first handler added after that may bring other types.
struct Entry {
    const std::type_info* signature = nullptr;
    std::size_t registered = 0;
    HandlerList everyone{&senderListMemory()};
    std::pmr::unordered_map<const void*, HandlerList> bySender{&senderListMemory()};

    bool empty() const { return registered == 0; }
};

struct Bus {
    std::array<Entry, EventsTypeCount> events;
    std::uint64_t clock = 0;  // moves on at every change and every broadcast
};

Bus& bus() {
    static Bus instance;
    return instance;
}

[[noreturn, gnu::cold]] void throwNoSuchEvent(EventsType eventName) {
    throw std::out_of_range("no such event: EventsType(" + std::to_string(static_cast<int>(eventName)) + ")");
}

Entry& entryOf(EventsType eventName) {
    const auto index = static_cast<std::uint32_t>(eventName);
    if (index >= EventsTypeCount) throwNoSuchEvent(eventName);
    return bus().events[index];
}

void checkSignature(const Entry& entry, EventsType eventName, const std::type_info& signature,
                    EventSignatureError::Attempt attempt) {
    if (*entry.signature != signature) throw EventSignatureError(eventName, *entry.signature, signature, attempt);
}

// The list a registration for `sender` (nullptr: everyone) belongs in, or nullptr if there is none.
HandlerList* listFor(Entry& entry, const void* sender) {
    if (!sender) return &entry.everyone;
    if (entry.bySender.empty()) return nullptr;
    const auto found = entry.bySender.find(sender);
    return found == entry.bySender.end() ? nullptr : &found->second;
}

// Sweeps out the removed registrations of a list no broadcast walks any more, and forgets a
// sender that has no handler left.
void tidy(Entry& entry, HandlerList& list, const void* sender) {
    if (list.pins > 0) return;
    if (list.marked) {
        std::erase_if(list.registrations, [](const Registration& r) { return !r.there(); });
        list.marked = false;
    }
    if (sender && list.registrations.empty()) entry.bySender.erase(sender);
}

}  // namespace

void EventsManager::Add(EventsType eventName, const std::type_info& signature, const StoredHandler& handler,
                        const void* sender) {
    Entry& entry = entryOf(eventName);
    if (!entry.empty()) checkSignature(entry, eventName, signature, EventSignatureError::Attempt::Add);
    HandlerList& list = sender ? entry.bySender.try_emplace(sender).first->second : entry.everyone;
    list.registrations.push_back(Registration{handler, ++bus().clock});
    entry.signature = &signature;
    ++entry.registered;
}

void EventsManager::Remove(EventsType eventName, const std::type_info& signature, const StoredHandler& handler,
                           const void* sender) {
    Entry& entry = entryOf(eventName);
    if (entry.empty()) return;
    checkSignature(entry, eventName, signature, EventSignatureError::Attempt::Remove);
    HandlerList* list = listFor(entry, sender);
    if (!list) return;
    auto& registrations = list->registrations;
    const auto last = std::find_if(registrations.rbegin(), registrations.rend(),
                                   [&](const Registration& r) { return r.there() && r.handler == handler; });
    if (last == registrations.rend()) return;
    if (list->pins > 0) {
        last->removed = ++bus().clock;  // the broadcasts under way still call it
        list->marked = true;
    } else {
        registrations.erase(std::next(last).base());
    }
    --entry.registered;
    tidy(entry, *list, sender);
}

EventsManager::Snapshot::Snapshot(EventsType eventName, const std::type_info& signature, const void* sender)
    : event_(eventName) {
    Entry& entry = entryOf(eventName);
    if (entry.empty()) return;
    checkSignature(entry, eventName, signature, EventSignatureError::Attempt::Broadcast);
    moment_ = ++bus().clock;
    everyone_ = &entry.everyone;
    ++everyone_->pins;
    if (sender && (sender_ = listFor(entry, sender))) {
        ++sender_->pins;
        senderKey_ = sender;
    }
}

EventsManager::Snapshot::~Snapshot() {
    if (!everyone_) return;
    Entry& entry = entryOf(event_);
    --everyone_->pins;
    tidy(entry, *everyone_, nullptr);
    if (sender_) {
        --sender_->pins;
        tidy(entry, *sender_, senderKey_);
    }
}

bool EventsManager::Snapshot::next(StoredHandler& handler) {
    // Registrations are read by index, as a handler may add to a list and move it in memory.
    if (!sender_) {
        if (!everyone_) return false;
        const auto& registrations = everyone_->registrations;
        while (nextOfEveryone_ < registrations.size()) {
            const Registration& taken = registrations[nextOfEveryone_++];
            if (taken.added > moment_) return false;  // the rest came after the broadcast began
            if (taken.seenAt(moment_)) {
                handler = taken.handler;
                return true;
            }
        }
        return false;
    }
    // Both lists are in registration order: merge them, skipping what this broadcast does not see.
    for (;;) {
        const Registration* forEveryone = everyone_ && nextOfEveryone_ < everyone_->registrations.size()
                                              ? &everyone_->registrations[nextOfEveryone_]
                                              : nullptr;
        const Registration* forSender = sender_ && nextOfSender_ < sender_->registrations.size()
                                            ? &sender_->registrations[nextOfSender_]
                                            : nullptr;
        const bool takeEveryone = forEveryone && (!forSender || forEveryone->added < forSender->added);
        const Registration* taken = takeEveryone ? forEveryone : forSender;
        if (!taken || taken->added > moment_) return false;  // the rest came after the broadcast began
        ++(takeEveryone ? nextOfEveryone_ : nextOfSender_);
        if (taken->seenAt(moment_)) {
            handler = taken->handler;
            return true;
        }
    }
}

void EventsManager::AddListenerWithParams(EventsType eventName, EventHandler<EventParams> callback) {
    AddListener(eventName, callback);
}

void EventsManager::RemoveListenerWithParams(EventsType eventName, EventHandler<EventParams> callback) {
    RemoveListener(eventName, callback);
}

void EventsManager::BroadcastWithParams(EventsType eventName, EventParams params) {
    Broadcast<EventParams>(eventName, params);
}

bool EventsManager::HasEntry(EventsType eventName) { return !entryOf(eventName).empty(); }

std::size_t EventsManager::HandlerCount(EventsType eventName) { return entryOf(eventName).registered; }

void EventsManager::ResetForTests() {
    for (Entry& entry : bus().events) {
        entry.everyone.registrations.clear();
        entry.bySender.clear();
        entry.registered = 0;
        entry.signature = nullptr;
    }
}

}  // namespace game
