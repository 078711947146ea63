#pragma once
#include "platform/scene/Component.hpp"

namespace engine {
class Widget;
}

namespace game {

/// Keeps the running-man hint's hand on the event zombie it teaches to snipe: while the hint shows,
/// the hand slides along the street under the first event zombie of the chase that is out, as the
/// building camera shows it, and stays where it is while there is none. It moves its object's
/// widget across; the hand's bob moves it up and down.
class EventZombiePointer : public engine::Component {
protected:
    void onCreate() override;
    void update(float deltaTime) override;

private:
    engine::Widget* widget_ = nullptr;
};

}  // namespace game
