#pragma once
#include "platform/scene/Component.hpp"

namespace game {

/// The civilian of the running-man chase. When his volume meets the "RunningManTrigger" volume
/// (the street as the starting camera shows it) he tells the bus he came into view.
class RunningMan : public engine::Component {
protected:
    void onTriggerEnter(engine::Collider& other) override;
    void onDestroy() override;
};

}  // namespace game
