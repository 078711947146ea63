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
#include "platform/drawing/Fonts.hpp"
#include "platform/drawing/Rect.hpp"
#include "platform/drawing/WorldText.hpp"
#include "platform/scene/SceneObject.hpp"
#include "support/DrawingFixture.hpp"
#include "support/UiFlowFixture.hpp"

using game::GameManager;
using game::Zombie;

namespace {

// Only a tap fires.
constexpr const char* kQuietCops = R"({"CopAttackDelay": 1000})";

class RisingRewardsTest : public test::UiFlowFixture {
protected:
    RisingRewardsTest() { settings = SettingsWith(kQuietCops); }

    /// The floor's walking zombies, first (the next the cop shoots) first.
    std::vector<Zombie*> Walking() const {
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
        const float pixels = ScreenOf(at).y - ScreenOf(at + glm::vec3(0.0f, height, 0.0f)).y;
        engine::Fonts& fonts = drawing_test::sharedFonts();
        const glm::ivec2 measured = fonts.measure(text.text, 100, text.bold);
        const float width = static_cast<float>(measured.x) * pixels / static_cast<float>(measured.y);
        return {centre.x - 0.5f * width, centre.y - 0.5f * pixels, width, pixels};
    }
};

}  // namespace

TEST_F(RisingRewardsTest, KillsAtOnePlaceCloseInTimeRiseClearOfEachOtherAllTheWayUp) {
    struct Case {
        const char* what;
        float secondsApart;
    };
    for (const Case c : {Case{"in the same moment", 0.0f}, Case{"a moment apart", 0.3f}}) {
        SCOPED_TRACE(c.what);
        Open(Saved(0, 0));
        Play(1.0f);  // the first zombies walk in
        const std::vector<Zombie*> zombies = Walking();
        ASSERT_GE(zombies.size(), 2u);
        Zombie& first = *zombies[0];
        Zombie& second = *zombies[1];
        second.object().setPosition(first.object().position());
        const glm::vec3 rest = first._deathReward->object().localPosition();

        first.ReceiveDamage(1e9f, 0.0f);
        Play(c.secondsApart);
        second.object().setPosition(first.object().position());
        second.ReceiveDamage(1e9f, 0.0f);
        Play(kFrame);
        for (float t = 0.0f; t < 0.75f - c.secondsApart; t += kFrame) {
            ASSERT_TRUE(first._deathReward->object().activeSelf());
            ASSERT_TRUE(second._deathReward->object().activeSelf());
            const engine::Rect a = OnScreen(*first._deathReward);
            const engine::Rect b = OnScreen(*second._deathReward);
            ASSERT_FALSE(a.overlaps(b)) << "at " << t << " s: " << first._deathReward->text << " at " << a.x << ","
                                        << a.y << " and " << second._deathReward->text << " at " << b.x << "," << b.y;
            for (const engine::Rect& r : {a, b}) EXPECT_TRUE(r.x >= 0.0f && r.x + r.width <= 540.0f) << "on the screen";
            Play(kFrame);
        }
        Play(0.5f);
        EXPECT_FALSE(second._deathReward->object().activeSelf());
        EXPECT_EQ(game::RisingRewards::Of(*scene).Count(), 0u);
        const glm::vec3 back = second._deathReward->object().localPosition();
        EXPECT_NEAR(glm::distance(back, rest), 0.0f, 1e-4f) << "back at rest for the next life";
    }
}

TEST_F(RisingRewardsTest, UnderDoubleIncomeAKillsNumberSaysTimesTwoInGoldAndItPaysThat) {
    struct Case {
        const char* what;
        bool doubleIncome;
        std::string mark;
        float paid;  // times the zombie's reward
    };
    float plainHeight = 0.0f;
    for (const Case& c : {Case{"plain", false, "", 1.0f}, Case{"double income", true, " \u00D72", 2.0f}}) {
        SCOPED_TRACE(c.what);
        Open(Saved(0, 0));
        if (c.doubleIncome) game::BonusSpawner::Instance(*scene)->ImprovedDoubleIncome(-1);  // TAKE
        Play(1.0f);
        Zombie& shot = *Walking().front();
        Tap(ScreenOf(Floor(0).SceneObject(), {1.6f, 2.0f}));
        Play(0.2f);  // the bullet's flight
        ASSERT_TRUE(shot.IsDead());
        const engine::WorldText& text = *shot._deathReward;
        ASSERT_TRUE(text.object().activeSelf());
        EXPECT_EQ(text.text, "$ " + game::Utils::StringFromNumber(shot.Reward()) + c.mark);
        EXPECT_EQ(text.color == shot._doubleIncomeRewardColor, c.doubleIncome);
        EXPECT_FLOAT_EQ(GameManager::Money(*scene), c.paid * shot.Reward());
        if (!c.doubleIncome) {
            plainHeight = text.height;
            continue;
        }
        EXPECT_GT(text.height, plainHeight) << "a doubled reward stands taller";
    }
}
