/*
 * Remembers the drawing order of each target when constructed, then swaps between those orders and
 * lifted ones as the component is enabled and disabled.
 */
#include "figures/HintSpotlight.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/drawing/Shape.hpp"

namespace game {

HintSpotlight::HintSpotlight(std::vector<engine::Shape*> targets, int liftedOrder)
    : targets_(std::move(targets)), liftedOrder_(liftedOrder) {
    for (const engine::Shape* shape : targets_) {
        ownOrders_.push_back(shape->sortingOrder);
        // The lift is measured from this lowest order: 3, 5, 4 lifted to 100 become 100, 102, 101.
        lowestOrder_ = std::min(lowestOrder_, shape->sortingOrder);
    }
}

void HintSpotlight::onEnable() {
    // Above the veil, and in the order they had among themselves.
    for (std::size_t i = 0; i < targets_.size(); ++i)
        targets_[i]->sortingOrder = liftedOrder_ + (ownOrders_[i] - lowestOrder_);
}

void HintSpotlight::onDisable() {
    for (std::size_t i = 0; i < targets_.size(); ++i) targets_[i]->sortingOrder = ownOrders_[i];
}

}  // namespace game
