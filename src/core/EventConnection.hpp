#pragma once
#include <cstdint>

#include "core/EventsType.hpp"

namespace game {

class EventsManager;

/// One registration on a bus, held by its listener: when the connection goes (its listener is
/// destroyed, or lets it go as it is disabled), the registration goes with it, so no one writes
/// the matching RemoveListener. Move-only; an empty connection holds nothing.
///
///     _listening.push_back(bus.AddListener(EventsType::ZombieDied, HandlerOf<&GameManager::OnZombieDied>(this)));
///     void GameManager::onDisable() { _listening.clear(); }
///
/// A connection outliving its bus is harmless: the bus empties its connections as it goes.
/// A registration already removed by RemoveListener is not removed twice.
class EventConnection {
public:
    EventConnection() = default;
    EventConnection(EventConnection&& other) noexcept;
    EventConnection& operator=(EventConnection&& other) noexcept;
    EventConnection(const EventConnection&) = delete;
    EventConnection& operator=(const EventConnection&) = delete;
    ~EventConnection();

    /// Removes the registration now (from the next broadcast on, as any removal); the
    /// connection is empty afterwards.
    void Disconnect();

    /// True while it holds a registration of a living bus.
    bool Connected() const { return bus_ != nullptr; }

private:
    friend class EventsManager;

    EventConnection(EventsManager& bus, EventsType eventName, const void* sender, std::uint64_t moment);

    // The bus keeps its connections in a list threaded through them, so that it can empty them
    // if it goes first.
    void Link();
    void Unlink();
    void TakeOver(EventConnection& other);

    EventsManager* bus_ = nullptr;
    const void* sender_ = nullptr;  // the one sender it listens to, or nullptr for everyone
    std::uint64_t moment_ = 0;      // the bus's moment of adding, which names the registration
    EventsType event_ = EventsType::ZombieDied;
    EventConnection* previous_ = nullptr;
    EventConnection* next_ = nullptr;
};

}  // namespace game
