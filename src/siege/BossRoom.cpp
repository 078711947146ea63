#include "siege/BossRoom.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "actors/BulletSpawner.hpp"
#include "actors/ZombieSpawner.hpp"
#include "core/Balance.hpp"
#include "core/EventsManager.hpp"
#include "core/GameManager.hpp"
#include "core/IBuilding.hpp"
#include "core/IZombie.hpp"
#include "core/SceneContext.hpp"
#include "core/Settings.hpp"
#include "platform/base/Random.hpp"
#include "platform/drawing/WorldText.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "sounds/AudioManager.hpp"

namespace game {

namespace {

// The first volley comes up to this much sooner than a full interval after the squad stands,
// or at once.
constexpr float kFirstVolleyLead = 1.5f;
// The arriving van looks one unit ahead, the leaving one five: the most either moves in a frame.
constexpr float kArrivalReach = 1.0f;
constexpr float kDepartureReach = 5.0f;
// Seconds from the last boarding to the win.
constexpr float kDepartureSeconds = 3.0f;
const char* const kCopOutText = "Time to cop out of here!";

void destroyChildren(engine::Scene& scene, engine::SceneObject* parent) {
    if (!parent) return;
    for (engine::SceneObject* child : parent->children()) scene.destroy(*child);
}

}  // namespace

// --- life --------------------------------------------------------------------------------------

void BossRoom::onCreate() {
    ClaimInstance();
    _run = &SceneContext::Of(scene());
}

void BossRoom::onDestroy() { ReleaseInstance(); }

void BossRoom::onEnable() {
    if (!IsTheInstance()) return;
    EventsManager& bus = EventsManager::Of(scene());
    _listening.push_back(bus.AddListener(EventsType::ZombieDied, HandlerOf<&BossRoom::OnZombieDied>(this)));
    _listening.push_back(bus.AddListener(EventsType::CopShot, HandlerOf<&BossRoom::OnCopShot>(this)));
    _listening.push_back(bus.AddListener(EventsType::VanHasLanded, HandlerOf<&BossRoom::OnVanHasLanded>(this)));
    _listening.push_back(bus.AddListener(EventsType::CopInAVan, HandlerOf<&BossRoom::OnCopInAVan>(this)));
    _listening.push_back(bus.AddListener(EventsType::CopIsKilled, HandlerOf<&BossRoom::OnCopIsKilled>(this)));
    _listening.push_back(bus.AddListener(EventsType::CopInPosition, HandlerOf<&BossRoom::OnCopInPosition>(this)));
    ShowCounter(true);
    SetUp();
}

void BossRoom::onDisable() {
    if (!IsTheInstance()) return;
    _listening.clear();
    ShowCounter(false);
    Clean();
}

void BossRoom::ShowCounter(bool shown) {
    if (ZombieCounter) ZombieCounter->object().setActive(shown);
}

void BossRoom::SetUp() {
    _isCopOut = false;
    _copsSaved = 0;
    _lastPrize = 0.0f;
    _eventDurationLeft = EventDuration();
    _shownSeconds = INT_MIN;
    UpdateEventDuration(_eventDurationLeft);
    _currentShotDelay = scene().random().range(-kFirstVolleyLead, _copAttackDelay);
    // A restart is a fresh fight: nothing of the last one's stream carries over.
    _currentZombieSpawnDelay = 0.0f;
    _currentZombieSpawnTimer = 0.0f;
    _zombieSpawnDelayWait = engine::WaitSeconds{_initialZombieSpawnDelay};
    _copSpawnDelayWait = engine::WaitSeconds{_copSpawnDelay};
    _firstZombieDelayWait = engine::WaitSeconds{_firstZombieDelay};
    startRoutine(SpawnCopsRoutine());
}

void BossRoom::Clean() {
    // Routines stop first: a suspended volley or squad routine would otherwise go on working with
    // cops destroyed below.
    stopAllRoutines();
    for (Cop* cop : _cops) scene().destroy(cop->object());
    _cops.clear();
    ++_copsChanged;
    destroyChildren(scene(), _zombieSpawner);
    for (engine::SceneObject* parent : _zombieSpawners) destroyChildren(scene(), parent);
    _zombies.clear();
    if (ZombieSpawner* spawner = ZombieSpawner::Instance(scene())) spawner->ClearZombies();
    if (engine::SceneObject* van = _van.get()) scene().destroy(*van);
    _van.reset();
    _currentZombieSpawnTimer = 0.0f;
    _copsInPosition = 0;
    timeSpendAccelerating = 0.0f;
    _isCopOut = false;
    _isVanReady = false;
    _isCopsOnPositions = false;
    _isGameOver = false;
}

// --- what the room answers ---------------------------------------------------------------------

engine::SceneObject& BossRoom::ZombieParent() {
    if (!_zombieSpawners.empty()) {
        const int index = scene().random().range(0, static_cast<int>(_zombieSpawners.size()));
        return *_zombieSpawners[static_cast<std::size_t>(index)];
    }
    return _zombieSpawner ? *_zombieSpawner : object();
}

void BossRoom::AddZombie(IZombie& zombie) {
    // Arrival order is kept, because the whole squad fires at the front zombie. A zombie added
    // twice would leave a stale pointer behind after `OnZombieDied`, which erases one entry.
    if (std::find(_zombies.begin(), _zombies.end(), &zombie) == _zombies.end()) _zombies.push_back(&zombie);
}

engine::SceneObject* BossRoom::ZombieTarget() {
    if (!_cops.empty()) {
        // Never the last cop to come in while two or more stand.
        const int index = scene().random().range(0, static_cast<int>(_cops.size()) - 1);
        return &_cops[static_cast<std::size_t>(index)]->object();
    }
    if (engine::SceneObject* van = _van.get()) return van;
    return _copSpawner;
}

int BossRoom::CopsAmount() const {
    const IBuilding* building = _run->Instance<IBuilding>();
    return building ? static_cast<int>(building->Lanes().size()) : 0;
}

float BossRoom::EventDuration() const {
    // Also asked by the pre-boss popup before the room has ever been entered.
    const GameManager* game = SceneContext::Of(scene()).Instance<GameManager>();
    const float level = game ? game->CurrentLevel() : 0.0f;
    const int wholeLevel = level >= static_cast<float>(INT_MAX) ? INT_MAX : std::max(0, static_cast<int>(level));
    const Settings& settings = Balance();
    return balance::BossFightSeconds(wholeLevel, settings.BossEventDuration(), settings.BossEventDurationPer5Levels(),
                                     settings.BossEventMaximumDuration(), _eventDuration);
}

// Read from the scene's context each time: the room is asked before it has ever woken.
const Settings& BossRoom::Balance() const { return *SceneContext::Of(scene()).Balance(); }

float BossRoom::PrizeNow() const {
    return balance::Saturated(Balance().BossWinPrizeSeconds() * GameManager::PlayIncome(scene()));
}

float BossRoom::WinPrize() const { return _offeredPrize >= 0.0f ? _offeredPrize : PrizeNow(); }

void BossRoom::OfferPrize() {
    _offeredPrize = PrizeNow();
    _prizePaidThisVisit = 0.0f;
}

float BossRoom::LossPrize() const { return balance::Saturated(Balance().BossLossPrizeShare() * WinPrize()); }

void BossRoom::PayPrize(float prize) {
    _lastPrize = std::max(prize - _prizePaidThisVisit, 0.0f);
    _prizePaidThisVisit += _lastPrize;
    if (GameManager* game = GameManager::Instance(scene()); game && _lastPrize > 0.0f)
        game->ChangeMoneyAmount(_lastPrize);
}

void BossRoom::CopsInPosition(int value) {
    _copsInPosition = value;
    // Equality, not "at least", makes the fight start once: with 4 lanes the fourth report starts
    // it, and a fifth would not bring the opening zombies again.
    if (value != CopsAmount()) return;
    _isCopsOnPositions = true;
    startRoutine(InitialZombieSpawn());
}

float BossRoom::StreamInterval() const {
    const float ramp = _timeToReachMaximumZombieSpawnDelay;
    // With no ramp the final interval applies at once, which also avoids dividing by zero below.
    if (ramp <= 0.0f) return _maximumZombieSpawnDelay;
    // Linear from the first interval to the final one, then constant. Going from 2 s to 0.5 s over
    // a ramp of 60 s, the interval after 30 s is 2 - 1.5 x 0.5 = 1.25 s.
    const float share = std::min(_currentZombieSpawnTimer, ramp) / ramp;
    return _zombieSpawnDelay + (_maximumZombieSpawnDelay - _zombieSpawnDelay) * share;
}

// --- the frame ---------------------------------------------------------------------------------

void BossRoom::update(float deltaTime) {
    // A second room stays inert until it is gone; the siege stands still behind a video.
    if (!IsTheInstance() || _run->IsAdPlaying) return;
    // This comes before the return below because the van must keep moving after `_isCopOut` is
    // set. The game-over test matters because `CheckCopOut` takes an empty squad to mean that
    // everyone has boarded.
    if (!_isGameOver) CheckCopOut(deltaTime);
    if (_isCopOut) return;  // once the van is called nobody fires or comes in any more
    CheckEventDuration(deltaTime);
    CheckVolley(deltaTime);
    CheckStream(deltaTime);
}

void BossRoom::CheckEventDuration(float deltaTime) {
    _eventDurationLeft -= deltaTime;
    UpdateEventDuration(_eventDurationLeft);
    // Called once per siege, as `update` returns before this check from the next frame on. With
    // 0.01 s left, a frame of 0.016 s gives -0.006 and calls the van.
    if (_eventDurationLeft <= 0.0f) CopOut();
}

void BossRoom::UpdateEventDuration(float timeLeft) {
    if (!ZombieCounter) return;
    // The label is written only when what it says changes; its text keeps its room, so the
    // countdown allocates nothing after the first seconds.
    const int shown = timeLeft < 0.0f ? INT_MIN + 1 : static_cast<int>(std::lround(timeLeft));
    // 12.4 shows as 12 and 12.5 as 13, since `lround` takes halves away from zero. All negative
    // times share INT_MIN + 1, so the closing text is written once.
    if (shown == _shownSeconds) return;
    _shownSeconds = shown;
    std::string& text = ZombieCounter->text;
    if (timeLeft < 0.0f) {
        text.assign(kCopOutText);
        return;
    }
    char number[16];
    // A 32-bit int needs at most 11 characters and the terminator, so 16 is enough. An error
    // returns a negative length, which the next line turns into an empty number.
    const int length = std::snprintf(number, sizeof number, "%d", shown);
    text.assign("Survive for ").append(number, static_cast<std::size_t>(std::max(length, 0))).append(" seconds");
}

void BossRoom::CheckVolley(float deltaTime) {
    _currentShotDelay += deltaTime;
    // The timer also runs while the squad is still walking in. If it has already passed the delay
    // when the last cop takes position, the first volley starts at the next check.
    if (_currentShotDelay < _copAttackDelay || !_isCopsOnPositions) return;
    _currentShotDelay = 0.0f;
    startRoutine(AllCopsShootRoutine());
}

// The stream and its ramp count from the battle's start, when the whole squad stands: counted
// from the room's enabling, a long walk-in would let streamed zombies pour in together with the
// initial group and start the battle halfway down the ramp.
void BossRoom::CheckStream(float deltaTime) {
    if (!_isCopsOnPositions) return;
    _currentZombieSpawnTimer += deltaTime;
    const float interval = StreamInterval();
    _currentZombieSpawnDelay += deltaTime;
    if (_currentZombieSpawnDelay < interval) return;
    _currentZombieSpawnDelay = 0.0f;
    SpawnZombie();
}

void BossRoom::SpawnZombie() {
    ZombieSpawner* spawner = ZombieSpawner::Instance(scene());
    engine::SceneObject* target = ZombieTarget();
    // Without a spawner or a target this turn is skipped; the caller has already reset its timer,
    // so the next try waits a full interval.
    if (spawner && target) spawner->Spawn(*this, _zombieSpawnRadius, *target);
}

// --- the squad ---------------------------------------------------------------------------------

engine::Routine BossRoom::SpawnCopsRoutine() {
    if (!_copTemplate || !_copSpawner || !_copPosition) co_return;
    for (int i = 0; i < CopsAmount(); ++i) {
        Cop& cop =
            _copTemplate.instantiate(scene(), _copSpawner->position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), _copSpawner);
        const glm::vec2 scatter = scene().random().insideUnitCircle() * _copsSpawnRadius;
        const glm::vec3 post = _copPosition->position() + glm::vec3(scatter.x, 0.0f, scatter.y);
        cop.object().lookAt(post);
        cop.Lane(i);
        cop.GenerateBody();  // in the fight: the look of the i-th floor's cop
        _cops.push_back(&cop);
        _cops.back()->Run(post, true);
        co_await _copSpawnDelayWait;
    }
}

