#pragma once
#include <limits>
#include <vector>

#include "platform/scene/Component.hpp"

namespace engine {
class Shape;
}

namespace game {

/// Keeps what a tutorial hint points at above the hint's dark veil while the hint shows: it
/// lifts the target's shapes to the hint's drawing order (the lowest of them to `liftedOrder`) when its object is shown
/// and puts them back when it is hidden. Nothing happens in between.
class HintSpotlight : public engine::Component {
public:
    /// `targets` must outlive this component.
    HintSpotlight(std::vector<engine::Shape*> targets, int liftedOrder);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::vector<engine::Shape*> targets_;
    std::vector<int> ownOrders_;
    int liftedOrder_;
    int lowestOrder_ = std::numeric_limits<int>::max();
};

}  // namespace game
