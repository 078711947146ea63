#include "core/EventsManager.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

namespace {

using detail::StoredHandler;

// One event's handlers. An event "has an entry" exactly while its list is not empty; the
// signature is meaningful only then, so the first handler added after the list emptied may
// bring other types.
struct Entry {
    const std::type_info* signature = nullptr;
    std::vector<StoredHandler> handlers;
};

struct Bus {
    std::array<Entry, EventsTypeCount> events;
    std::deque<std::vector<StoredHandler>> snapshotBuffers;  // one per nesting depth; a deque keeps them in place
    std::size_t depth = 0;                                    // broadcasts running right now, nested
};

Bus& bus() {
    static Bus instance;
    return instance;
}

Entry& entryOf(EventsType eventName) {
    const auto index = static_cast<std::uint32_t>(eventName);
    if (index >= EventsTypeCount) {
        throw std::out_of_range("no such event: EventsType(" + std::to_string(static_cast<int>(eventName)) + ")");
    }
    return bus().events[index];
}

}  // namespace

void EventsManager::Add(EventsType eventName, const std::type_info& signature, const StoredHandler& handler) {
    auto& entry = entryOf(eventName);
    if (!entry.handlers.empty() && *entry.signature != signature) {
        throw EventSignatureError(eventName, *entry.signature, signature, EventSignatureError::Attempt::Add);
    }
    entry.handlers.push_back(handler);
    entry.signature = &signature;
}

void EventsManager::Remove(EventsType eventName, const std::type_info& signature, const StoredHandler& handler) {
    auto& entry = entryOf(eventName);
    if (entry.handlers.empty()) return;
    if (*entry.signature != signature) {
        throw EventSignatureError(eventName, *entry.signature, signature, EventSignatureError::Attempt::Remove);
    }
    const auto last = std::find(entry.handlers.rbegin(), entry.handlers.rend(), handler);
    if (last != entry.handlers.rend()) entry.handlers.erase(std::next(last).base());
}

EventsManager::Snapshot::Snapshot(EventsType eventName, const std::type_info& signature) {
    const auto& entry = entryOf(eventName);
    if (entry.handlers.empty()) return;
    if (*entry.signature != signature) {
        throw EventSignatureError(eventName, *entry.signature, signature, EventSignatureError::Attempt::Broadcast);
    }
    auto& state = bus();
    if (state.snapshotBuffers.size() <= state.depth) state.snapshotBuffers.emplace_back();
    auto& buffer = state.snapshotBuffers[state.depth];
    buffer.assign(entry.handlers.begin(), entry.handlers.end());
    ++state.depth;
    holdsBuffer_ = true;
    handlers_ = buffer;
}

EventsManager::Snapshot::~Snapshot() {
    if (holdsBuffer_) --bus().depth;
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

bool EventsManager::HasEntry(EventsType eventName) { return !entryOf(eventName).handlers.empty(); }

std::size_t EventsManager::HandlerCount(EventsType eventName) { return entryOf(eventName).handlers.size(); }

void EventsManager::ResetForTests() {
    for (auto& entry : bus().events) {
        entry.handlers.clear();
        entry.signature = nullptr;
    }
}

}  // namespace game
