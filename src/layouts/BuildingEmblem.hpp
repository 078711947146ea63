#pragma once
#include <vector>

#include "platform/services/HouseAdEmblem.hpp"

namespace engine {
class Image;
}

namespace game {

/// The picture on our house ads: a tower with two wings, its windows lit, standing on the
/// bottom of the card's emblem box. The walls take the card's accent, the windows its ink.
class BuildingEmblem : public engine::HouseAdEmblem {
public:
    void build(engine::Scene& scene, engine::Widget& box) override;
    void dress(const engine::HouseAdCard& card) override;

private:
    std::vector<engine::Image*> walls_;
    std::vector<engine::Image*> windows_;
};

}  // namespace game
