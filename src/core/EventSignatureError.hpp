#pragma once
#include <stdexcept>
#include <typeinfo>

#include "core/EventsType.hpp"

namespace game {

/// A handler or a broadcast whose parameter types differ from those of the handlers already
/// on the event. It is a fault in the code, not in data: the bus refuses the call and leaves
/// its table as it was.
class EventSignatureError : public std::logic_error {
public:
    enum class Attempt { Add, Remove, Broadcast };

    /// `handlers` and `offered` are the function types void(Args...) of the event's handlers
    /// and of the refused handler or broadcast.
    EventSignatureError(EventsType event, const std::type_info& handlers, const std::type_info& offered,
                        Attempt attempt);

    EventsType event() const { return event_; }

private:
    EventsType event_;
};

}  // namespace game
