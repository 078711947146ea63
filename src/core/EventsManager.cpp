#include "core/EventsManager.hpp"

#include "core/SceneContext.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <memory_resource>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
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

// An event "has an entry" exactly while it has a registration, for everyone or for a sender; the
// signature is meaningful only then, so the first handler added after that may bring other types.
struct Entry {
    explicit Entry(std::pmr::memory_resource* memory) : everyone(memory), bySender(memory) {}

    const std::type_info* signature = nullptr;
    std::size_t registered = 0;
    HandlerList everyone;
    std::pmr::unordered_map<const void*, HandlerList> bySender;

    bool empty() const { return registered == 0; }
};

// One bus's table: every event's handlers and the clock that orders their registrations.
struct Table {
    // The lists of single senders come and go with the zombies, several every frame in a tall
    // building: their memory is recycled through the bus's own pool so that the game allocates
    // nothing once warm.
    std::pmr::unsynchronized_pool_resource memory;
    std::array<Entry, EventsTypeCount> events = entries(std::make_index_sequence<EventsTypeCount>());
    std::uint64_t clock = 0;  // moves on at every change and every broadcast

    template <std::size_t... Index>
    std::array<Entry, sizeof...(Index)> entries(std::index_sequence<Index...>) {
        return {((void)Index, Entry(&memory))...};
    }
};

}  // namespace detail

namespace {

using detail::Entry;
using detail::HandlerList;
using detail::StoredHandler;
using detail::Table;
using Registrations = std::pmr::vector<Registration>;

[[noreturn, gnu::cold]] void throwNoSuchEvent(EventsType eventName) {
    throw std::out_of_range("no such event: EventsType(" + std::to_string(static_cast<int>(eventName)) + ")");
}

Entry& entryOf(Table& table, EventsType eventName) {
    const auto index = static_cast<std::uint32_t>(eventName);
    if (index >= EventsTypeCount) throwNoSuchEvent(eventName);
    return table.events[index];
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

// Takes one registration out of `list`: at once, or marked while broadcasts walk the list
// (they still call it).
void removeAt(Table& table, Entry& entry, HandlerList& list, Registrations::iterator registration, const void* sender) {
    if (list.pins > 0) {
        registration->removed = ++table.clock;
        list.marked = true;
    } else {
        list.registrations.erase(registration);
    }
    --entry.registered;
    tidy(entry, list, sender);
}

}  // namespace

EventsManager::EventsManager() : table_(std::make_unique<Table>()) {}

EventsManager::~EventsManager() {
    while (connections_) connections_->Unlink();
}

EventsManager& EventsManager::Of(engine::Scene& scene) { return SceneContext::Of(scene).bus; }

EventConnection EventsManager::Add(EventsType eventName, const std::type_info& signature, const StoredHandler& handler,
                                   const void* sender) {
    Entry& entry = entryOf(*table_, eventName);
    if (!entry.empty()) checkSignature(entry, eventName, signature, EventSignatureError::Attempt::Add);
    HandlerList& list = sender ? entry.bySender.try_emplace(sender).first->second : entry.everyone;
    const std::uint64_t moment = ++table_->clock;
    list.registrations.push_back(Registration{handler, moment});
    entry.signature = &signature;
    ++entry.registered;
    return EventConnection(*this, eventName, sender, moment);
}

void EventsManager::Remove(EventsType eventName, const std::type_info& signature, const StoredHandler& handler,
                           const void* sender) {
    Entry& entry = entryOf(*table_, eventName);
    if (entry.empty()) return;
    checkSignature(entry, eventName, signature, EventSignatureError::Attempt::Remove);
    HandlerList* list = listFor(entry, sender);
    if (!list) return;
    auto& registrations = list->registrations;
    const auto last = std::find_if(registrations.rbegin(), registrations.rend(),
                                   [&](const Registration& r) { return r.there() && r.handler == handler; });
    if (last == registrations.rend()) return;
    removeAt(*table_, entry, *list, std::next(last).base(), sender);
}

void EventsManager::Disconnect(EventsType eventName, const void* sender, std::uint64_t moment) {
    Entry& entry = entryOf(*table_, eventName);
    HandlerList* list = entry.empty() ? nullptr : listFor(entry, sender);
    if (!list) return;
    // Registrations stand in the order of their moments, and a moment names one of them.
    auto& registrations = list->registrations;
    const auto found = std::lower_bound(registrations.begin(), registrations.end(), moment,
                                        [](const Registration& r, std::uint64_t m) { return r.added < m; });
    if (found == registrations.end() || found->added != moment || !found->there()) return;
    removeAt(*table_, entry, *list, found, sender);
}

EventsManager::Snapshot::Snapshot(EventsManager& bus, EventsType eventName, const std::type_info& signature,
                                  const void* sender) {
    Entry& entry = entryOf(*bus.table_, eventName);
    if (entry.empty()) return;
    checkSignature(entry, eventName, signature, EventSignatureError::Attempt::Broadcast);
    entry_ = &entry;
    moment_ = ++bus.table_->clock;
    everyone_ = &entry.everyone;
    ++everyone_->pins;
    if (sender && (sender_ = listFor(entry, sender))) {
        ++sender_->pins;
        senderKey_ = sender;
    }
}

EventsManager::Snapshot::~Snapshot() {
    if (!entry_) return;
    Entry& entry = *entry_;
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
        const Registration* forSender =
            sender_ && nextOfSender_ < sender_->registrations.size() ? &sender_->registrations[nextOfSender_] : nullptr;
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

EventConnection EventsManager::AddListenerWithParams(EventsType eventName, EventHandler<EventParams> callback) {
    return AddListener(eventName, callback);
}

void EventsManager::RemoveListenerWithParams(EventsType eventName, EventHandler<EventParams> callback) {
    RemoveListener(eventName, callback);
}

void EventsManager::BroadcastWithParams(EventsType eventName, EventParams params) {
    Broadcast<EventParams>(eventName, params);
}

bool EventsManager::HasEntry(EventsType eventName) const { return !entryOf(*table_, eventName).empty(); }

std::size_t EventsManager::HandlerCount(EventsType eventName) const { return entryOf(*table_, eventName).registered; }

}  // namespace game
