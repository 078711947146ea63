#pragma once
#include <string>

#include "platform/base/Color.hpp"

namespace engine {

/// One full-screen card of the house ads: what it says and in which colours. The texts are
/// the game's to write; lines are split at '\n'.
struct HouseAdCard {
    std::string title;    ///< the big name at the top ("DEADRISE")
    std::string tagline;  ///< one line under it
    std::string body;     ///< a few lines in the middle
    std::string footer;   ///< the call to action at the bottom
    Color background = Color::fromBytes(20, 22, 36);
    Color accent = Color::fromBytes(214, 60, 52);  ///< the title, the emblem and the bar
    Color ink = Color::white();                    ///< every other text
};

}  // namespace engine
