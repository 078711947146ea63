#pragma once
#include <array>
#include <cstddef>

#include <glm/vec2.hpp>

namespace engine {
class SceneObject;
}

namespace game {

/// An arm or a leg of a figure: a few pieces (a sleeve, a shin, a hand, a boot) that swing
/// together about a joint. Posing places and turns each piece in the units of its parent.
///
/// Shapes are drawn facing the camera, and a mirrored figure (one that faces -x) mirrors where
/// its pieces stand but not the way they are turned: so a limb's pieces are placed here one by
/// one, never by turning a common parent, and their turn is mirrored by hand.
class FigureLimb {
public:
    static constexpr std::size_t maxPieces = 4;

    FigureLimb() = default;
    /// A limb hinged at `joint` (in the units of its pieces' parent).
    explicit FigureLimb(glm::vec2 joint) : joint_(joint) {}

    /// How a piece follows the limb's swing.
    enum class Follow {
        Turn,   // turns with the limb (a sleeve, a hand)
        Level,  // stays level (a foot planted flat): only its place along the limb swings, its
                // sideways offset stays horizontal
    };

    /// Adds a piece whose centre lies at `offset` from the joint, as seen with the limb hanging
    /// straight down (a sleeve of length L: (0, -L/2)). Pieces past `maxPieces` are ignored.
    FigureLimb& add(engine::SceneObject& piece, glm::vec2 offset, Follow follow = Follow::Turn);

    /// Swings the limb `radians` away from hanging straight down, counter-clockwise as drawn
    /// facing +x (positive: forward); `facing` is the figure's facing, +1 or -1.
    void pose(float radians, float facing);

    std::size_t pieceCount() const { return count_; }

private:
    struct Piece {
        engine::SceneObject* object = nullptr;
        glm::vec2 offset{0.0f};
        Follow follow = Follow::Turn;
    };

    glm::vec2 joint_{0.0f};
    std::array<Piece, maxPieces> pieces_{};
    std::size_t count_ = 0;
};

}  // namespace game
