#include <gtest/gtest.h>

#include "core/EventConnection.hpp"
#include "core/EventsManager.hpp"
#include "core/GameManager.hpp"
#include "core/IZombie.hpp"
#include "core/SavedGame.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/scene/SceneObject.hpp"
#include "support/UiFlowFixture.hpp"

namespace {

// One of two games alive at once: the game's own scene, headless, on a saved game of its own.
class Game : public test::UiFlowFixture {
public:
    using UiFlowFixture::kFrame;
    using UiFlowFixture::Object;
    using UiFlowFixture::Open;
    using UiFlowFixture::Play;
    using UiFlowFixture::Saved;
    using UiFlowFixture::scene;

    double Money() const { return game::GameManager::Money(*scene); }
    std::string MoneyShown() const { return Object("Money").getComponent<engine::Text>()->text; }

private:
    void TestBody() override {}
};

// Adds up the rewards of the kills that one scene's bus tells of.
struct KillLedger {
    explicit KillLedger(engine::Scene& scene)
        : connection(game::EventsManager::Of(scene).AddListener(game::EventsType::ZombieDied,
                                                                game::HandlerOf<&KillLedger::OnZombieDied>(this))) {}
    void OnZombieDied(game::IZombie* zombie) {
        ++kills;
        rewards += zombie->Reward();
    }
    int kills = 0;
    double rewards = 0.0;
    game::EventConnection connection;
};

// A building of three floors with every lesson learnt, the same for both games.
std::vector<engine::StoreEntry> ThreeFloors() {
    return Game::Saved(
        0, 3, {engine::StoreEntry::ofInt("LanesQuantity", 3), engine::StoreEntry::ofInt(game::SavedGame::SeedKey, 41)});
}

}  // namespace

TEST(TwoScenes, AKillInOneScenePaysThatSceneOnly) {
    Game a;
    Game b;
    a.Open(ThreeFloors());
    b.Open(ThreeFloors());
    const double moneyOfB = b.Money();
    const std::string shownOfB = b.MoneyShown();
    const double moneyOfA = a.Money();
    KillLedger killsOfA(*a.scene);

    a.Play(8.0f);  // A's cops fire and kill on their own; B stands still meanwhile

    ASSERT_GT(killsOfA.kills, 0);
    EXPECT_NEAR(a.Money() - moneyOfA, killsOfA.rewards, 1e-3 * killsOfA.rewards) << "A is paid its own kills";
    EXPECT_EQ(b.Money(), moneyOfB) << "A's kills pay nothing in B";
    EXPECT_EQ(b.MoneyShown(), shownOfB);
}

TEST(TwoScenes, TheSameSeededGamePlayedInEachEarnsTheSame) {
    constexpr int kFrames = 20 * 60;
    double aloneMoney = 0.0;
    {
        Game alone;
        alone.Open(ThreeFloors());
        for (int frame = 0; frame < kFrames; ++frame) alone.scene->step(Game::kFrame);
        aloneMoney = alone.Money();
    }
    Game a;
    Game b;
    a.Open(ThreeFloors());
    b.Open(ThreeFloors());
    // Frame by frame in turn, as two scenes of one process would run: each draws its own chances.
    for (int frame = 0; frame < kFrames; ++frame) {
        a.scene->step(Game::kFrame);
        b.scene->step(Game::kFrame);
    }
    EXPECT_GT(aloneMoney, 0.0);
    EXPECT_EQ(a.Money(), aloneMoney) << "each earns what the game earns alone";
    EXPECT_EQ(b.Money(), aloneMoney);
    EXPECT_EQ(a.MoneyShown(), b.MoneyShown());
}
