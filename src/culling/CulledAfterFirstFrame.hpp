#pragma once
#include "platform/scene/Component.hpp"

namespace game {

/// Makes its object a CulledLook once its first frame has run. What acts on its first frame
/// under it (the scenery spawners of a floor) does so wherever the camera is, and the one look
/// then covers all it made: a tall building's culling checks one look a floor for its scenery,
/// not one a decoration. It must be added after the components it waits for: starts run in the
/// order components were made.
class CulledAfterFirstFrame : public engine::Component {
public:
    CulledAfterFirstFrame(float reachBelow, float reachAbove) : _below(reachBelow), _above(reachAbove) {}

protected:
    void start() override;

private:
    float _below;
    float _above;
};

}  // namespace game
