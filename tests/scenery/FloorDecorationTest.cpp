// The scenery of the game's own building, headless on a real saved game: every floor of a
// tall building is dressed from its spots, as looks behind the actors, culled with the floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assembly/FloorScenery.hpp"
#include "assembly/GameContext.hpp"
#include "assembly/GameScene.hpp"
#include "core/GameManager.hpp"
#include "core/ILane.hpp"
#include "core/Settings.hpp"
#include "culling/CulledLook.hpp"
#include "figures/DrawOrder.hpp"
#include "floors/LaneGenerator.hpp"
#include "platform/base/ManualClock.hpp"
#include "platform/drawing/Shape.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/store/SqliteStore.hpp"
#include "platform/store/StoreEntry.hpp"
#include "platform/system/DateTimeText.hpp"
#include "scenery/PropSpawner.hpp"
#include "scenery/SceneryState.hpp"
#include "support/FrameTime.hpp"
#include "support/ShippedAssets.hpp"
#include "support/TempDir.hpp"

namespace {

using test::kFrame;
constexpr int kFloors = 12;

class FloorDecorationTest : public ::testing::Test {
protected:
    /// A game of `kFloors` floors saved with `seed`; `sceneryFromSeed`, when given, dresses it as
    /// the game of that seed would be dressed.
    void Open(int seed = 0, std::optional<int> sceneryFromSeed = std::nullopt) {
        scene.reset();  // a game open before saves as it goes: before the new game is written
        store.replaceAll({engine::StoreEntry::ofInt("Save", 2), engine::StoreEntry::ofInt("Seed", seed),
                          engine::StoreEntry::ofInt("LanesQuantity", kFloors),
                          engine::StoreEntry::ofString("Time", engine::DateTimeText::format(clock.now()))});
        scene = std::make_unique<engine::Scene>();
        game::GameScene::build(*scene,
                               game::GameContext{testing_support::shippedAssets(settings), store, dir.path(), clock});
        if (sceneryFromSeed) game::SceneryState::Of(*scene).SeedFromGame(*sceneryFromSeed);
        for (int frame = 0; frame < 10; ++frame) scene->step(kFrame);
    }
    /// What every spot of the building placed, floor by floor ("" for nothing).
    std::vector<std::string> Dressing() const {
        std::vector<std::string> placed;
        for (int floor = 0; floor < kFloors; ++floor)
            for (const game::PropSpawner* spawner : Spawners(floor))
                placed.push_back(spawner->Placed() ? spawner->Placed()->name() : "");
        return placed;
    }
    engine::SceneObject& FloorRoot(int index) const {
        return game::LaneGenerator::Instance(*scene)->Lanes().at(static_cast<std::size_t>(index))->SceneObject();
    }
    // The spawners of a floor, in the order they act.
    std::vector<game::PropSpawner*> Spawners(int index) const {
        std::vector<game::PropSpawner*> spawners;
        if (const engine::SceneObject* scenery = FloorRoot(index).findChild("Scenery"))
            scenery->getComponentsInChildren(spawners);
        return spawners;
    }
    // The name of what the floor's spot `spot` placed, or "" when it placed nothing.
    std::string PlacedAt(int floor, const std::string& spot) const {
        for (const game::PropSpawner* spawner : Spawners(floor))
            if (spawner->object().name() == spot && spawner->Placed()) return spawner->Placed()->name();
        return {};
    }

