// The numbers that rise from killed zombies in the game's own scene, measured as the screen
// shows them: with the real faces' widths, not the estimate the game places them by.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/RisingRewards.hpp"
#include "actors/Zombie.hpp"
#include "bonuses/BonusSpawner.hpp"
#include "core/GameManager.hpp"
#include "core/Utils.hpp"
#include "floors/Lane.hpp"
#include "platform/base/Rect.hpp"
#include "platform/drawing/Fonts.hpp"
#include "platform/drawing/WorldText.hpp"
#include "platform/scene/SceneObject.hpp"
#include "support/DrawingFixture.hpp"
#include "support/UiFlowFixture.hpp"

using game::GameManager;
using game::Zombie;

namespace {

// Only a tap fires.
constexpr const char* kQuietCops = R"({"CopAttackDelay": 1000})";

// Opens the whole game scene for each case and turns world positions into screen boxes, so that
// overlap is judged in pixels.
class RisingRewardsTest : public test::UiFlowFixture {
protected:
    // Set before any test calls Open(), which starts the game. The long delay keeps the cops from
    // killing zombies that a test wants to kill itself.
    RisingRewardsTest() { settings = SettingsWith(kQuietCops); }

    /// The floor's walking zombies, first (the next the cop shoots) first.
    std::vector<Zombie*> Walking() const {
        // The list is built anew on each call, so its front changes as zombies die; take the
        // pointer again after every kill.
        std::vector<Zombie*> zombies;
        for (game::IZombie* zombie : Floor(0).Zombies()) zombies.push_back(dynamic_cast<Zombie*>(zombie));
        return zombies;
    }

    /// Where the screen shows `text`, its box as wide as the bold face writes it (pixels, from
    /// the top-left corner).
    engine::Rect OnScreen(const engine::WorldText& text) const {
        const glm::vec3 at = text.object().position();
        const float height = text.height * text.object().lossyScale().y;
        const glm::vec2 centre = ScreenOf(at);
        // Projects the text's position and a point one text height above it. Screen y grows
        // downward, so the lower point minus the upper one gives a positive height.
        const float pixels = ScreenOf(at).y - ScreenOf(at + glm::vec3(0.0f, height, 0.0f)).y;
        engine::Fonts& fonts = drawing_test::sharedFonts();
        const glm::ivec2 measured = fonts.measure(text.text, 100, text.bold);
        // The face is measured at size 100 and scaled by height: a text measured 300 by 120 and
        // shown 40 pixels high is 300 * 40 / 120 = 100 pixels wide.
        const float width = static_cast<float>(measured.x) * pixels / static_cast<float>(measured.y);
        return {centre.x - 0.5f * width, centre.y - 0.5f * pixels, width, pixels};
    }
};

}  // namespace

TEST_F(RisingRewardsTest, KillsAtOnePlaceCloseInTimeRiseClearOfEachOtherAllTheWayUp) {
    struct Case {
        const char* what;
        std::size_t kills;
        float secondsApart;
    };
    for (const Case c : {Case{"two in the same moment", 2, 0.0f}, Case{"two a moment apart", 2, 0.3f},
                         Case{"a burst of five", 5, 0.15f}}) {
        SCOPED_TRACE(c.what);
        Open(Saved(0, 0));
        Play(1.5f);  // the first zombies walk in
        ASSERT_FALSE(Walking().empty());
        const glm::vec3 place = Walking().front()->object().position();
        // Where the text rests relative to its zombie, read before any kill moves it; the first
        // zombie's value serves for all of them.
        const glm::vec3 rest = Walking().front()->_deathReward->object().localPosition();
        std::vector<const engine::WorldText*> rising;
        // Each kill at the same place (the floor sends the next zombie at once), then the frames
        // until the next, with every number still rising clear of every other.
        for (std::size_t k = 0; k < c.kills; ++k) {
            Zombie& zombie = *Walking().front();
            // Moves the next zombie to where the first one stood, so that without any spacing the
            // numbers would rise on top of each other.
            zombie.object().setPosition(place);
            zombie.ReceiveDamage(1e9f, 0.0f);
            rising.push_back(zombie._deathReward);
            // The last kill gets 0.75 s, to follow its number over its rise; the earlier ones get
            // just the gap to the next kill.
            const float until = k + 1 < c.kills ? c.secondsApart : 0.75f;
            // `t == 0.0f` forces one frame even when the gap is 0, because the hit lands in a
            // later frame and the dead zombie has to leave the floor's list before the next is
            // picked.
            for (float t = 0.0f; t < until || t == 0.0f; t += kFrame) {
                Play(kFrame);
                std::vector<engine::Rect> shown;
                for (const engine::WorldText* text : rising)
                    if (text->object().activeSelf()) shown.push_back(OnScreen(*text));
                for (std::size_t a = 0; a < shown.size(); ++a) {
                    // 540 is the screen's width in pixels; both edges of the number must lie
                    // within it.
                    EXPECT_TRUE(shown[a].x >= 0.0f && shown[a].x + shown[a].width <= 540.0f) << "on the screen";
                    // Starting at a + 1 compares each pair once and no number with itself.
                    for (std::size_t b = a + 1; b < shown.size(); ++b)
                        ASSERT_FALSE(shown[a].overlaps(shown[b]))
                            << "kill " << k << ", " << t << " s after it: numbers at " << shown[a].x << ","
                            << shown[a].y << " and " << shown[b].x << "," << shown[b].y;
                }
            }
        }
        // Together with the 0.75 s after the last kill this outlasts the rise, so no number may
        // remain registered or visible.
        Play(0.5f);
        EXPECT_EQ(game::RisingRewards::Of(*scene).Count(), 0u);
        for (const engine::WorldText* text : rising) {
            EXPECT_FALSE(text->object().activeSelf());
            EXPECT_NEAR(glm::distance(text->object().localPosition(), rest), 0.0f, 1e-4f)
                << "back at rest for the next life";
        }
    }
}