void BossRoom::OnCopInPosition() { CopsInPosition(CopsInPosition() + 1); }

engine::Routine BossRoom::InitialZombieSpawn() {
    for (Cop* cop : _cops) cop->Run(glm::vec3(0.0f), false);
    if (_firstZombieDelay > 0.0f) co_await _firstZombieDelayWait;
    for (int i = 0; i < _initialZombiesAmount; ++i) {
        SpawnZombie();
        co_await _zombieSpawnDelayWait;
    }
}

// A volley is spread over shotDuration whatever the squad's size: cop k fires k x
// shotDuration / N into it. A big squad's turns are shorter than a frame, so every cop whose
// turn has come fires in that frame.
engine::Routine BossRoom::AllCopsShootRoutine() {
    const std::size_t count = _cops.size();
    if (count == 0) co_return;
    // With a `shotDuration` of 1 s and 4 cops a turn is 0.25 s, so the shots fall at 0, 0.25, 0.5
    // and 0.75 s. The empty squad was ruled out above, so the division is sound.
    const float turn = shotDuration / static_cast<float>(count);
    // A stamp of the squad's make-up. Removing a cop shifts the list, so `count` and `next` would
    // no longer fit it; the stamp is compared before each shot, as a shot may itself set off a
    // change.
    const std::uint32_t squad = _copsChanged;
    float elapsed = 0.0f;
    std::size_t next = 0;
    for (;;) {
        while (next < count && static_cast<float>(next) * turn <= elapsed) {
            if (_copsChanged != squad) co_return;  // a cop fell or boarded: this volley is over
            Cop& cop = *_cops[next++];
            // Looked up for each shot, since an earlier shot of the same volley may have killed
            // the front zombie.
            if (!_zombies.empty()) cop.LookAt(_zombies.front()->SceneObject());
            cop.Shoot();
        }
        if (next >= count) co_return;
        co_await engine::NextFrame{};
        if (_isCopOut) co_return;  // the van has come: nobody fires any more
        // Time stands still during an ad, so the remaining shots keep their spacing afterwards.
        if (!_run->IsAdPlaying) elapsed += scene().time().deltaTime();
    }
}

