#include "core/EventsManager.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

namespace detail {

// One event's handlers in registration order. While a broadcast walks a list (`pins` > 0) it is
// never changed: a change goes to a copy that replaces it in the table, and the old list is
// retired until its last broadcast ends.
struct HandlerList {
    std::vector<StoredHandler> handlers;
    std::uint32_t pins = 0;
    bool retired = false;
};

}  // namespace detail

namespace {

using detail::HandlerList;
using detail::StoredHandler;

// An event "has an entry" exactly while its list is not empty; the signature is meaningful
// only then, so the first handler added after the list emptied may bring other types.
struct Entry {
    const std::type_info* signature = nullptr;
    std::unique_ptr<HandlerList> list;

    bool empty() const { return !list || list->handlers.empty(); }
};

struct Bus {
    std::array<Entry, EventsTypeCount> events;
    std::vector<std::unique_ptr<HandlerList>> retired;  // replaced while pinned by a running broadcast
    std::vector<std::unique_ptr<HandlerList>> spare;    // cleared lists kept for their capacity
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

std::unique_ptr<HandlerList> takeSpare() {
    auto& spare = bus().spare;
    if (spare.empty()) return std::make_unique<HandlerList>();
    std::unique_ptr<HandlerList> list = std::move(spare.back());
    spare.pop_back();
    return list;
}

// Retires the entry's list if a broadcast is walking it, putting an equal copy in its place.
void replaceIfPinned(Entry& entry) {
    if (!entry.list || entry.list->pins == 0) return;
    std::unique_ptr<HandlerList> copy = takeSpare();
    copy->handlers = entry.list->handlers;
    entry.list->retired = true;
    bus().retired.push_back(std::move(entry.list));
    entry.list = std::move(copy);
}

// The entry's list, ready to be changed.
HandlerList& writable(Entry& entry) {
    if (!entry.list) entry.list = takeSpare();
    replaceIfPinned(entry);
    return *entry.list;
}

void recycle(HandlerList* list) {
    auto& retired = bus().retired;
    const auto it = std::find_if(retired.begin(), retired.end(), [list](const auto& held) { return held.get() == list; });
    std::unique_ptr<HandlerList> freed = std::move(*it);
    retired.erase(it);
    freed->handlers.clear();
    freed->retired = false;
    bus().spare.push_back(std::move(freed));
}

}  // namespace

void EventsManager::Add(EventsType eventName, const std::type_info& signature, const StoredHandler& handler) {
    Entry& entry = entryOf(eventName);
    if (!entry.empty() && *entry.signature != signature) {
        throw EventSignatureError(eventName, *entry.signature, signature, EventSignatureError::Attempt::Add);
    }
    writable(entry).handlers.push_back(handler);
    entry.signature = &signature;
}

void EventsManager::Remove(EventsType eventName, const std::type_info& signature, const StoredHandler& handler) {
    Entry& entry = entryOf(eventName);
    if (entry.empty()) return;
    if (*entry.signature != signature) {
        throw EventSignatureError(eventName, *entry.signature, signature, EventSignatureError::Attempt::Remove);
    }
    const auto& current = entry.list->handlers;
    const auto last = std::find(current.rbegin(), current.rend(), handler);
    if (last == current.rend()) return;
    const auto index = static_cast<std::ptrdiff_t>(current.rend() - last) - 1;
    auto& handlers = writable(entry).handlers;  // may be a fresh copy of `current`
    handlers.erase(handlers.begin() + index);
}

EventsManager::Snapshot::Snapshot(EventsType eventName, const std::type_info& signature) {
    Entry& entry = entryOf(eventName);
    if (entry.empty()) return;
    if (*entry.signature != signature) {
        throw EventSignatureError(eventName, *entry.signature, signature, EventSignatureError::Attempt::Broadcast);
    }
    pinned_ = entry.list.get();
    ++pinned_->pins;
    handlers_ = pinned_->handlers;
}

EventsManager::Snapshot::~Snapshot() {
    if (pinned_ && --pinned_->pins == 0 && pinned_->retired) recycle(pinned_);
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

std::size_t EventsManager::HandlerCount(EventsType eventName) {
    const Entry& entry = entryOf(eventName);
    return entry.empty() ? 0 : entry.list->handlers.size();
}

void EventsManager::ResetForTests() {
    for (Entry& entry : bus().events) {
        if (entry.empty()) continue;
        writable(entry).handlers.clear();
        entry.signature = nullptr;
    }
}

}  // namespace game
