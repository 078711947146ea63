#pragma once
#include "platform/scene/Component.hpp"

namespace game {

/// Keeps an actor's picture upright and facing where the actor goes. Shapes are flat pictures
/// facing the camera, so turning an actor about the vertical (a zombie yawed toward the cop, a
/// cop looking at his target) does not turn its picture: this component, on the actor's "Figure"
/// child, cancels the actor's world rotation each frame and mirrors the picture when the actor's
/// forward points to -x. Every figure is drawn facing +x.
class FigureFacing : public engine::Component {
public:
    FigureFacing() { markAsLook(); }

    /// A turn of the whole picture about the feet, in radians, counter-clockwise as drawn facing
    /// +x (a fall on the face is negative); mirrored with the picture.
    float tilt = 0.0f;

    /// +1 while the picture faces +x, -1 while it is mirrored.
    float facing() const { return facing_; }
    /// Places the picture for the actor's rotation now.
    void apply();

protected:
    void onEnable() override { apply(); }
    void update(float) override { apply(); }

private:
    float facing_ = 1.0f;
};

}  // namespace game
