// The scenery spawners on a bare scene: what each places on its first frame, and the rule that
// back walls and windows never show the same variant twice in a row.
#include "scenery/PropSpawner.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "scenery/BackWallSpawner.hpp"
#include "scenery/SceneryState.hpp"
#include "scenery/WindowSpawner.hpp"
#include "support/CaseName.hpp"
#include "support/FrameTime.hpp"

using game::BackWallSpawner;
using game::PropSpawner;
using game::SceneryState;
using game::WindowSpawner;

namespace {

using test::kFrame;
constexpr glm::vec3 kPropOffset{0.25f, 0.5f, 0.0f};

// Candidates named "Variant0", "Variant1" ..., each set a little off its spot.
std::vector<PropSpawner::Prop> variants(int count) {
    std::vector<PropSpawner::Prop> props;
    for (int i = 0; i < count; ++i)
        props.emplace_back("Variant" + std::to_string(i), [](engine::SceneObject& root) -> engine::SceneObject& {
            root.setLocalPosition(kPropOffset);
            return root;
        });
    return props;
}

// The variant a spawner placed (its number), or -1 for none.
int placedVariant(const PropSpawner& spawner) {
    const engine::SceneObject* placed = spawner.Placed();
    return placed ? std::stoi(placed->name().substr(std::string("Variant").size())) : -1;
}

class PropSpawnerTest : public ::testing::Test {
protected:
    template <class Spawner = PropSpawner>
    Spawner& Add(int candidates, float chance = 1.0f, glm::vec3 at = {}) {
        engine::SceneObject& spot = scene.createObject("Spot");
        spot.setPosition(at);
        auto& spawner = spot.addComponent<Spawner>();
        spawner._props = variants(candidates);
        spawner._chanceToSpawn = chance;
        return spawner;
    }
    // Spawners of each kind placed in turn, `count` of them, each acting on its first frame.
    template <class Spawner>
    std::vector<int> PlaceInTurn(int count, int candidates, float chance) {
        std::vector<int> placed;
        for (int i = 0; i < count; ++i) {
            Spawner& spawner = Add<Spawner>(candidates, chance);
            scene.step(kFrame);
            placed.push_back(placedVariant(spawner));
        }
        return placed;
    }