void BossRoom::OnCopShot(ICop* cop) {
    if (!cop || _zombies.empty()) return;
    IZombie& target = *_zombies.front();
    if (BulletSpawner* bullets = BulletSpawner::Instance(scene()))
        bullets->Spawn(cop->Gunpoint(), target.SceneObject(), Balance().BulletLifetime());
    // A whole volley takes the same 2 health off the zombies however many cops fire it.
    const float damage = _cops.empty() ? 0.0f : DamagePerShot() / static_cast<float>(_cops.size());
    target.ReceiveDamage(damage, 0.0f);
}

void BossRoom::OnZombieDied(IZombie* zombie) {
    const auto found = std::find(_zombies.begin(), _zombies.end(), zombie);
    // Erasing keeps the order, so the next oldest zombie becomes the target. A zombie that is not
    // listed is ignored.
    if (found != _zombies.end()) _zombies.erase(found);
}

bool BossRoom::RemoveCop(Cop& cop) {
    const auto found = std::find(_cops.begin(), _cops.end(), &cop);
    // False tells the callers that this cop was already gone, so a repeated event cannot end the
    // siege a second time.
    if (found == _cops.end()) return false;
    _cops.erase(found);
    // Ends a volley in progress before it reaches for the shortened list.
    ++_copsChanged;
    scene().destroy(cop.object());
    return true;
}

