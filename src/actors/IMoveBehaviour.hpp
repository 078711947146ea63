#pragma once

namespace game {

/// One way for a zombie to move; the zombie calls Move once per frame on its current strategy.
class IMoveBehaviour {
public:
    virtual ~IMoveBehaviour() = default;
    /// Moves or turns the zombie that owns this strategy by one frame's worth.
    virtual void Move() = 0;
};

}  // namespace game
