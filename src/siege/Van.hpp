#pragma once
#include "platform/scene/Component.hpp"

namespace game {

/// The van that takes the squad out of the boss room. Its trigger volume turns what it meets
/// into the fight's news: a cop climbing in (CopInAVan), the stopping marker "VanPosition"
/// (VanHasLanded); a zombie it touches dies. The room drives it along its forward axis.
class Van : public engine::Component {
public:
    /// The damage a zombie takes on touching the van: far more than a room zombie has.
    static constexpr float runOverDamage = 985.0f;

protected:
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
