/*
 * Turns a cop's orders into animation, movement and events on the scene's bus. Run stores a
 * destination and raises the animator's running flag; update then moves him each frame until
 * RunStep lowers the flag and reports his arrival. That flag is the only record of running, and
 * while it is up, shots, taps and zombie contact are ignored. Dressing links the two kinds of cop:
 * floor cops append their random look to a list shared by the scene, and boss-fight cops read it
 * back by lane number, so the floors must be dressed first.
 */
#include "actors/Cop.hpp"

#include <string>

#include "actors/CopLooks.hpp"
#include "actors/ZombieSpawner.hpp"
#include "core/EventsManager.hpp"
#include "core/SceneContext.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/Tweens.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/Random.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "sounds/AudioManager.hpp"

namespace game {

namespace {

const std::string kIsRunning = "IsRunning";
const std::string kShoot = "Shoot";
const std::string kZombieTag = "Zombie";

constexpr float kLookAtSeconds = 0.1f;
// Cops run at this many times the zombies' walking speed.
constexpr float kRunSpeedFactor = 2.0f;
// A running cop is at his post once this close to it (squared world units).
constexpr float kArrivalDistanceSquared = 0.5f;

// Shows part `index` of `parts`; an index outside the list shows nothing.
void wear(const std::vector<engine::SceneObject*>& parts, int index) {
    // The sign is tested before the cast, which would turn -1 into a huge index. Parts are only
    // switched on here, never off, so dressing a cop twice would stack parts.
    if (index >= 0 && static_cast<std::size_t>(index) < parts.size() && parts[static_cast<std::size_t>(index)])
        parts[static_cast<std::size_t>(index)]->setActive(true);
}

int randomPart(engine::Random& random, const std::vector<engine::SceneObject*>& parts) {
    return random.range(0, static_cast<int>(parts.size()));
}

}  // namespace

void Cop::onCreate() {
    if (!_parts.animator) _parts.animator = object().getComponent<engine::Animator>();
    _run = &SceneContext::Of(scene());
}

// Without an animator he never counts as running, so Run would not move him.
bool Cop::IsRunning() const { return _parts.animator && _parts.animator->getBool(kIsRunning); }

void Cop::Shoot() {
    if (IsRunning()) return;
    if (_parts.animator) _parts.animator->setTrigger(kShoot);
    // A shot fired while the last sound still plays is silent but is still broadcast.
    if (_audioSource && !_audioSource->isPlaying() && !AudioManager::AreSoundsMuted(scene())) _audioSource->play();
    EventsManager::Of(scene()).Broadcast<ICop*>(EventsType::CopShot, this);
}

void Cop::LookAt(engine::SceneObject& lookTarget) {
    scene().system<engine::Tweens>().lookAt(object(), lookTarget.position(), kLookAtSeconds);
}

void Cop::CopClicked() {
    if (IsRunning()) return;
    EventsManager::Of(scene()).Broadcast<ICop*>(EventsType::CopClicked, this);
}

void Cop::Run(const glm::vec3& point, bool run) {
    target = point;
    if (_parts.animator) _parts.animator->setBool(kIsRunning, run);
    // With run false the point is stored but he does not turn.
    if (run) object().lookAt(target);
}

void Cop::update(float deltaTime) {
    if (_run->IsAdPlaying || !IsRunning()) return;
    RunStep(deltaTime);
}

void Cop::RunStep(float deltaTime) {
    const ZombieSpawner* spawner = ZombieSpawner::Instance(scene());
    // Without a spawner the speed is 0: he stays put, though the arrival check still runs.
    const float zombieSpeed = spawner ? spawner->_zombieSpeedRef : 0.0f;
    engine::SceneObject& self = object();
    self.setPosition(engine::moveTowards(self.position(), target, kRunSpeedFactor * zombieSpeed * deltaTime));
    const glm::vec3 left = target - self.position();
    // Measured after the step; 0.5 squared is about 0.71 units, and he stops there without
    // snapping to the point.
    if (glm::dot(left, left) < kArrivalDistanceSquared) {
        // Lowered before the broadcast, so listeners find him already standing and able to shoot,
        // and arrival is reported once per run. The animator needs no check: update comes here
        // only when IsRunning found one.
        _parts.animator->setBool(kIsRunning, false);
        EventsManager::Of(scene()).Broadcast<>(EventsType::CopInPosition);
    }
}

void Cop::onTriggerEnter(engine::Collider& other) {
    if (!other.compareTag(kZombieTag) || IsRunning()) return;
    EventsManager::Of(scene()).Broadcast<Cop*>(EventsType::CopIsKilled, this);
}

void Cop::GenerateBody() {
    // Read at the moment of dressing, so the flag must be set before the squad is dressed.
    if (SceneContext::Of(scene()).isBossFight)
        WearRecordedLook();
    else
        WearRandomLook();
}

std::vector<game::UsedBodyParts>& Cop::UsedBodyParts(engine::Scene& scene) { return scene.system<CopLooks>().looks; }

void Cop::WearRecordedLook() {
    const std::vector<game::UsedBodyParts>& looks = UsedBodyParts(scene());
    // Lane 3 needs at least four recorded looks; otherwise he is left undressed.
    if (_lane < 0 || static_cast<std::size_t>(_lane) >= looks.size()) {
        engine::Log::error("Cop {} has no recorded look: only {} floor cops were dressed", _lane, looks.size());
        return;
    }
    const auto& parts = looks[static_cast<std::size_t>(_lane)].BodyParts;
    wear(_parts.bodies, parts[0]);
    wear(_parts.heads, parts[1]);
    wear(_parts.guns, parts[2]);
}

void Cop::WearRandomLook() {
    const int body = randomPart(scene().random(), _parts.bodies);
    wear(_parts.bodies, body);
    const int head = randomPart(scene().random(), _parts.heads);
    wear(_parts.heads, head);
    const int gun = randomPart(scene().random(), _parts.guns);
    wear(_parts.guns, gun);
    // Body, head, gun: the order WearRecordedLook reads. Glasses are not recorded, so the
    // boss-room cop gets none.
    UsedBodyParts(scene()).push_back(game::UsedBodyParts{{body, head, gun}});
    // About half of the floor cops wear glasses.
    if (scene().random().value() > 0.5f) wear(_parts.glasses, randomPart(scene().random(), _parts.glasses));
}

}  // namespace game
