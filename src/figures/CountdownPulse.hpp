#pragma once
#include "platform/base/Color.hpp"
#include "platform/scene/Component.hpp"

namespace engine {
class WorldText;
}

namespace game {

class BossRoom;

/// The siege's countdown label beats in its last ten seconds: each new number comes in larger
/// and red and settles back, so the player feels the van coming without reading the label.
class CountdownPulse : public engine::Component {
public:
    static constexpr float lastSeconds = 10.0f;

    /// Pulses the label's node (this component's object); `room` and `label` outlive it.
    CountdownPulse(const BossRoom& room, engine::WorldText& label);

    /// The label's size now, 1 at rest: for the tests.
    float Scale() const { return scale_; }

protected:
    void update(float deltaTime) override;

private:
    const BossRoom* room_;
    engine::WorldText* label_;
    engine::Color rest_;
    float scale_ = 1.0f;
};

}  // namespace game
