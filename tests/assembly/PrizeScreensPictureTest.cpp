// Not run with the suite: pictures of the screens that name and pay the prizes, to look at.
//   ./build/deadrise_tests --gtest_also_run_disabled_tests --gtest_filter='PrizeScreensPictureTest.*'
// They are written as /tmp/prizes-*.png.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "core/IZombie.hpp"
#include "core/SceneContext.hpp"
#include "events/RunningManManager.hpp"
#include "platform/drawing/HeadlessSurface.hpp"
#include "platform/drawing/Renderer.hpp"
#include "platform/store/StoreEntry.hpp"
#include "siege/BossRoom.hpp"
#include "support/BossRoomFixture.hpp"
#include "support/DrawingFixture.hpp"
#include "ui/UIManager.hpp"

using engine::StoreEntry;

namespace {

// Plays a saved building through the welcome-back, boss win, chase win and boss fail popups and
// draws the scene to a PNG file at each one. Every picture is taken from the live scene, so the
// steps must run in order: the building is opened, its welcome-back popup is closed, and only then
// is the boss room entered. The win and the fail each start from their own opening of the
// building.
class PrizeScreensPictureTest : public test::BossRoomFixture {
protected:
    static void SetUpTestSuite() {
        // The last argument 0 keeps a value already set in the environment, so a driver chosen
        // outside wins over the dummy one.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    void Picture(const std::string& name) {
        engine::HeadlessSurface surface;
        engine::Renderer renderer(surface, drawing_test::sharedFonts());
        renderer.draw(*scene);
        const std::string file = "/tmp/prizes-" + name + ".png";
        EXPECT_TRUE(renderer.screenshot(file)) << file;
    }
    /// Three floors at level 12, earning $ 48K a second in play, closed for three hours.
    void OpenTheBuilding() {
        // Both delays far exceed the time played here; the test starts the chase itself.
        settings = SettingsWith(R"({"RunningManEventDelay": 100000, "SoloZombieSpawnDelay": 100000})");
        // Whole seconds since the epoch, less 3 * 3600 = 10800, stored as text under both time
        // keys.
        const auto then = std::chrono::floor<std::chrono::seconds>(clock.now()).time_since_epoch().count() - 3 * 3600;
        Open(Saved(250000, 12,
                   {StoreEntry::ofInt("LanesQuantity", 3), StoreEntry::ofString("PlayIncome", "48000"),
                    StoreEntry::ofInt("BossCountdown", 0), StoreEntry::ofString("UniversalTime", std::to_string(then)),
                    StoreEntry::ofString("LatestUniversalTime", std::to_string(then))}));
    }
    /// Plays until the room opens and presses the boss button.
    void EnterTheRoom() {
        // A failed ASSERT returns from this helper only, not from the test that called it.
        ASSERT_TRUE(PlayUntil(
            [this] { return game::UIManager::Instance(*scene)->Boss().BossAccessCurrentTimer() <= 0.0f; }, 70.0f));
        Play(0.1f);
        TapWidget("Icon", "BossButton");
        ASSERT_TRUE(Shown("PreBossPopUp"));
    }
};

}  // namespace

TEST_F(PrizeScreensPictureTest, DISABLED_WelcomeBackPreBossWinFailAndSaved) {
    OpenTheBuilding();
    Play(0.5f);
    Picture("welcome-back");
    TapWidget("OK", "WelcomeBackPopUp");
    EnterTheRoom();
    Picture("pre-boss");
    // Cut to one second before Fight is pressed, so the fight ends quickly in a win. The second
    // round leaves the duration alone, does not call Quiet, and ends in the fail popup.
    Room()._eventDuration = 1.0f;
    Quiet();
    TapWidget("Fight", "PreBossPopUp");
    ASSERT_TRUE(PlayUntil([this] { return Shown("BossWinPopUp"); }, 30.0f));
    Play(1.0f);
    Picture("win");
    TapWidget("BackToBuilding", "BossWinPopUp");

    Play(1.0f);
    game::RunningManManager& chase = *game::RunningManManager::Instance(*scene);
    chase.StartEvent();
    ASSERT_TRUE(PlayUntil(
        [&] {
            // Runs at each check until the win popup shows, hitting only the pack members that are
            // active at that moment.
            for (game::IZombie* zombie : chase.Pack())
                if (zombie->SceneObject().activeInHierarchy()) zombie->ReceiveDamage(1.0f, 0.0f);
            return Shown("EventWinPopUp");
        },
        20.0f));
    Play(1.0f);
    Picture("saved");

    OpenTheBuilding();
    TapWidget("OK", "WelcomeBackPopUp");
    EnterTheRoom();
    TapWidget("Fight", "PreBossPopUp");
    ASSERT_TRUE(PlayUntil([this] { return Shown("BossFailPopUp"); }, 40.0f));
    Play(1.0f);
    Picture("fail");
}
