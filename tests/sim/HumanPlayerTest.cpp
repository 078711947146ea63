// The simulator's human player on the game's own scene: it sees only the screen, acts only
// through the finger's taps and drags, a quarter of a second behind what it saw, never faster
// than four taps a second and off its mark by a person's aim.
#include <gtest/gtest.h>

#include <cmath>

#include "core/GameManager.hpp"
#include "core/TrainingSteps.hpp"
#include "events/RunningManManager.hpp"
#include "floors/Lane.hpp"
#include "floors/LaneGenerator.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "sim/HumanPlayer.hpp"
#include "sim/Perception.hpp"
#include "support/UiFlowFixture.hpp"
#include "ui/UIManager.hpp"

namespace {

using game::HumanPlayer;
using game::Perception;

constexpr const char* kQuietStreet =
    R"({"RunningManEventDelay": 100000, "SoloZombieSpawnDelay": 100000, "BossAccessTimer": 100000})";

class HumanPlayerTest : public test::UiFlowFixture {
protected:
    game::RunningManManager& Chase() const { return *game::RunningManManager::Instance(*scene); }
    /// Frames of play with the human acting after each, as the simulator runs them.
    void PlayAsHuman(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
            scene->step(kFrame);
            human.act(*scene);
        }
    }
    int SeenStreetZombies() const {
        return static_cast<int>(Perception::Look(*scene).all(Perception::Kind::EventZombie).size());
    }

    HumanPlayer human{7};
};

TEST_F(HumanPlayerTest, ItTapsALitUpgradePlateAndBuysThroughThePopup) {
    settings = SettingsWith(kQuietStreet);
    Open(Saved(5000, 1));
    const Perception before = Perception::Look(*scene);
    const auto plates = before.all(Perception::Kind::UpgradePlate);
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_TRUE(plates.front()->lit) << "$ 5000 pays the first rank";
    EXPECT_EQ(before.money(), 5000.0);

    PlayAsHuman(4.0f);
    EXPECT_GE(Floor(0).CurrentUpgradeLevel(), 1);
    EXPECT_LT(game::GameManager::Money(*scene), 5000.0f);
    EXPECT_FALSE(Shown("UpgradePopup")) << "closed with CANCEL once the money no longer paid";
    // The plate, UPGRADE while the money paid, CANCEL: taps only, each inside the screen.
    ASSERT_GE(human.history().size(), 3u);
    for (const HumanPlayer::Gesture& gesture : human.history()) {
        EXPECT_FALSE(gesture.drag);
        EXPECT_TRUE(before.onScreen(gesture.aimed)) << gesture.aimed.x << ", " << gesture.aimed.y;
    }
}

// The running man's pack keeps it busy: every gesture is made on a look at least a reaction
// time old, a reaction time after the one before, and lands off its mark as a person's would.
TEST_F(HumanPlayerTest, ItReactsAQuarterSecondLateTapsFourTimesASecondAtMostAndSavesTheRunningMan) {
    settings = SettingsWith(kQuietStreet);
    Open(Saved(0, 1));
    Chase().StartEvent();
    PlayAsHuman(20.0f);
    EXPECT_TRUE(Chase().Pack().empty()) << "the pack shot down";
    EXPECT_FALSE(Shown("EventWinPopUp")) << "its SAVED! screen closed with GREAT!";

    const auto& taps = human.history();
    ASSERT_GE(taps.size(), 15u);
    double squares = 0.0;
    for (std::size_t i = 0; i < taps.size(); ++i) {
        EXPECT_GE(taps[i].time - taps[i].seenAt, HumanPlayer::reactionSeconds - 1e-6) << "tap " << i;
        if (i > 0) {
            EXPECT_GE(taps[i].time - taps[i - 1].time, 0.25 - 1e-6) << "tap " << i;
        }
        const glm::vec2 miss = taps[i].landed - taps[i].aimed;
        squares += miss.x * miss.x + miss.y * miss.y;
    }
    const double spread = std::sqrt(squares / (2.0 * static_cast<double>(taps.size())));
    EXPECT_NEAR(spread, HumanPlayer::aimErrorPixels, 3.0);
}

