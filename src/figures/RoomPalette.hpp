#pragma once
#include <vector>

#include "platform/base/Color.hpp"
#include "platform/scene/Component.hpp"

namespace engine {
class Shape;
}

namespace game {

/// Paints a floor's room in one of a few wall colours, taken in turn up the building, so that
/// neighbouring floors are told apart at a glance. Every floor is made from the same recipe:
/// the room learns which floor it is from its height, once, before its first frame.
class RoomPalette : public engine::Component {
public:
    struct Colors {
        engine::Color wall;
        engine::Color trim;  // skirting and cornice
    };

    /// The colours of floor `index` (0: the ground floor).
    static Colors colorsOf(int index);

    /// `wall` and `trim` shapes must outlive this component; `floorSpacing` is the height
    /// from one floor to the next.
    RoomPalette(std::vector<engine::Shape*> wall, std::vector<engine::Shape*> trim, float floorSpacing);

protected:
    void start() override;

private:
    std::vector<engine::Shape*> wall_;
    std::vector<engine::Shape*> trim_;
    float floorSpacing_;
};

}  // namespace game
