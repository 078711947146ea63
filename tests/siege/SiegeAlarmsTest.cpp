// What tells the player, without reading, that the end of a siege is near: the countdown's beat
// in its last ten seconds and the van's banner and lights.
#include <gtest/gtest.h>

#include "figures/CountdownPulse.hpp"
#include "figures/VanAlert.hpp"
#include "platform/drawing/WorldText.hpp"
#include "platform/scene/SceneObject.hpp"
#include "siege/BossRoom.hpp"
#include "support/BossRoomFixture.hpp"

namespace {

class SiegeAlarmsTest : public test::BossRoomFixture {
protected:
    /// A quiet fight of `seconds` with one cop.
    void QuietFight(float seconds) {
        OpenBuilding(1);
        Quiet();
        Room()._eventDuration = seconds;
        SwitchFight();
    }
    void PlayUntilLeft(float seconds) {
        ASSERT_TRUE(PlayUntil([&] { return Room().EventDurationLeft() <= seconds; }, 60.0f));
    }
    const game::CountdownPulse& Pulse() const { return *Object("ZombieCounter").getComponent<game::CountdownPulse>(); }
    const engine::WorldText& Label() const { return *Room().ZombieCounter; }
    const game::VanAlert& Alert() const { return *Object("CameraBoss").getComponent<game::VanAlert>(); }
};

TEST_F(SiegeAlarmsTest, TheCountdownRestsUntilItsLastTenSecondsThenBeatsRedWithEveryNumber) {
    QuietFight(16.0f);
    const engine::Color rest = Label().color;
    PlayUntilLeft(12.4f);  // "12", just come
    EXPECT_FLOAT_EQ(Pulse().Scale(), 1.0f);
    EXPECT_EQ(Label().color.toBytes(), rest.toBytes());

    PlayUntilLeft(9.45f);  // "9", just come
    EXPECT_GT(Pulse().Scale(), 1.25f);
    EXPECT_GT(Label().color.r, 2.0f * Label().color.g) << "red";
    PlayUntilLeft(8.8f);  // the same number, later in its second
    EXPECT_LT(Pulse().Scale(), 1.05f);
    PlayUntilLeft(8.45f);  // "8", just come
    EXPECT_GT(Pulse().Scale(), 1.25f) << "every new number beats";

    ASSERT_TRUE(PlayUntil([&] { return Room().IsCopOut(); }, 10.0f));
    Play(kFrame);
    EXPECT_FLOAT_EQ(Pulse().Scale(), 1.0f) << "at rest again once the van is called";
}

TEST_F(SiegeAlarmsTest, TheVanIsAnnouncedAsItComesStopsAndLeavesAndItsLightsShowWhileItIsThere) {
    QuietFight(3.0f);
    engine::SceneObject& glow = Object("VanGlow");
    EXPECT_EQ(Alert().Shown(), "");
    EXPECT_FALSE(glow.activeSelf());

    ASSERT_TRUE(PlayUntil([&] { return Room().IsCopOut(); }, 10.0f));
    Play(kFrame);
    EXPECT_EQ(Alert().Shown(), "THE VAN IS COMING!");
    EXPECT_TRUE(glow.activeSelf());
    ASSERT_TRUE(PlayUntil([&] { return Room().IsVanReady(); }, 10.0f));
    Play(kFrame);
    EXPECT_EQ(Alert().Shown(), "EVERYBODY IN!");
    ASSERT_TRUE(PlayUntil([&] { return Room().Cops().empty(); }, 10.0f));
    Play(kFrame);
    EXPECT_EQ(Alert().Shown(), "SQUAD OUT!");
    Play(game::VanAlert::bannerSeconds + 0.1f);
    EXPECT_EQ(Alert().Shown(), "") << "each banner goes after a moment";

    SwitchFight();  // back to the building, and into the next fight
    Play(kFrame);
    SwitchFight();
    EXPECT_FALSE(glow.activeSelf()) << "no lights before the next van";
}

}  // namespace
