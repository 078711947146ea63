// Pictures of the siege for a designer to look at: set DEADRISE_ROOM_PICTURES to a folder and
// run `build/deadrise_tests --gtest_filter='BossRoomPicture*'`. Without it the test is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/drawing/Fonts.hpp"
#include "platform/drawing/HeadlessSurface.hpp"
#include "platform/drawing/Renderer.hpp"
#include "siege/BossRoom.hpp"
#include "support/BossRoomFixture.hpp"

namespace {

class BossRoomPictureTest : public test::BossRoomFixture {
protected:
    void Picture(const std::string& name) {
        engine::Renderer renderer(surface, fonts);
        renderer.draw(*scene);
        ASSERT_TRUE(renderer.screenshot((folder / name).string()));
    }

    std::filesystem::path folder;
    engine::HeadlessSurface surface;
    engine::Fonts fonts;
};

TEST_F(BossRoomPictureTest, MidFightAndBoarding) {
    const char* wanted = std::getenv("DEADRISE_ROOM_PICTURES");
    if (!wanted) GTEST_SKIP() << "set DEADRISE_ROOM_PICTURES to a folder to get the pictures";
    folder = wanted;
    std::filesystem::create_directories(folder);
    OpenBuilding(12, 3);
    Room()._eventDuration = 24.0f;
    SwitchFight();
    PlaySniping(1.2f);
    Picture("room-walk-in.png");
    PlaySniping(12.0f, 2.2f);
    Picture("room-mid-fight.png");
    while (Room().EventDurationLeft() > 9.45f) PlaySniping(kFrame);
    Picture("room-last-seconds.png");  // the number 9 just come: the countdown's beat
    while (!Room().IsCopOut()) PlaySniping(kFrame);
    PlaySniping(1.0f);
    Picture("room-van-coming.png");
    ASSERT_TRUE(PlayUntil([this] { return Room().IsVanReady(); }, 10.0f));
    PlaySniping(0.4f);
    Picture("room-boarding.png");
    ASSERT_TRUE(PlayUntil([this] { return Room().Cops().empty(); }, 10.0f));
    Play(0.7f);
    Picture("room-van-leaving.png");
    // A second fight left to the zombies: the crowd of kinds around a squad that falls.
    SwitchFight();
    Room()._zombieSpawnDelay = 0.4f;
    Room()._maximumZombieSpawnDelay = 0.2f;
    SwitchFight();
    PlayUntilBattle();
    Play(Room()._firstZombieDelay + 2.5f);
    Picture("room-crowd.png");
}

}  // namespace
