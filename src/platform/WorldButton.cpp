/*
 * Passes a click on to onClick only while presses are accepted; disabling clears the pressed mark.
 */
#include "platform/WorldButton.hpp"

namespace engine {

bool WorldButton::click() {
    if (!acceptsPresses()) return false;
    onClick.invoke();
    return true;
}

void WorldButton::onDisable() { setPressed(false); }

void WorldButton::setPressed(bool pressed) { pressed_ = pressed; }

}  // namespace engine
