#pragma once
#include "events/IEventScreens.hpp"
#include "support/UiFlowFixture.hpp"

namespace game {
class RunningManManager;
}

namespace test {

/// The game's own scene with only the chases and lone zombies a test starts, and the chase's win
/// popups counted as they are asked for.
class StreetChaseFixture : public UiFlowFixture {
protected:
    struct CountedScreens : game::IEventScreens {
        int wins = 0;
        void ShowEventPopUp(float prize) override {
            ++wins;
            lastPrize = prize;
        }
        float lastPrize = 0.0f;
        void ShowEventReminderPopUp() override {}
    };

    void SetUp() override;
    game::RunningManManager& Chase() const;

    CountedScreens screens;
};

}  // namespace test