    engine::Scene scene;
};

TEST_F(PropSpawnerTest, PlacesItsDecorationOnItsFirstFrameOnceAsAChildThatKeepsItsOffset) {
    PropSpawner& spawner = Add(3, 1.0f, {2.0f, 5.0f, 0.0f});
    EXPECT_EQ(spawner.Placed(), nullptr) << "nothing before the first frame";
    scene.step(kFrame);
    ASSERT_NE(spawner.Placed(), nullptr);
    EXPECT_EQ(spawner.Placed()->parent(), &spawner.object());
    EXPECT_EQ(spawner.Placed()->position(), glm::vec3(2.0f, 5.0f, 0.0f) + kPropOffset);
    for (int frame = 0; frame < 10; ++frame) scene.step(kFrame);
    EXPECT_EQ(spawner.object().children().size(), 1u) << "it acts once";
}

// Every kind of spawner, with its candidates and the chance to spawn.
struct ChanceCase {
    const char* name;
    int candidates;
    float chance;
    bool placesEveryTime;
};

void PrintTo(const ChanceCase& c, std::ostream* out) {
    *out << c.name << " (" << c.candidates << " candidates, chance " << c.chance << ")";
}

class PropSpawnerChanceTest : public PropSpawnerTest, public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(PropSpawnerChanceTest, PlacesAlwaysOrNeverAsTheChanceAndTheCandidatesSay) {
    const ChanceCase c = GetParam();
    BackWallSpawner::WallIndex(scene) = 2;
    WindowSpawner::WindowIndex(scene) = 2;
    std::vector<PropSpawner*> spawners;
    for (int i = 0; i < 100; ++i) {
        spawners.push_back(&Add<PropSpawner>(c.candidates, c.chance));
        spawners.push_back(&Add<BackWallSpawner>(c.candidates, c.chance));
        spawners.push_back(&Add<WindowSpawner>(c.candidates, c.chance));
    }
    scene.step(kFrame);
    for (const PropSpawner* spawner : spawners)
        EXPECT_EQ(spawner->Placed() != nullptr, c.placesEveryTime) << spawner->object().children().size();
    if (!c.placesEveryTime) {
        EXPECT_EQ(BackWallSpawner::WallIndex(scene), 2) << "nothing placed leaves the last variant as it was";
        EXPECT_EQ(WindowSpawner::WindowIndex(scene), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenery, PropSpawnerChanceTest,
                         ::testing::Values(ChanceCase{"NoCandidates", 0, 1.0f, false},
                                           ChanceCase{"ChanceZero", 3, 0.0f, false},
                                           ChanceCase{"ChanceOne", 3, 1.0f, true},
                                           ChanceCase{"ChanceOneOfASingleCandidate", 1, 1.0f, true}),
                         test::CaseName());

// The generator's unit draw reaches 1 exactly, once in some sixteen million draws; a spot whose
// chance is 1 is dressed then too.
TEST_F(PropSpawnerTest, AChanceOfOnePlacesEvenWhenTheDrawComesOutAtOne) {
    engine::Random& random = SceneryState::Of(scene).random;
    // Finds where the stream gives a 1, then starts a spawner's two draws just before it.
    engine::Random probe = random;
    unsigned long long before = 0;
    while (probe.value() != 1.0f) ++before;
    random.skipFloats(before - 1);  // the index draw takes the one before the 1
    engine::Random check = random;
    check.range(0, 2);
    ASSERT_EQ(check.value(), 1.0f) << "the index draw must take one number of the stream";

    PropSpawner& spawner = Add(2, 1.0f);
    scene.step(kFrame);
    EXPECT_NE(spawner.Placed(), nullptr);
}

TEST_F(PropSpawnerTest, ASingleBackWallOrWindowMayFollowItself) {
    EXPECT_EQ(PlaceInTurn<BackWallSpawner>(3, 1, 1.0f), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(PlaceInTurn<WindowSpawner>(3, 1, 1.0f), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(BackWallSpawner::WallIndex(scene), 0);
}

// Between two placed back walls (or windows) any number of spots may have placed nothing; the
// two are still told apart, for a list of two and for a longer one, and every variant comes up.
TEST_F(PropSpawnerTest, TwoBackWallsOrWindowsPlacedInTurnAreNeverTheSameVariant) {
    for (int candidates : {2, 3, 7}) {
        SCOPED_TRACE(candidates);
        BackWallSpawner::WallIndex(scene) = -1;
        WindowSpawner::WindowIndex(scene) = -1;
        std::vector<int> walls;
        std::vector<int> windows;
        int emptySpots = 0;
        for (int i = 0; i < 400; ++i) {
            // The two kinds interleave, as on a floor: each follows only its own kind.
            BackWallSpawner& wall = Add<BackWallSpawner>(candidates, 0.5f);
            WindowSpawner& window = Add<WindowSpawner>(candidates, 0.5f);
            scene.step(kFrame);
            for (auto [spawner, list] :
                 {std::pair<PropSpawner*, std::vector<int>*>{&wall, &walls}, {&window, &windows}}) {
                if (placedVariant(*spawner) < 0)
                    ++emptySpots;
                else
                    list->push_back(placedVariant(*spawner));
            }
        }
        EXPECT_GT(emptySpots, 200) << "spots that placed nothing came in between";
        for (const std::vector<int>* list : {&walls, &windows}) {
            for (std::size_t i = 1; i < list->size(); ++i) ASSERT_NE((*list)[i], (*list)[i - 1]) << "at " << i;
            for (int variant = 0; variant < candidates; ++variant)
                EXPECT_NE(std::find(list->begin(), list->end(), variant), list->end()) << variant;
        }
        EXPECT_EQ(BackWallSpawner::WallIndex(scene), walls.back());
        EXPECT_EQ(WindowSpawner::WindowIndex(scene), windows.back());
    }
}

TEST_F(PropSpawnerTest, PlainSpotsMayRepeatTheirNeighbour) {
    const std::vector<int> placed = PlaceInTurn<PropSpawner>(200, 2, 1.0f);
    bool repeated = false;
    for (std::size_t i = 1; i < placed.size(); ++i) repeated = repeated || placed[i] == placed[i - 1];
    EXPECT_TRUE(repeated) << "only back walls and windows keep to the rule";
    EXPECT_EQ(BackWallSpawner::WallIndex(scene), -1);
}

// The last variant belongs to the scene: a game started anew, or the next test, begins afresh.
TEST_F(PropSpawnerTest, EachSceneStartsWithNoVariantPlaced) {
    PlaceInTurn<BackWallSpawner>(1, 3, 1.0f);
    PlaceInTurn<WindowSpawner>(1, 3, 1.0f);
    ASSERT_NE(BackWallSpawner::WallIndex(scene), -1);
    engine::Scene next;
    EXPECT_EQ(BackWallSpawner::WallIndex(next), -1);
    EXPECT_EQ(WindowSpawner::WindowIndex(next), -1);
}

}  // namespace
