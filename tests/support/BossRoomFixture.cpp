/*
 * Drives boss-room tests through the running scene: a test opens a saved building, switches the
 * fight through GameManager, then plays frames until a condition holds or time runs out. Waits are
 * measured in unscaled time, the clock EventCounter also stamps broadcasts with, so the time scale
 * does not change their length.
 */
#include "support/BossRoomFixture.hpp"

#include <string>

#include "actors/ZombieSpawner.hpp"
#include "core/EventsManager.hpp"
#include "core/GameManager.hpp"
#include "core/IZombie.hpp"
#include "platform/scene/SceneObject.hpp"
#include "siege/BossRoom.hpp"

namespace test {

EventCounter::EventCounter(game::EventsType eventName, const engine::Scene& scene) : event_(eventName), scene_(&scene) {
    game::EventsManager::AddListener(event_, game::HandlerOf<&EventCounter::Hear>(this));
}

EventCounter::~EventCounter() {
    // Has to name the same event and handler as the constructor, or the bus would keep calling a
    // destroyed counter.
    game::EventsManager::RemoveListener(event_, game::HandlerOf<&EventCounter::Hear>(this));
}

void EventCounter::Hear() {
    ++count;
    lastTime = scene_->time().unscaledTime();
}

void BossRoomFixture::OpenBuilding(int floors, int level) {
    Open(Saved(0, level, {engine::StoreEntry::ofInt("LanesQuantity", floors)}));
}

void BossRoomFixture::SwitchFight() { game::GameManager::Instance(*scene)->BossFight(); }

game::BossRoom& BossRoomFixture::Room() const { return *Object("BossRoom").getComponent<game::BossRoom>(); }

game::ZombieSpawner& BossRoomFixture::Spawner() const { return *game::ZombieSpawner::Instance(*scene); }

bool BossRoomFixture::PlayUntil(const std::function<bool()>& done, float seconds) {
    const double end = scene->time().unscaledTime() + seconds;
    // The condition is tested before the limit, so one that already holds costs no frame and one
    // met on the last frame still counts.
    while (!done()) {
        if (scene->time().unscaledTime() >= end) return false;
        scene->step(kFrame);
    }
    return true;
}

void BossRoomFixture::PlayUntilBattle() {
    ASSERT_TRUE(PlayUntil([this] { return Room().IsCopsOnPositions(); }, 20.0f)) << "the squad never stood";
}

void BossRoomFixture::PlaySniping(float seconds, float reach) {
    const double end = scene->time().unscaledTime() + seconds;
    while (scene->time().unscaledTime() < end - 1e-9) {
        const glm::vec3 centre = Object("CopPosition").position();
        for (game::IZombie* zombie : Room().Zombies()) {
            const glm::vec3 offset = zombie->SceneObject().position() - centre;
            // Height is ignored and squares are compared: offsets of 1.5 and 2 give 6.25, inside
            // the default reach of 2.6 squared, 6.76.
            if (offset.x * offset.x + offset.z * offset.z < reach * reach) zombie->ReceiveDamage(1e9f, 0.0f);
        }
        scene->step(kFrame);
    }
}

void BossRoomFixture::Quiet() {
    Room()._initialZombiesAmount = 0;
    Room()._zombieSpawnDelay = 1e6f;
    Room()._maximumZombieSpawnDelay = 1e6f;
}

}  // namespace test