// With the building scrolled up, the lone zombie walks the street below the screen: the human
// neither sees it nor taps it. Back at the street, it is seen and sniped.
TEST_F(HumanPlayerTest, WhatIsOffTheScreenIsNeitherSeenNorTapped) {
    settings = SettingsWith(
        R"({"RunningManEventDelay": 100000, "SoloZombieSpawnDelay": 100000, "BossAccessTimer": 100000, "UpgradeCost": 1e9})");
    Open(Saved(0, 30, {engine::StoreEntry::ofInt("LanesQuantity", 6)}));
    Drag({270.0f, 300.0f}, {270.0f, 900.0f}, 0.3f);
    Drag({270.0f, 300.0f}, {270.0f, 900.0f}, 0.3f);
    Play(1.0f);
    Chase().SpawnSoloZombie();
    for (int look = 0; look < 3; ++look) {
        PlayAsHuman(0.1f);
        ASSERT_EQ(SeenStreetZombies(), 0) << "the street is out of view";
    }
    // Nothing to tap up there (the upgrades cost a fortune): at most a stroke back toward the street.
    for (const HumanPlayer::Gesture& gesture : human.history()) EXPECT_TRUE(gesture.drag);
    ASSERT_NE(Chase().SoloZombie(), nullptr);
    const std::size_t gesturesUpThere = human.history().size();

    game::UIManager::Instance(*scene)->ResetCamera();  // the street in view again, as the lessons do it
    scene->step(kFrame);
    EXPECT_EQ(SeenStreetZombies(), 1);
    PlayAsHuman(4.0f);
    EXPECT_GT(human.history().size(), gesturesUpThere);
    EXPECT_EQ(Chase().SoloZombie(), nullptr) << "sniped down once in view";
}

// A new game: the hand shows the first upgrade, then UPGRADE in its popup; the human follows it.
TEST_F(HumanPlayerTest, ANewPlayerLearnsTheFirstUpgradeFromTheHand) {
    settings = SettingsWith(kQuietStreet);
    Open();
    PlayAsHuman(45.0f);
    EXPECT_TRUE(game::GameManager::IsTrainingStepDone(*scene, game::TrainingSteps::LaneUpgrade1));
    EXPECT_TRUE(game::GameManager::IsTrainingStepDone(*scene, game::TrainingSteps::LaneUpgrade2));
    EXPECT_GE(Floor(0).CurrentUpgradeLevel(), 1);
}

// The floors by the street at their top rank, the upper ones far below it and money to spare:
// the top floors' plates are grey, so the human looks past them and buys ranks higher up, where
// it once kept opening the popups of the floors with nothing left to buy.
TEST_F(HumanPlayerTest, FloorsAtTheirTopRankShowGreyPlatesAndTheHumanBuysHigherUp) {
    using engine::StoreEntry;
    settings = SettingsWith(kQuietStreet);
    std::vector<StoreEntry> floors{StoreEntry::ofInt("LanesQuantity", 6)};
    for (int floor = 0; floor < 6; ++floor)
        floors.push_back(StoreEntry::ofInt("Lane" + std::to_string(floor) + "Level", floor < 4 ? 100 : 10));
    Open(Saved(2000000000, 91, floors));

    const Perception street = Perception::Look(*scene);
    const auto plates = street.all(Perception::Kind::UpgradePlate);
    ASSERT_FALSE(plates.empty());
    for (const Perception::Figure* plate : plates) EXPECT_FALSE(plate->lit) << "a plate at the top rank drawn bright";

    PlayAsHuman(90.0f);
    for (int floor = 0; floor < 4; ++floor) EXPECT_EQ(Floor(floor).CurrentUpgradeLevel(), 100);
    EXPECT_GT(Floor(4).CurrentUpgradeLevel() + Floor(5).CurrentUpgradeLevel(), 20) << "no rank bought higher up";
}

}  // namespace

// The HUD's bands are solid: a floor scrolled under the top band shows nothing of itself, its
// plates and prices included, so the player cannot read or choose what lies there.
TEST_F(HumanPlayerTest, NothingUnderTheHudsSolidBandsIsSeen) {
    settings = SettingsWith(kQuietStreet);
    Open(Saved(1000000, 30, {engine::StoreEntry::ofInt("LanesQuantity", 6)}));
    int under = 0;
    for (int stroke = 0; stroke < 12; ++stroke) {
        Drag({270.0f, 500.0f}, {270.0f, 560.0f}, 0.1f);
        const Perception sight = Perception::Look(*scene);
        for (const Perception::Figure& figure : sight.figures) {
            EXPECT_FALSE(sight.hidden(figure.aim)) << "a figure seen through a band";
            for (const Perception::Word& word : figure.words) EXPECT_FALSE(sight.hidden(word.at)) << word.text;
        }
        for (const Perception::Widget& widget : sight.widgets) under += widget.opaque ? 1 : 0;
    }
    EXPECT_GT(under, 0) << "the bands are solid panels";
}

// A building of 23 floors, every plate on the way up lit: a player who can pay for the next
// floor goes up and buys it, and does not spend the climb on the plates (nor give up the climb
// as the building's end each time a plate or a chase stopped the view).
TEST_F(HumanPlayerTest, WithTheNextFloorPaidForItClimbsATallBuildingAndBuysIt) {
    using engine::StoreEntry;
    std::vector<StoreEntry> floors{StoreEntry::ofInt("LanesQuantity", 23)};
    for (int floor = 0; floor < 23; ++floor)
        floors.push_back(StoreEntry::ofInt("Lane" + std::to_string(floor) + "Level", 72));
    Open(Saved(2000000000, 134, floors));
    PlayAsHuman(240.0f);
    EXPECT_GE(game::LaneGenerator::Instance(*scene)->Lanes().size(), 25u);
}