    test::TempDir dir;
    engine::SqliteStore store{dir / "savegame.db"};
    engine::ManualClock clock{std::chrono::sys_days{std::chrono::year{2025} / 6 / 1} + std::chrono::hours{9}};
    std::shared_ptr<const game::Settings> settings = game::Settings::Load(testing_support::shippedFolder());
    std::unique_ptr<engine::Scene> scene;
};

TEST_F(FloorDecorationTest, EveryFloorIsDressedFromItsSpotsAndNoTwoBackWallsInARowAlike) {
    Open();
    int decorations = 0;
    std::vector<std::string> walls;
    for (int floor = 0; floor < kFloors; ++floor) {
        SCOPED_TRACE(floor);
        const std::vector<game::PropSpawner*> spawners = Spawners(floor);
        ASSERT_EQ(spawners.size(), 7u) << "a back wall, two windows and four places for furniture";
        for (const game::PropSpawner* spawner : spawners) decorations += spawner->Placed() ? 1 : 0;
        if (std::string wall = PlacedAt(floor, "BackWallSpot"); !wall.empty()) walls.push_back(wall);
        EXPECT_EQ(FloorRoot(floor).findChild("Room")->findChild("Poster"), nullptr) << "no fixed decoration is left";
    }
    EXPECT_GT(decorations, kFloors * 3) << "most spots are dressed";
    EXPECT_GE(walls.size(), static_cast<std::size_t>(kFloors / 2));
    for (std::size_t i = 1; i < walls.size(); ++i) EXPECT_NE(walls[i], walls[i - 1]) << "at " << i;
    EXPECT_GE(std::set<std::string>(walls.begin(), walls.end()).size(), 4u) << "the building is not repetitive";
}

// A decoration never stands in the way of play: it is drawn behind the cop, the zombies and the
// floor's plates, and has no volume that a tap could hit instead of a zombie or the floor.
// Each player's building is dressed its own way, from the saved game's seed, and the same way at
// every start of that game.
TEST_F(FloorDecorationTest, TwoSeedsDressTheBuildingDifferentlyAndOneSeedAlwaysAlike) {
    Open(1);
    const std::vector<std::string> first = Dressing();
    Open(2);
    const std::vector<std::string> second = Dressing();
    Open(1);
    EXPECT_EQ(Dressing(), first) << "the same game, dressed the same at its next start";
    EXPECT_NE(second, first);
}

// The scenery draws from its own stream: how the floors are dressed changes nothing of what a
// seeded game plays and pays.
TEST_F(FloorDecorationTest, ASeededGamePaysTheSameHoweverItsFloorsAreDressed) {
    const auto moneyAfterPlaying = [&] {
        for (int frame = 0; frame < 600; ++frame) scene->step(kFrame);
        return game::GameManager::Money(*scene);
    };
    Open(3);
    const std::vector<std::string> dressed = Dressing();
    const double money = moneyAfterPlaying();
    Open(3, 4);
    ASSERT_NE(Dressing(), dressed) << "dressed as another game would be";
    EXPECT_EQ(moneyAfterPlaying(), money);
    EXPECT_GT(money, 0.0);
}

TEST_F(FloorDecorationTest, DecorationsAreLooksBehindTheActorsWithoutTapVolumes) {
    Open();
    int checked = 0;
    for (int floor = 0; floor < kFloors; ++floor)
        for (const game::PropSpawner* spawner : Spawners(floor)) {
            const engine::SceneObject* placed = spawner->Placed();
            if (!placed) continue;
            SCOPED_TRACE(placed->name());
            std::vector<engine::Shape*> shapes;
            placed->getComponentsInChildren(shapes);
            std::vector<engine::Collider*> volumes;
            placed->getComponentsInChildren(volumes);
            EXPECT_FALSE(shapes.empty());
            EXPECT_TRUE(volumes.empty());
            for (const engine::Shape* shape : shapes) EXPECT_LT(shape->sortingOrder, game::draw_order::actors);
            ++checked;
        }
    EXPECT_GT(checked, 0);
    EXPECT_NE(FloorRoot(0).findChild("Scenery")->getComponent<game::CulledLook>(), nullptr) << "culled with its floor";
}

// With the camera on the ground floor, the top floors' decorations are switched off like their
// rooms, and those in view are on.
TEST_F(FloorDecorationTest, DecorationsOutOfViewAreSwitchedOffWithTheirFloor) {
    Open();
    auto placedOn = [&](int floor) {
        std::vector<const engine::SceneObject*> placed;
        for (const game::PropSpawner* spawner : Spawners(floor))
            if (spawner->Placed()) placed.push_back(spawner->Placed());
        return placed;
    };
    ASSERT_FALSE(placedOn(0).empty());
    ASSERT_FALSE(placedOn(kFloors - 1).empty());
    for (const engine::SceneObject* decoration : placedOn(0))
        EXPECT_TRUE(decoration->activeInHierarchy()) << decoration->name();
    for (const engine::SceneObject* decoration : placedOn(kFloors - 1))
        EXPECT_FALSE(decoration->activeInHierarchy()) << decoration->name();
    EXPECT_FALSE(FloorRoot(kFloors - 1).findChild("Room")->activeSelf());
}

// A floor made far out of view is dressed on its first frame all the same, even when that frame
// follows undrawn ones (the culling then checks every look at once, before the spawners act),
// and its scenery is switched off from then on.
TEST_F(FloorDecorationTest, AFloorMadeOutOfViewIsDressedOnItsFirstFrame) {
    Open();
    scene->setDrawn(false);
    scene->step(kFrame);
    game::LaneGenerator::Instance(*scene)->GenerateLane();
    scene->setDrawn(true);
    scene->step(kFrame);
    int placed = 0;
    for (const game::PropSpawner* spawner : Spawners(kFloors)) placed += spawner->Placed() ? 1 : 0;
    EXPECT_GT(placed, 0);
    for (int frame = 0; frame < 4; ++frame) scene->step(kFrame);
    EXPECT_FALSE(FloorRoot(kFloors).findChild("Scenery")->activeSelf());
}

}  // namespace
