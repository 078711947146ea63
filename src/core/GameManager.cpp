#include "core/GameManager.hpp"

#include <algorithm>
#include <cstdint>

#include "core/Balance.hpp"
#include "core/Bonuses.hpp"
#include "core/EventsManager.hpp"
#include "core/IAmbientSounds.hpp"
#include "core/IBonusDrops.hpp"
#include "core/IBuilding.hpp"
#include "core/IHud.hpp"
#include "core/ILane.hpp"
#include "core/IStreetEvents.hpp"
#include "core/IZombie.hpp"
#include "core/SavedGame.hpp"
#include "core/SavedGameRules.hpp"
#include "core/SceneContext.hpp"
#include "core/Settings.hpp"
#include "core/TrainingSteps.hpp"
#include "platform/base/Clock.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/Random.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/store/StoreError.hpp"
#include "platform/store/StoreTransaction.hpp"
#include "platform/system/DateTimeText.hpp"

namespace game {

namespace {

// A new saved game's seed is one of 0 ... 499.
constexpr int SeedCount = 500;

int NewSeed(engine::Random& random) { return random.range(0, SeedCount); }

void UseSeed(engine::Random& random, int seed) { random.setSeed(static_cast<std::uint32_t>(seed)); }

// Periodic timers restart at a random offset in [-spread, spread], so the next period varies.
float RandomRestart(engine::Random& random, float spread) { return random.range(-spread, spread); }

// An empty handle is skipped, so a scene may leave a camera or the boss room unset.
void SetActive(const engine::ObjectHandle& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

GameManager::GameManager(engine::KeyValueStore& store, const engine::Clock& clock) : _store(store), _clock(clock) {}

// --- money, experience, level ------------------------------------------------------------------

double GameManager::Money(engine::Scene& scene) {
    const GameManager* game = Instance(scene);
    return game ? game->Money() : 0.0;
}

void GameManager::ChangeMoneyAmount(double value) {
    _money.Add(value);
    if (IHud* hud = Hud()) hud->UpdateMoney(_money.Value());
}

// Summed afresh from the floors at each call, with nothing cached, so an upgrade counts at once.
// Without a building the income is 0.
float GameManager::PassiveIncome() const {
    float income = 0.0f;
    if (const IBuilding* building = Building()) {
        for (const ILane* lane : building->Lanes()) income = balance::Sum(income, lane->LaneIncomePerSecond());
    }
    return income;
}

float GameManager::PassiveIncome(engine::Scene& scene) {
    const GameManager* game = Instance(scene);
    return game ? game->PassiveIncome() : 0.0f;
}

float GameManager::PlayIncome() const {
    return _playIncome.HasMeasure() ? static_cast<float>(_playIncome.PerSecond()) : PassiveIncome();
}

float GameManager::PlayIncome(engine::Scene& scene) {
    const GameManager* game = Instance(scene);
    return game ? game->PlayIncome() : 0.0f;
}

int GameManager::LevelsTillNewLane() const {
    const IBuilding* building = Building();
    return LevelsTillNewLane(building ? static_cast<int>(building->Lanes().size()) : 0);
}

int GameManager::LevelsTillNewLane(int laneCount) const {
    const int levelsForNextLane = balance::LevelForFloor(Balance(), LevelsPerLane, laneCount);
    return SavedGame::ToInt(static_cast<float>(levelsForNextLane) - _currentLevel);
}

// The list is filled by StartNewGame or LoadTrainingStages. A step outside it is ignored and does
// not grow the list.
void GameManager::MarkTrainingStepDone(int step) {
    if (step >= 0 && static_cast<std::size_t>(step) < _trainingStages.size()) _trainingStages[step] = true;
}

bool GameManager::IsTrainingStepDone(int step) const {
    return step >= 0 && static_cast<std::size_t>(step) < _trainingStages.size() && _trainingStages[step];
}

// Without a game state a lesson counts as done, whereas the member form reports an out-of-range
// step as not done.
bool GameManager::IsTrainingStepDone(engine::Scene& scene, TrainingSteps step) {
    const GameManager* game = Instance(scene);
    return !game || game->IsTrainingStepDone(static_cast<int>(step));
}

void GameManager::MarkTrainingStepDone(engine::Scene& scene, TrainingSteps step) {
    if (GameManager* game = Instance(scene)) game->MarkTrainingStepDone(static_cast<int>(step));
}

IHud* GameManager::Hud() const { return SceneContext::Of(scene()).Instance<IHud>(); }

IBuilding* GameManager::Building() const { return SceneContext::Of(scene()).Instance<IBuilding>(); }

// Returns null during a boss fight even if the street exists, which is how RunningManTimer and
// SoloZombieTimer skip their events there.
IStreetEvents* GameManager::StreetEvents() const {
    const SceneContext& context = SceneContext::Of(scene());
    return context.isBossFight ? nullptr : context.Instance<IStreetEvents>();
}

float GameManager::ExpForLevel(float level) const { return balance::ExpForLevel(Balance(), level); }

void GameManager::ChangeExpAmount(double value) {
    _currentExp.Add(value);
    if (IHud* hud = Hud()) hud->UpdateLevelUpButton(_currentExp.Value() / _expTillLevel);
}

float GameManager::LevelUp() {
    _currentLevel += 1.0f;
    _currentExp = ExactSum();
    _expTillLevel = ExpForLevel(_currentLevel);
    if (IHud* hud = Hud()) hud->UpdateLevelUpButton(0.0f);
    const float reward = balance::LevelUpReward(Balance(), _currentLevel);
    engine::Log::info("PassiveIncome: {}", PassiveIncome());
    engine::Log::info("Reward: {}", reward);
    ChangeMoneyAmount(reward);
    // Whoever levels the player up (the button, the developer shortcut), the HUD shows the new level.
    if (IHud* hud = Hud()) hud->UpdateValues();
    return reward;
}

// --- bus handlers ------------------------------------------------------------------------------

void GameManager::OnZombieDied(IZombie* zombie) {
    // The floors' own pay: the street's zombies are the chase's, the doubling is the bonus's.
    if (!zombie->EventZombie()) _playIncome.Earned(zombie->Reward());
    float reward = zombie->Reward();
    if (_isDoubleIncome) reward += reward;
    ChangeMoneyAmount(reward);
    ChangeExpAmount(reward);
}

void GameManager::OnDoubleIncome(bool value) { _isDoubleIncome = value; }

void GameManager::OnInstantMoney() { ChangeMoneyAmount(BonusBalance().InstantMoney(PlayIncome())); }

// --- the boss room -----------------------------------------------------------------------------

void GameManager::BossFight() {
    // A reference, so the flip is stored in the scene context, where BonusTimer and StreetEvents
    // read it. The method is a toggle: one call enters the boss room and the next one leaves it.
    bool& isBossFight = SceneContext::Of(scene()).isBossFight;
    isBossFight = !isBossFight;
    SetActive(CameraGameField, !isBossFight);
    SetActive(CameraBoss, isBossFight);
    SetActive(BossRoom, isBossFight);
    if (IBuilding* building = Building()) building->SetShown(!isBossFight);
}

// --- lifecycle ---------------------------------------------------------------------------------

// Read from the scene's context each time: the game state also answers while asleep, in tests.
const Settings& GameManager::Balance() const { return *SceneContext::Of(scene()).Balance(); }
const Bonuses& GameManager::BonusBalance() const { return *SceneContext::Of(scene()).BonusBalance(); }

void GameManager::onCreate() {
    // A second game state stays inert until it is gone at the end of the frame: it neither
    // loads, pays, counts nor saves.
    ClaimInstance();
    LevelsPerLane = Balance().LevelsPerLane();
    _runningManCurrentTimer = 0.0f;
    _expTillLevel = ExpForLevel(_currentLevel);
}

void GameManager::onEnable() {
    if (!IsTheInstance()) return;
    EventsManager& bus = EventsManager::Of(scene());
    _listening.push_back(bus.AddListener(EventsType::ZombieDied, HandlerOf<&GameManager::OnZombieDied>(this)));
    _listening.push_back(bus.AddListener(EventsType::DoubleIncome, HandlerOf<&GameManager::OnDoubleIncome>(this)));
    _listening.push_back(bus.AddListener(EventsType::InstantMoney, HandlerOf<&GameManager::OnInstantMoney>(this)));
}

void GameManager::onDisable() {
    if (!IsTheInstance()) return;
    _listening.clear();
    Save();
}

void GameManager::start() {
    if (IsTheInstance()) Load();
}

// An operating system may end a paused application without a quit call, so progress is stored on
// the way into the pause.
void GameManager::onApplicationPause(bool paused) {
    if (paused) Save();
}

void GameManager::onApplicationQuit() { Save(); }

void GameManager::onDestroy() { ReleaseInstance(); }

// --- the frame ---------------------------------------------------------------------------------

void GameManager::update(float deltaTime) {
    if (!IsTheInstance()) return;

    // The save timer runs in every frame, behind an ad and the welcome picture too.
    _currentSaveTimer += deltaTime;
    if (_currentSaveTimer >= Balance().SavePeriod()) {
        _currentSaveTimer = 0.0f;
        Save();
    }

    if (SceneContext::Of(scene()).IsAdPlaying || !_isWelcomeOver) return;

    // The meter measures building time only; in the room the floors are paid by what it measured.
    if (SceneContext::Of(scene()).isBossFight) {
        PayTheFloorsDuringTheSiege(deltaTime);
    } else {
        _playIncome.Advance(deltaTime);
    }
    AdvanceEventTimers(deltaTime);
    AmbientSoundTimer();
    BonusTimer();
    RunningManTimer();
    SoloZombieTimer();

    if (IHud* hud = Hud(); hud && scene().system<engine::Input>().keyDown(engine::Key::Escape)) hud->ShowQuitPopUp();
}

void GameManager::PayTheFloorsDuringTheSiege(float deltaTime) {
    // The building is hidden while the squad holds the room, but its cops fight on: it earns
    // what it earned in play, money and experience alike, so a siege costs the player nothing
    // but the purchases put off until it ends.
    const double pay = static_cast<double>(PlayIncome()) * Balance().SiegeBuildingPayFactor() * deltaTime;
    if (!(pay > 0.0)) return;
    ChangeMoneyAmount(pay);
    ChangeExpAmount(pay);
}

// The four timers advance together; the methods called after this only compare and restart their
// own.
void GameManager::AdvanceEventTimers(float deltaTime) {
    _zombieAmbientSoundTimer += deltaTime;
    _bonusSpawnCurrentTimer += deltaTime;
    _runningManCurrentTimer += deltaTime;
    _soloZombieSpawnCurrentTimer += deltaTime;
}

void GameManager::AmbientSoundTimer() {
    const float interval = Balance().ZombieAmbientSoundIntervals();
    if (_zombieAmbientSoundTimer <= interval) return;
    _zombieAmbientSoundTimer = RandomRestart(scene().random(), interval / 2.0f);
    if (auto* sounds = SceneContext::Of(scene()).Instance<IAmbientSounds>()) sounds->PlayAmbient(1.0f);
}

void GameManager::BonusTimer() {
    const float period = BonusBalance().BonusSpawnTimer();
    // While a boss fight runs or a popup is open the timer keeps growing, so the icon falls in
    // the first frame in which neither holds.
    const SceneContext& context = SceneContext::Of(scene());
    if (_bonusSpawnCurrentTimer <= period || context.isBossFight || context.isPopUpOpen) return;
    IBonusDrops* drops = context.Instance<IBonusDrops>();
    if (drops && !drops->IsBothBonusesActive()) drops->SpawnDoubleDamage();
    _bonusSpawnCurrentTimer = RandomRestart(scene().random(), period / 4.0f);
}

void GameManager::RunningManTimer() {
    const float period = Balance().RunningManEventDelay();
    if (_runningManCurrentTimer <= period) return;
    _runningManCurrentTimer = RandomRestart(scene().random(), period / 4.0f);
    // During a boss fight the chase is dropped, not postponed.
    if (IStreetEvents* street = StreetEvents()) street->StartEvent();
}

void GameManager::SoloZombieTimer() {
    const float period = Balance().SoloZombieSpawnDelay();
    if (_soloZombieSpawnCurrentTimer <= period) return;
    _soloZombieSpawnCurrentTimer = RandomRestart(scene().random(), period / 4.0f);
    if (IStreetEvents* street = StreetEvents()) street->SpawnSoloZombie();
}

// --- saving ------------------------------------------------------------------------------------

void GameManager::Save() {
    if (!IsTheInstance()) return;
    if (!_isLoaded) {
        // Before loading, this state is not the player's: writing it would wipe their progress.
        engine::Log::info("Not saved: the saved game has not been loaded yet");
        return;
    }
    try {
        // The commit comes last, so a StoreError thrown in WriteSave leaves the block with nothing
        // committed.
        engine::StoreTransaction transaction(_store);
        WriteSave();
        transaction.commit();
        _lastSaveFailed = false;
    } catch (const engine::StoreError& error) {
        // The failure is recorded and logged but not passed on, so play continues and a later save
        // tries again.
        _lastSaveFailed = true;
        engine::Log::error("The game could not be saved; the previous save is kept: {}", error.what());
    }
}

void GameManager::WriteSave() {
    _store.setInt(SavedGame::SaveKey, SavedGame::Version);
    _store.setInt(SavedGame::SeedKey, Seed);
    SavedGame::WriteAmount(_store, SavedGame::MoneyKey, SavedGame::MoneyExactKey, _money.Whole());
    _store.setInt(SavedGame::LevelKey, SavedGame::ToInt(_currentLevel));
    _store.setInt(NotationKey, static_cast<std::int32_t>(SceneContext::Of(scene()).notation));
    SavedGame::WriteAmount(_store, SavedGame::EXPKey, SavedGame::EXPExactKey, _currentExp.Whole());

    _store.setInt(SavedGame::TrainingStepsKey, static_cast<std::int32_t>(TrainingStepsCount));
    for (std::size_t step = 0; step < TrainingStepsCount; ++step) {
        _store.setInt(SavedGame::TrainingStepKey(step), IsTrainingStepDone(static_cast<int>(step)) ? 1 : 0);
    }

    _store.setString(SavedGame::TimeKey, engine::DateTimeText::format(_clock.localTime()));
    // A clock before 1970 is wrong; its time is written as 1970, which pays nothing later.
    const std::int64_t now = std::max<std::int64_t>(SavedGame::UniversalSeconds(_clock.now()), 0);
    _latestUniversalTime = std::max(_latestUniversalTime, now);
    _store.setString(SavedGame::UniversalTimeKey, SavedGame::UniversalTimeText(now));
    _store.setString(SavedGame::LatestUniversalTimeKey, SavedGame::UniversalTimeText(_latestUniversalTime));
    if (_playIncome.HasMeasure()) SavedGame::WriteRate(_store, SavedGame::PlayIncomeKey, _playIncome.PerSecond());
    if (const IHud* hud = Hud())
        _store.setInt(SavedGame::BossCountdownKey, SavedGame::CountdownToSave(hud->BossCountdown()));

    // Without a building (a scene that has none, or one whose building is already gone as the
    // scene closes) there are no floors to tell: the saved ones are kept as they are.
    const IBuilding* building = Building();
    if (!building) return;
    const std::vector<ILane*>& lanes = building->Lanes();
    _store.setInt(SavedGame::LanesQuantityKey, static_cast<std::int32_t>(lanes.size()));
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        _store.setInt(SavedGame::LaneLevelKey(i), lanes[i]->CurrentUpgradeLevel());
    }
}

// --- loading -----------------------------------------------------------------------------------

void GameManager::Load() {
    if (const auto newer = SavedGame::NewerVersionIn(_store)) {
        // Not loaded, so never saved over: the newer build's save stays as it wrote it.
        engine::Log::error("Not loaded: {}", SavedGame::NewerVersionMessage(*newer, "in the store"));
        return;
    }
    if (const auto problem = SavedGameRules::ProblemIn(_store)) {
        // Not built from, not saved over: a count out of range would take ages and all the
        // memory to build, and the file is the player's to take back.
        engine::Log::error("Not loaded: the saved game holds what no game reaches ({}); it is left untouched",
                           *problem);
        return;
    }
    if (_store.hasKey(SavedGame::SaveKey)) {
        LoadSavedGame();
    } else {
        StartNewGame();
    }
    // Anything but the scientific setting (none, or a value no build writes) is the default.
    const bool scientific = _store.hasKey(NotationKey) && _store.getInt(NotationKey) == 1;
    SceneContext::Of(scene()).notation = scientific ? NumberNotation::Scientific : NumberNotation::Short;
    ChangeExpAmount(0.0);
    if (IHud* hud = Hud()) hud->UpdateValues();
    _isLoaded = true;
}

void GameManager::StartNewGame() {
    Seed = NewSeed(scene().random());
    UseSeed(scene().random(), Seed);
    if (IBuilding* building = Building()) {
        building->StartGameField();
    } else {
        engine::Log::warning("No LaneGenerator in the scene: the new game starts without floors");
    }
    _trainingStages.insert(_trainingStages.end(), TrainingStepsCount, false);
}

void GameManager::LoadSavedGame() {
    const std::int32_t version = _store.getInt(SavedGame::SaveKey);
    ChangeMoneyAmount(SavedGame::ReadAmount(_store, SavedGame::MoneyKey, SavedGame::MoneyExactKey));
    _currentLevel = static_cast<float>(_store.getInt(SavedGame::LevelKey));
    _currentExp = ExactSum(SavedGame::ReadAmount(_store, SavedGame::EXPKey, SavedGame::EXPExactKey));
    _expTillLevel = ExpForLevel(_currentLevel);

    Seed = version < 1 ? NewSeed(scene().random()) : _store.getInt(SavedGame::SeedKey);
    UseSeed(scene().random(), Seed);

    LoadTrainingStages(version);
    LoadFloors();
    // With the floors rebuilt, the building's income pays for the time away.
    _latestUniversalTime = SavedGame::LatestUniversalTime(_store, _clock).value_or(0);
    _offlineSeconds = SavedGame::SecondsAway(_store, _clock);
    // A save that kept the building's play income is paid a share of it; an older one the
    // passive income, as it always was.
    const std::optional<double> playIncome = SavedGame::ReadRate(_store, SavedGame::PlayIncomeKey);
    if (playIncome) _playIncome.Restore(*playIncome);
    const float awayIncome =
        playIncome ? Balance().OfflineIncomeFactor() * static_cast<float>(*playIncome) : PassiveIncome();
    _offlinePayment = SavedGame::OfflinePayment(awayIncome, _offlineSeconds);
    ChangeMoneyAmount(_offlinePayment);
    // The boss countdown goes on where it stood, the time away counted, yet a returning player
    // gets a moment in the building before the room opens.
    if (_store.hasKey(SavedGame::BossCountdownKey)) {
        const float left =
            static_cast<float>(_store.getInt(SavedGame::BossCountdownKey)) - static_cast<float>(_offlineSeconds);
        _bossCountdownAtStart = std::clamp(left, Balance().BossAccessTimerDelay(),
                                           std::max(Balance().BossAccessTimer(), Balance().BossAccessTimerDelay()));
    }
}

void GameManager::LoadTrainingStages(int version) {
    // Saves before version 2 kept no lessons: every lesson is offered again. A save that tells
    // fewer lessons than the game has counts the rest as not done, so every lesson has its entry.
    const std::int32_t stored = version < 2 ? 0 : _store.getInt(SavedGame::TrainingStepsKey);
    for (std::size_t step = 0; step < TrainingStepsCount; ++step) {
        const std::string key = SavedGame::TrainingStepKey(step);
        // If the save tells 7 lessons and the game has 10, steps 0 to 6 are read and 7 to 9 are
        // not done. A missing key or a value of 0 or less also means not done.
        const bool done = static_cast<std::int32_t>(step) < stored && _store.hasKey(key) && _store.getInt(key) > 0;
        _trainingStages.push_back(done);
    }
}

void GameManager::LoadFloors() {
    IBuilding* building = Building();
    if (!building) {
        engine::Log::warning("No LaneGenerator in the scene: the saved floors are not built");
        return;
    }
    // A save without a floor count gets one floor; a stored count of 0 builds none.
    const std::int32_t count = _store.getInt(SavedGame::LanesQuantityKey, 1);
    for (std::int32_t i = 0; i < count; ++i) {
        building->GenerateLane();
        // Fetched again after each GenerateLane call, since that call is expected to extend the
        // list, with floor i at index i.
        const std::vector<ILane*>& lanes = building->Lanes();
        const auto index = static_cast<std::size_t>(i);
        if (index >= lanes.size()) {
            engine::Log::warning("The LaneGenerator built no floor {}: its upgrades are not replayed", i);
            continue;
        }
        // Replaying the upgrades rebuilds every value of the floor from the balance formulas.
        const std::int32_t upgrades = _store.getInt(SavedGame::LaneLevelKey(index));
        // A level of 3 calls UpgradeLane three times; 0 or less leaves the floor as generated.
        for (std::int32_t upgrade = 0; upgrade < upgrades; ++upgrade) lanes[index]->UpgradeLane();
    }
}

}  // namespace game
