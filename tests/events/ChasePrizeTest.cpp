// A saved chase pays: the civilian's thanks is a share of what the building earns in play, shown
// rising under "SAVED!", and the money rose by just that.
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.hpp"
#include "core/IZombie.hpp"
#include "core/Utils.hpp"
#include "events/RunningManManager.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/store/StoreEntry.hpp"
#include "sounds/AudioManager.hpp"
#include "support/UiFlowFixture.hpp"

using game::GameManager;

namespace {

class ChasePrizeTest : public test::UiFlowFixture {
protected:
    void SetUp() override {
        // Only the chase the test starts, and floors that hold their fire: the chase's pay alone.
        settings = SettingsWith(R"({"RunningManEventDelay": 100000, "SoloZombieSpawnDelay": 100000,
                                    "CopAttackDelay": 100000, "ChasePrizeSeconds": 30})");
        Open(Saved(0, 1, {engine::StoreEntry::ofString("PlayIncome", "1000")}));
    }
    game::RunningManManager& Chase() const { return *game::RunningManManager::Instance(*scene); }
    GameManager& Game() const { return *GameManager::Instance(*scene); }
    std::string Text(const std::string& name, const std::string& inside) const {
        return Object(name, inside).getComponent<engine::Text>()->text;
    }

    /// Snipes the pack on the screen, a tap at a zombie's chest whenever the sniper is ready,
    /// until the civilian is saved; false when he was not within `seconds`.
    bool SnipeThePack(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (Shown("EventWinPopUp")) return true;
            const game::IZombie* target = nullptr;
            for (const game::IZombie* zombie : Chase().Pack()) {
                const glm::vec2 at = ScreenOf(zombie->SceneObject(), {0.0f, 0.9f});
                if (zombie->SceneObject().activeInHierarchy() && at.x > 10.0f && at.x < 530.0f) target = zombie;
            }
            if (target && game::AudioManager::Instance(*scene)->IsSniperShotReady())
                Tap(ScreenOf(target->SceneObject(), {0.0f, 0.9f}));
            else
                scene->step(kFrame);
        }
        return Shown("EventWinPopUp");
    }
};

}  // namespace

TEST_F(ChasePrizeTest, ASavedChasePaysWhatSavedShows) {
    const float money = Game().Money(), experience = Game().CurrentExp();
    Chase().StartEvent();
    ASSERT_TRUE(SnipeThePack(40.0f));
    const float paid = Game().Money() - money;
    EXPECT_NEAR(paid, 30.0f * 1000.0f, 0.1f * 30.0f * 1000.0f) << "half a minute of the building's play income";
    EXPECT_EQ(Game().CurrentExp(), experience) << "money: experience comes from kills";
    EXPECT_EQ(Text("Title", "EventWinPopUp"), "SAVED!");
    Play(1.0f);
    EXPECT_EQ(Text("Prize", "EventWinPopUp"), "+ " + game::Utils::MoneyText(*scene, paid));
    TapWidget("Great", "EventWinPopUp");
    EXPECT_FALSE(Shown("EventWinPopUp"));
    EXPECT_FLOAT_EQ(Game().Money() - money, paid) << "GREAT! only closes it";
}
