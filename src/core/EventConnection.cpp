/*
 * Ties a registration to an object's lifetime: each live connection is a node in a doubly linked
 * list headed by the bus's connections_, and moving or destroying it updates that list.
 */
#include "core/EventConnection.hpp"

#include "core/EventsManager.hpp"

namespace game {

EventConnection::EventConnection(EventsManager& bus, EventsType eventName, const void* sender, std::uint64_t moment)
    : bus_(&bus), sender_(sender), moment_(moment), event_(eventName) {
    Link();
}

EventConnection::EventConnection(EventConnection&& other) noexcept { TakeOver(other); }

EventConnection& EventConnection::operator=(EventConnection&& other) noexcept {
    if (this != &other) {
        Disconnect();
        TakeOver(other);
    }
    return *this;
}

EventConnection::~EventConnection() { Disconnect(); }

void EventConnection::Disconnect() {
    if (!bus_) return;
    // Unlink clears bus_, so the bus is kept in a local first; event_, sender_ and moment_ survive
    // to name the registration.
    EventsManager& bus = *bus_;
    Unlink();
    bus.Disconnect(event_, sender_, moment_);
}

void EventConnection::Link() {
    previous_ = nullptr;
    next_ = bus_->connections_;
    if (next_) next_->previous_ = this;
    bus_->connections_ = this;
}

void EventConnection::Unlink() {
    if (previous_) {
        previous_->next_ = next_;
    } else {
        bus_->connections_ = next_;
    }
    if (next_) next_->previous_ = previous_;
    bus_ = nullptr;
    previous_ = next_ = nullptr;
}

void EventConnection::TakeOver(EventConnection& other) {
    if (!other.bus_) return;
    EventsManager& bus = *other.bus_;
    sender_ = other.sender_;
    moment_ = other.moment_;
    event_ = other.event_;
    // Neighbours point at the old object's address, so it leaves the list before this one joins at
    // the head; the registration stays untouched.
    other.Unlink();
    bus_ = &bus;
    Link();
}

}  // namespace game
