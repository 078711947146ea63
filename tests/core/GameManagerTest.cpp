/*
 * Plays the game state frame by frame in a test scene and checks what its timers, saves, money and
 * levels do at given moments. A test first sets what the game must find at its start (settings,
 * stored values, the welcome's length, extra objects), then calls StartGame and plays the frames
 * it needs: saved values are loaded in the first frame, not in StartGame. Results are read from
 * the game, its scene context, the UI and the store. The store outlives CloseGame, so a test can
 * look at the last save or start a second game on it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ads/AdManager.hpp"
#include "bonuses/BonusSpawner.hpp"
#include "core/EventsManager.hpp"
#include "core/GameManager.hpp"
#include "core/SceneContext.hpp"
#include "core/Settings.hpp"
#include "floors/LaneGenerator.hpp"
#include "platform/base/Log.hpp"
#include "platform/input/Input.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/system/DateTimeText.hpp"
#include "support/CaseName.hpp"
#include "support/GameStateFixture.hpp"
#include "ui/PopUp.hpp"
#include "ui/UIManager.hpp"

using engine::Log;
using game::GameManager;
using game_test::GameStateFixture;

namespace {

constexpr float SavePeriod = 10.0f;   // the shipped balance
constexpr float BonusPeriod = 45.0f;  // the shipped bonus balance
constexpr float RunningManPeriod = 120.0f;

class GameManagerTest : public GameStateFixture {
protected:
    // Plays until `timer` restarts (it falls back), for at most `seconds`; the time it took, or
    // a negative value when it did not restart.
    float PlayUntilRestart(const std::function<float()>& timer, float seconds) {
        // The limit is checked before a frame and the restarting frame is counted in, so the
        // answer can exceed `seconds` by up to one Frame.
        for (float played = 0.0f; played < seconds; played += Frame) {
            const float before = timer();
            PlayFrames(1);
            // Compared with the frame before and not with zero, because a restarted timer need not
            // begin at zero: the bonus timer may land anywhere from -11.25 to 11.25.
            if (timer() < before) return played + Frame;
        }
        // Below every real waiting time, so a check such as EXPECT_GT(waited, BonusPeriod) also
        // fails when the timer did not restart.
        return -1.0f;
    }
    float BonusTimer() const { return game->BonusSpawnCurrentTimer(); }
};

// --- the gates of the frame ---------------------------------------------------------------------

enum class Gate { AdPlaying, WelcomeStillUp };

struct ClosedGate {
    const char* name;
    Gate gate;
};

// GoogleTest finds this through the type of its argument, so it has to stay in the namespace of
// ClosedGate; otherwise a failure would show the parameter as raw bytes.
void PrintTo(const ClosedGate& c, std::ostream* out) { *out << c.name; }

// WithParamInterface and not TestWithParam: the fixture is already a testing::Test, and a second
// one among the bases would be ambiguous.
class GameManagerGateTest : public GameManagerTest, public testing::WithParamInterface<ClosedGate> {};

// One save period behind a closed gate is enough for both halves: the save must have come, while
// each event timer must still equal its first reading to the bit. Afterwards the gate is opened to
// show that the timers were held and not broken.
TEST_P(GameManagerGateTest, EventTimersAndTheBackKeyWaitWhileTheSaveGoesOn) {
    if (GetParam().gate == Gate::WelcomeStillUp) welcomeSeconds = 1000.0f;
    StartGame();
    if (GetParam().gate == Gate::AdPlaying) {
        SkipWelcome();
        game::SceneContext::Of(*scene).IsAdPlaying = true;
    }
    // Read after the gate has closed, so the frames of SkipWelcome are already in these values.
    const float ambient = game->ZombieAmbientSoundTimer();
    const float bonus = game->BonusSpawnCurrentTimer();
    const float runningMan = game->RunningManCurrentTimer();
    const float soloZombie = game->SoloZombieSpawnCurrentTimer();
    store->replaceAll({});  // the save the welcome's frames may have made does not count

    scene->system<engine::Input>().feedKeyDown(engine::Key::Escape);
    Play(SavePeriod);

    EXPECT_TRUE(store->hasKey("Save")) << "the periodic save runs behind the gate";
    EXPECT_EQ(game->ZombieAmbientSoundTimer(), ambient);
    EXPECT_EQ(game->BonusSpawnCurrentTimer(), bonus);
    EXPECT_EQ(game->RunningManCurrentTimer(), runningMan);
    EXPECT_EQ(game->SoloZombieSpawnCurrentTimer(), soloZombie);
    EXPECT_FALSE(quitPopUp->activeSelf()) << "the back key is not read";

    game::SceneContext::Of(*scene).IsAdPlaying = false;
    if (GetParam().gate == Gate::WelcomeStillUp) game->SetWelcomeOver(true);
    PlayFrames(1);
    // Exactly one Frame more than the first reading: the ten seconds behind the gate are not made
    // up for.
    EXPECT_EQ(game->BonusSpawnCurrentTimer(), bonus + Frame) << "the timers run again once the gate opens";
}

INSTANTIATE_TEST_SUITE_P(GameManager, GameManagerGateTest,
                         testing::Values(ClosedGate{"AdPlaying", Gate::AdPlaying},
                                         ClosedGate{"WelcomeStillUp", Gate::WelcomeStillUp}),
                         test::CaseName{});

// The counterpart of the gate test: the same key press, with neither gate closed, takes effect
// within one frame.
TEST_F(GameManagerTest, TheBackKeyOpensTheQuitPopUpOnceTheWelcomeIsOver) {
    StartGame();
    SkipWelcome();
    scene->system<engine::Input>().feedKeyDown(engine::Key::Escape);
    PlayFrames(1);
    EXPECT_TRUE(quitPopUp->activeSelf());
}

// --- saving -------------------------------------------------------------------------------------

TEST_F(GameManagerTest, SavesEverySavePeriodOfPlay) {
    StartGame();
    Play(SavePeriod - Frame);
    EXPECT_FALSE(store->hasKey("Save"));
    PlayFrames(1);
    EXPECT_EQ(store->getInt("Save"), 2) << "the save is due when the timer reaches the period";
    EXPECT_EQ(store->getString("Time"), engine::DateTimeText::format(clock.now()));

    const std::string firstTime = store->getString("Time");
    // Moved by hand so that the next save writes a different Time. A save that came too early
    // would show as a changed text in the check one frame before the period.
    clock.advance(std::chrono::minutes(1));
    Play(SavePeriod - Frame);
    EXPECT_EQ(store->getString("Time"), firstTime) << "the timer started again at the save";
    PlayFrames(1);
    EXPECT_EQ(store->getString("Time"), engine::DateTimeText::format(clock.now()));
}

struct SaveTrigger {
    const char* name;
    // Takes the fixture as an argument because the cases are built before a test object exists.
    std::function<void(GameStateFixture&)> fire;
    bool saves;
};

void PrintTo(const SaveTrigger& c, std::ostream* out) { *out << c.name << (c.saves ? ": saves" : ": does not save"); }

class GameManagerSaveTriggerTest : public GameManagerTest, public testing::WithParamInterface<SaveTrigger> {};

TEST_P(GameManagerSaveTriggerTest, SavesWhenTheGameMayEnd) {
    StartGame();
    PlayFrames(2);
    game::GameManager::Instance(*scene)->ChangeMoneyAmount(42.0f);
    // No periodic save has come yet, so a Money key found later can only stem from the trigger.
    ASSERT_FALSE(store->hasKey("Money"));
    GetParam().fire(*this);
    if (GetParam().saves) {
        EXPECT_EQ(store->getInt("Money"), 42);
    } else {
        EXPECT_FALSE(store->hasKey("Money"));
    }
}

// Pausing and resuming go through the same notification with opposite flags; only the pause may
// write, since a resumed game is not about to end.
INSTANTIATE_TEST_SUITE_P(
    GameManager, GameManagerSaveTriggerTest,
    testing::Values(SaveTrigger{"Disabled", [](GameStateFixture& f) { f.game->setEnabled(false); }, true},
                    SaveTrigger{"SentToTheBackground",
                                [](GameStateFixture& f) { f.scene->notifyApplicationPause(true); }, true},
                    SaveTrigger{"Quit", [](GameStateFixture& f) { f.scene->notifyApplicationQuit(); }, true},
                    SaveTrigger{"SceneClosed", [](GameStateFixture& f) { f.CloseGame(); }, true},
                    SaveTrigger{"Resumed", [](GameStateFixture& f) { f.scene->notifyApplicationPause(false); }, false}),
    test::CaseName{});

// Until the first frame the money is still 0, not the stored 500. A save at this point would
// overwrite the player's money, so both the quit and the closing must write nothing.
TEST_F(GameManagerTest, AGameClosedBeforeItsFirstFrameLeavesTheSaveAsItWas) {
    store->setInt("Save", 2);
    store->setInt("Money", 500);
    StartGame();
    scene->notifyApplicationQuit();
    CloseGame();
    EXPECT_EQ(store->getInt("Money"), 500);
    EXPECT_FALSE(store->hasKey("Time")) << "nothing was written";
}

// --- the periodic happenings --------------------------------------------------------------------

TEST_F(GameManagerTest, AnOpenPopUpHoldsTheBonusUntilItCloses) {
    StartGame();
    SkipWelcome();
    quitPopUp->setActive(true);
    ASSERT_TRUE(game::PopUp::isOpen(*scene));

    // Fifty seconds, five past the period, without a restart: the helper answers with its negative
    // value.
    EXPECT_LT(PlayUntilRestart([&] { return BonusTimer(); }, BonusPeriod + 5.0f), 0.0f);
    EXPECT_GT(BonusTimer(), BonusPeriod) << "the timer keeps growing";

    quitPopUp->setActive(false);
    PlayFrames(1);
    // A restart does not go back to zero but to somewhere within a quarter of the period either
    // way, that is from -11.25 to 11.25 seconds.
    EXPECT_GE(BonusTimer(), -BonusPeriod / 4.0f) << "restarted in the first frame without a popup";
    EXPECT_LE(BonusTimer(), BonusPeriod / 4.0f);
}

// Both timed bonuses are running, as after two grants.
class BothBonusesRunning : public game::BonusSpawner {
public:
    // The durations are inherited members, which is why a subclass is needed: it sets them
    // directly, without two bonuses having to be granted first.
    BothBonusesRunning() {
        _doubleDamageCurrentDuration = 30.0f;
        _doubleIncomeCurrentDuration = 30.0f;
    }
};

TEST_F(GameManagerTest, WithBothBonusesRunningTheBonusTimerStillRestarts) {
    StartGame();
    // The scene's own spawner goes first, and at once, so that Instance finds the replacement; the
    // assertion below confirms that it did.
    scene->destroyImmediate(game::BonusSpawner::Instance(*scene)->object());
    scene->createObject("BonusSpawner").addComponent<BothBonusesRunning>();
    ASSERT_TRUE(game::BonusSpawner::Instance(*scene)->IsBothBonusesActive());
    SkipWelcome();

    const float waited = PlayUntilRestart([&] { return BonusTimer(); }, BonusPeriod + 1.0f);
    EXPECT_GT(waited, BonusPeriod);
    EXPECT_LE(waited, BonusPeriod + Frame + 1.0f);
}

TEST_F(GameManagerTest, DuringABossFightTheChaseIsDroppedAndTheBonusWaits) {
    StartGame();
    SkipWelcome();
    game->BossFight();
    ASSERT_TRUE(game::SceneContext::Of(*scene).isBossFight);

    // Two minutes of fight also carry the bonus timer far past its 45 seconds, so this one run
    // shows both behaviours: one timer restarts, the other only grows.
    const float waited = PlayUntilRestart([&] { return game->RunningManCurrentTimer(); }, RunningManPeriod + 1.0f);
    EXPECT_GT(waited, RunningManPeriod - 1.0f) << "the running-man timer restarts during the fight";
    EXPECT_GT(BonusTimer(), BonusPeriod) << "no bonus falls in the boss room, and the timer waits";

    // BossFight is a toggle: the second call leaves the room.
    game->BossFight();
    PlayFrames(1);
    EXPECT_LE(BonusTimer(), BonusPeriod / 4.0f) << "back in the building the bonus falls at once";
}

TEST_F(GameManagerTest, BossFightSwapsTheBuildingForTheBossRoom) {
    engine::SceneObject* cameraGameField = nullptr;
    engine::SceneObject* cameraBoss = nullptr;
    engine::SceneObject* bossRoom = nullptr;
    engine::SceneObject* building = nullptr;
    // Runs during StartGame, which is why it is set before. The pointers are kept outside the
    // lambda for the checks further down.
    configureGame = [&](GameManager& state) {
        cameraGameField = &scene->createObject("CameraGameField");
        cameraBoss = &scene->createObject("CameraBoss");
        bossRoom = &scene->createObject("BossRoom");
        building = &scene->createObject("Building");
        state.CameraGameField = cameraGameField;
        state.CameraBoss = cameraBoss;
        state.BossRoom = bossRoom;
        // Unlike the other three objects, the building is not assigned to the game state, yet it
        // must be switched with them. It is marked only by its LaneGenerator.
        building->addComponent<game::LaneGenerator>();
    };
    StartGame();
    PlayFrames(1);

    // The order matters, since the game starts in the building: the first toggle enters the room
    // and the second must restore everything.
    for (const bool inTheRoom : {true, false}) {
        game->BossFight();
        EXPECT_EQ(game::SceneContext::Of(*scene).isBossFight, inTheRoom);
        EXPECT_EQ(cameraGameField->activeSelf(), !inTheRoom);
        EXPECT_EQ(building->activeSelf(), !inTheRoom);
        EXPECT_EQ(cameraBoss->activeSelf(), inTheRoom);
        EXPECT_EQ(bossRoom->activeSelf(), inTheRoom);
    }
}

// --- money, experience and level ----------------------------------------------------------------

TEST_F(GameManagerTest, AKillPaysItsRewardAsMoneyAndExperienceTwiceDuringDoubleIncome) {
    settings = std::make_shared<const game::Settings>();  // 300 experience for the first level
    StartGame();
    PlayFrames(1);

    // The event changes the rate for later kills only: 7 is paid as 14, then, with the bonus off,
    // the next 7 brings the total to 21.
    game::EventsManager::Of(*scene).Broadcast<bool>(game::EventsType::DoubleIncome, true);
    Kill(7.0f);
    EXPECT_EQ(game::GameManager::Money(*scene), 14.0f);
    EXPECT_EQ(game->CurrentExp(), 14.0f);
    EXPECT_FLOAT_EQ(ui->Values().LevelUpFraction(), 14.0f / 300.0f);
    EXPECT_EQ(moneyText->text, "$ 14");

    game::EventsManager::Of(*scene).Broadcast<bool>(game::EventsType::DoubleIncome, false);
    Kill(7.0f);
    EXPECT_EQ(game::GameManager::Money(*scene), 21.0f);
    EXPECT_EQ(game->CurrentExp(), 21.0f);
}

TEST_F(GameManagerTest, LevelUpDropsTheSurplusAndPaysTheNewLevelsReward) {
    settings = std::make_shared<const game::Settings>();
    StartGame();
    PlayFrames(1);
    Kill(350.0f);
    // The kill alone does not raise the level: 350 of 300 experience simply waits until LevelUp is
    // called.
    ASSERT_GT(ui->Values().LevelUpFraction(), 1.0f);

    game->LevelUp();
    EXPECT_EQ(game->CurrentLevel(), 1.0f);
    // The 50 left over from 350 - 300 are not carried into the next level, and the reward of 11
    // adds to the money only.
    EXPECT_EQ(game->CurrentExp(), 0.0f);
    EXPECT_FLOAT_EQ(game->ExpTillLevel(), 330.0f);
    EXPECT_EQ(ui->Values().LevelUpFraction(), 0.0f);
    EXPECT_FLOAT_EQ(game::GameManager::Money(*scene), 350.0f + 11.0f);
    EXPECT_TRUE(logged.contains(Log::Level::Info, "PassiveIncome: 0"));
    EXPECT_TRUE(logged.contains(Log::Level::Info, "Reward: 11"));
}

TEST_F(GameManagerTest, LevelsTillNewLaneCountsFromTheStartingFloors) {
    settings = std::make_shared<const game::Settings>();  // one starting floor
    StartGame();
    PlayFrames(1);
    struct Case {
        int level;
        int floors;
        int expected;
    };
    // Sorted by level: the game levels up from one case to the next.
    for (const Case& c :
         {Case{0, 1, 5}, Case{5, 1, 0}, Case{5, 2, 5}, Case{12, 3, 3}, Case{15, 3, 0}, Case{16, 3, -1}}) {
        while (game->CurrentLevel() < static_cast<float>(c.level)) game->LevelUp();
        // With one starting floor and five levels per lane the answer is floors * 5 - level: 3 * 5
        // - 12 = 3. It is not clamped, so at level 16 with three floors it is -1.
        EXPECT_EQ(game->LevelsTillNewLane(c.floors), c.expected)
            << "level " << c.level << ", " << c.floors << " floors";
    }
    // Changed while the game runs, and used by the very next call: 3 * 3 - 16 = -7.
    game->LevelsPerLane = 3;
    EXPECT_EQ(game->LevelsTillNewLane(3), 9 - 16);
}

// --- one game state per scene -------------------------------------------------------------------

TEST_F(GameManagerTest, ASecondGameStateRemovesItselfWithoutLoadingOrPaying) {
    store->setInt("Save", 2);
    store->setInt("Money", 100);
    StartGame();
    engine::SceneObject& second = scene->createObject("SecondGameManager");
    second.addComponent<GameManager>(*store, clock);
    // Taken before the frame, because the object is destroyed during it and `second` must not be
    // used afterwards.
    const engine::ObjectId secondId = second.id();
    PlayFrames(1);

    EXPECT_FALSE(scene->isAlive(secondId));
    EXPECT_EQ(game::GameManager::Instance(*scene), game);
    EXPECT_EQ(game::GameManager::Money(*scene), 100.0f) << "the saved money is loaded once";
    // Were the second game state still listening for kills, this one would be paid twice and give
    // 110.
    Kill(5.0f);
    EXPECT_EQ(game::GameManager::Money(*scene), 105.0f) << "a kill is paid once";
}

TEST_F(GameManagerTest, ANewGameStateStartsWithFreshStaticState) {
    StartGame();
    PlayFrames(1);
    game::GameManager::Instance(*scene)->ChangeMoneyAmount(50.0f);
    game->BossFight();
    // Closing saves the 50 and leaves the boss fight unfinished, so the next game has both money
    // and a flag it could wrongly inherit.
    CloseGame();

    StartGame();
    EXPECT_EQ(game::GameManager::Money(*scene), 0.0f) << "before loading, the money is none of an earlier game's";
    EXPECT_FALSE(game::SceneContext::Of(*scene).isBossFight);
    PlayFrames(1);
    EXPECT_EQ(game::GameManager::Money(*scene), 50.0f) << "the saved money";
}

}  // namespace