void BossRoom::OnCopIsKilled(Cop* cop) {
    if (cop && RemoveCop(*cop) && _cops.empty()) GameOver();
}

void BossRoom::GameOver() {
    _isGameOver = true;
    PayPrize(LossPrize());
    EventsManager::Of(scene()).Broadcast<>(EventsType::BossFailed);
}

// --- the van -----------------------------------------------------------------------------------

void BossRoom::CopOut() {
    // From here `update` stops the countdown, volleys and stream, and a running volley ends at its
    // next frame.
    _isCopOut = true;
    if (_vanTemplate && _vanSpawner)
        _van =
            &_vanTemplate.instantiate(scene(), _vanSpawner->position(), _vanSpawner->rotation(), _vanSpawner).object();
    if (AudioManager* audio = AudioManager::Instance(scene())) audio->PlayVanStart(true);
}

void BossRoom::CheckCopOut(float deltaTime) {
    engine::SceneObject* van = _van.get();
    if (!van) return;
    // The van drives forward until `OnVanHasLanded` sets the ready flag, then waits for the squad
    // to board.
    if (_isCopOut && !_isVanReady) {
        const glm::vec3 from = van->position();
        van->setPosition(engine::moveTowards(from, from + van->forward() * kArrivalReach, _vanSpeed * deltaTime));
    }
    // An empty squad is the signal to leave; until then the van does not accelerate.
    if (!_cops.empty()) return;
    // Away, from a standstill to full speed in timeToFullSpeed.
    timeSpendAccelerating += deltaTime;
    // Half a second into a 2 s run-up the coefficient is 0.25, so the van moves at a quarter of
    // `_vanSpeed`.
    if (timeSpendAccelerating <= timeToFullSpeed)
        SpeedCoef = timeToFullSpeed > 0.0f ? std::clamp(timeSpendAccelerating / timeToFullSpeed, 0.0f, 1.0f) : 1.0f;
    const glm::vec3 from = van->position();
    van->setPosition(
        engine::moveTowards(from, from + van->forward() * kDepartureReach, _vanSpeed * SpeedCoef * deltaTime));
}

void BossRoom::OnVanHasLanded() {
    engine::SceneObject* van = _van.get();
    if (!van) return;
    _isVanReady = true;
    // Taken once, after the van has stopped, so all cops run to the same point.
    const glm::vec3 door = van->position();
    for (Cop* cop : _cops) cop->Run(door, true);
}

void BossRoom::OnCopInAVan(Cop* cop) {
    if (!cop || !RemoveCop(*cop)) return;
    ++_copsSaved;
    if (_cops.empty()) startRoutine(CopOutRoutine());
}

engine::Routine BossRoom::CopOutRoutine() {
    if (AudioManager* audio = AudioManager::Instance(scene())) audio->PlayVanStart(false);
    if (engine::SceneObject* van = _van.get()) scene().destroy(*van, kDepartureSeconds);
    for (float left = kDepartureSeconds; left >= 0.0f;) {
        left -= scene().time().deltaTime();
        co_await engine::NextFrame{};
    }
    PayPrize(WinPrize());
    EventsManager::Of(scene()).Broadcast<>(EventsType::BossKilled);
    co_await engine::NextFrame{};
}

}  // namespace game
