/*
 * Plays the boss room fight in fixed frames and offers two ways of shooting: PlaySniping damages
 * every zombie near the squad directly, while StepAsSniper taps the screen within a person's
 * limits. For the latter, LookAtTheRoom records since when each zombie has been on the screen,
 * NearestSeenZombie chooses from that record, and the reload and tap times decide whether a tap
 * may happen at all. These times are read from the scene's unscaled clock, so OpenBuilding resets
 * them with each new scene.
 */
#include "support/BossRoomFixture.hpp"

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "actors/Cop.hpp"
#include "actors/ZombieSpawner.hpp"
#include "core/EventsManager.hpp"
#include "core/GameManager.hpp"
#include "core/IZombie.hpp"
#include "platform/drawing/RenderTarget.hpp"
#include "platform/scene/SceneObject.hpp"
#include "siege/BossRoom.hpp"
#include "sounds/AudioManager.hpp"

namespace test {

EventCounter::EventCounter(game::EventsType eventName, engine::Scene& scene)
    : scene_(&scene),
      connection_(game::EventsManager::Of(scene).AddListener(eventName, game::HandlerOf<&EventCounter::Hear>(this))) {}

void EventCounter::Hear() {
    ++count;
    lastTime = scene_->time().unscaledTime();
}

void BossRoomFixture::OpenBuilding(int floors, int level) {
    Open(Saved(0, level, {engine::StoreEntry::ofInt("LanesQuantity", floors)}));
    // A new scene, a new clock: the sniper starts afresh with it.
    seenSince_.clear();
    // Negative means not reloaded; the far past in lastTap_ leaves the finger free at once. The
    // tap count and the aim noise carry on from the previous scene.
    readySince_ = -1.0;
    lastTap_ = -1e9;
}

void BossRoomFixture::SwitchFight() { game::GameManager::Instance(*scene)->BossFight(); }

game::BossRoom& BossRoomFixture::Room() const { return *Object("BossRoom").getComponent<game::BossRoom>(); }

game::ZombieSpawner& BossRoomFixture::Spawner() const { return *game::ZombieSpawner::Instance(*scene); }

bool BossRoomFixture::PlayUntil(const std::function<bool()>& done, float seconds) {
    const double end = scene->time().unscaledTime() + seconds;
    // Asked before the first step, so a condition that already holds costs no frame.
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
    // The small margin keeps rounding in the summed frame times from adding a frame.
    while (scene->time().unscaledTime() < end - 1e-9) {
        const glm::vec3 centre = Object("CopPosition").position();
        for (game::IZombie* zombie : Room().Zombies()) {
            const glm::vec3 offset = zombie->SceneObject().position() - centre;
            // Height is ignored and squares are compared: a reach of 2.6 means an offset below
            // 6.76.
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

void BossRoomFixture::LookAtTheRoom() {
    const double now = scene->time().unscaledTime();
    // Built anew each time, so a zombie that left the screen or the room is forgotten, and one
    // that returns must be seen for the whole reaction time again.
    std::map<game::IZombie*, double> seen;
    for (game::IZombie* zombie : Room().Zombies()) {
        const glm::vec2 at = ScreenOf(zombie->SceneObject().position());
        const bool onScreen = at.x >= 0.0f && at.x <= static_cast<float>(engine::layoutSize.x) && at.y >= 0.0f &&
                              at.y <= static_cast<float>(engine::layoutSize.y);
        if (!onScreen) continue;
        const auto before = seenSince_.find(zombie);
        seen[zombie] = before != seenSince_.end() ? before->second : now;
    }
    seenSince_ = std::move(seen);
}

game::IZombie* BossRoomFixture::NearestSeenZombie(float seenFor) const {
    const double now = scene->time().unscaledTime();
    game::IZombie* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& [zombie, since] : seenSince_) {
        // With seenFor 0.25, a zombie first seen at 3.00 counts from 3.25 on; the margin forgives
        // rounding.
        if (now - since < seenFor - 1e-6) continue;
        const glm::vec3 at = zombie->SceneObject().position();
        for (const game::Cop* cop : Room().Cops()) {
            const glm::vec3 offset = at - cop->object().position();
            const float distance = offset.x * offset.x + offset.z * offset.z;
            if (distance < best) best = distance, nearest = zombie;
        }
    }
    return nearest;
}

void BossRoomFixture::StepAsSniper(const PersonSniper& sniper) {
    // Done on every call, even when no shot is possible, or the sight times would miss frames.
    LookAtTheRoom();
    const double now = scene->time().unscaledTime();
    const bool ready = game::AudioManager::Instance(*scene)->IsSniperShotReady();
    if (!ready)
        readySince_ = -1.0;
    else if (readySince_ < 0.0)
        readySince_ = now;
    const bool reacted = ready && now - readySince_ >= sniper.reaction - 1e-6;
    // Four taps a second leave at least 0.25 s between two taps.
    const bool fingerFree = now - lastTap_ >= 1.0 / sniper.tapsPerSecond - 1e-6;
    game::IZombie* target = reacted && fingerFree ? NearestSeenZombie(sniper.reaction) : nullptr;
    if (!target) {
        scene->step(kFrame);
        return;
    }
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float angle = 2.0f * std::numbers::pi_v<float> * unit(aimNoise_);
    // The square root spreads the taps evenly over the disc's area: a draw of 0.25 lands at half
    // the error, 5 of 10 pixels, and that inner circle is a quarter of the disc.
    const float off = sniper.aimError * std::sqrt(unit(aimNoise_));
    lastTap_ = now;
    ++sniperTaps_;
    Tap(ScreenOf(target->SceneObject().position()) + off * glm::vec2(std::cos(angle), std::sin(angle)));
}

}  // namespace test
