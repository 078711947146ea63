#pragma once
#include "platform/scene/Component.hpp"

namespace game {

/// What every component that poses a figure from its actor's state derives from (the cop's, the
/// zombies'): a look, so a frame that nobody draws skips it, and the game's own pieces (the
/// animator with its end-of-clip calls, the volumes, the gunpoint) never depend on it.
/// A figure's animation sets its pose afresh from the animator in each update.
class FigureAnimation : public engine::Component {
protected:
    FigureAnimation() { markAsLook(); }
};

}  // namespace game
