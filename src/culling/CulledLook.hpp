#pragma once
#include <cstddef>

#include "platform/scene/Component.hpp"

namespace game {

/// Marks its object as a look that OffscreenCulling switches off while the building camera
/// cannot see it: from `below` to `above` world units around the object's own height.
class CulledLook : public engine::Component {
public:
    CulledLook(float reachBelow, float reachAbove) : below(reachBelow), above(reachAbove) {}

    const float below;
    const float above;

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    friend class OffscreenCulling;
    std::size_t _slot = 0;  // its place in the culling's list
};

}  // namespace game
