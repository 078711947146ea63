/*
 * Swings a limb by working out the place and turn of its pieces afresh from the offsets stored by
 * add(), so repeated poses never add up.
 */
#include "figures/FigureLimb.hpp"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/SceneObject.hpp"

namespace game {

FigureLimb& FigureLimb::add(engine::SceneObject& piece, glm::vec2 offset, Follow follow) {
    if (count_ < maxPieces) pieces_[count_++] = {&piece, offset, follow};
    return *this;
}

void FigureLimb::pose(float radians, float facing) {
    const float c = std::cos(radians), s = std::sin(radians);
    // The mirror flips places but not turns: a mirrored figure turns its pieces the other way.
    const float half = 0.5f * facing * radians;
    const glm::quat turn{std::cos(half), 0.0f, 0.0f, std::sin(half)};
    const glm::quat level{1.0f, 0.0f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < count_; ++i) {
        const Piece& piece = pieces_[i];
        const glm::vec2 o = piece.offset;
        const bool turns = piece.follow == Follow::Turn;
        // Swung forward by 90 degrees, an offset of (0, -0.5) lands at (0.5, 0) from the joint. A
        // level piece adds its o.x unrotated.
        const glm::vec2 at =
            joint_ + (turns ? glm::vec2(o.x * c - o.y * s, o.x * s + o.y * c) : glm::vec2(o.x - o.y * s, o.y * c));
        piece.object->setLocalPosition({at.x, at.y, piece.object->localPosition().z});  // its layer stays
        piece.object->setLocalRotation(turns ? turn : level);
    }
}

}  // namespace game
