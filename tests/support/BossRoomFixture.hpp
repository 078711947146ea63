#pragma once
#include <functional>

#include "core/EventsType.hpp"
#include "support/UiFlowFixture.hpp"

namespace game {
class BossRoom;
class ZombieSpawner;
}  // namespace game

namespace test {

/// Counts the broadcasts of one bus event without a parameter while it lives.
class EventCounter {
public:
    EventCounter(game::EventsType eventName, const engine::Scene& scene);
    ~EventCounter();
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;

    int count = 0;
    double lastTime = -1.0;  // the scene's unscaled time of the latest broadcast
    void Hear();

private:
    game::EventsType event_;
    const engine::Scene* scene_;
};

/// The real game scene, headless, with a building of `floors` floors, that enters the boss room
/// the way the HUD does, through GameManager::BossFight. `Tune` sets the room's designer values
/// before the fight.
class BossRoomFixture : public UiFlowFixture {
protected:
    /// Opens a saved game of `floors` floors at player level `level`.
    void OpenBuilding(int floors, int level = 0);
    /// GameManager::BossFight: into the room, or back out of it.
    void SwitchFight();
    /// The room (found before its first fight too).
    game::BossRoom& Room() const;
    game::ZombieSpawner& Spawner() const;
    /// Plays until `done` holds (true) or `seconds` have passed (false).
    bool PlayUntil(const std::function<bool()>& done, float seconds);
    /// Plays until every cop stands at his post.
    void PlayUntilBattle();
    /// Plays `seconds` as a sniper who shoots every zombie within `reach` of the posts' centre.
    void PlaySniping(float seconds, float reach = 2.6f);
    /// A quiet room: no initial group and no stream, unless a test asks for them.
    void Quiet();
};

}  // namespace test