TEST_F(RisingRewardsTest, UnderDoubleIncomeAKillsNumberSaysTimesTwoInGoldAndItPaysThat) {
    struct Case {
        const char* what;
        bool doubleIncome;
        std::string mark;
        float paid;  // times the zombie's reward
    };
    // Filled by the plain case, which therefore has to come first in the list.
    float plainHeight = 0.0f;
    for (const Case& c : {Case{"plain", false, "", 1.0f}, Case{"double income", true, " \u00D72", 2.0f}}) {
        SCOPED_TRACE(c.what);
        Open(Saved(0, 0));
        if (c.doubleIncome) game::BonusSpawner::Instance(*scene)->ImprovedDoubleIncome(-1);  // TAKE
        Play(1.0f);
        Zombie& shot = *Walking().front();
        // The tap lands on the floor itself, in floor coordinates, and makes the cop fire at the
        // first zombie, which was noted down beforehand.
        Tap(ScreenOf(Floor(0).SceneObject(), {1.6f, 2.0f}));
        Play(0.2f);  // the bullet's flight
        ASSERT_TRUE(shot.IsDead());
        const engine::WorldText& text = *shot._deathReward;
        ASSERT_TRUE(text.object().activeSelf());
        EXPECT_EQ(text.text, "$ " + game::Utils::StringFromNumber(shot.Reward()) + c.mark);
        // Compares two truth values: the text has the double income colour exactly when the bonus
        // is on.
        EXPECT_EQ(text.color == shot._doubleIncomeRewardColor, c.doubleIncome);
        // The save starts without money, so the balance equals what this one kill paid.
        EXPECT_FLOAT_EQ(GameManager::Money(*scene), c.paid * shot.Reward());
        if (!c.doubleIncome) {
            plainHeight = text.height;
            continue;
        }
        EXPECT_GT(text.height, plainHeight) << "a doubled reward stands taller";
    }
}

TEST_F(RisingRewardsTest, KillsOutOfTheCamerasSightAreNotKeptSoATallBuildingCostsNothing) {
    // Eight floors, so that floor 7 exists and lies above what the camera shows.
    Open(Saved(0, 0, {engine::StoreEntry::ofInt("LanesQuantity", 8)}));
    Play(1.0f);
    // Counted before the kills, as the upper limit for the numbers that may be kept.
    const std::size_t seen = Floor(0).Zombies().size();
    ASSERT_GT(seen, 0u);
    ASSERT_FALSE(Floor(7).Zombies().empty());
    for (int floor : {7, 0}) {
        // Iterates over a copy, because the floor's own list changes as its zombies die and that
        // would invalidate the loop's iterators.
        for (game::IZombie* zombie : std::vector<game::IZombie*>(Floor(floor).Zombies()))
            zombie->ReceiveDamage(1e9f, 0.0f);
    }
    // The hits have no delay but still need a frame to land.
    Play(kFrame);
    EXPECT_GT(game::RisingRewards::Of(*scene).Count(), 0u) << "the ground floor's, which the camera shows";
    EXPECT_LE(game::RisingRewards::Of(*scene).Count(), seen) << "none of the top floor's";
}
