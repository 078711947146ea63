#pragma once
#include <functional>
#include <map>
#include <random>

#include "core/EventConnection.hpp"
#include "core/EventsType.hpp"
#include "support/UiFlowFixture.hpp"

namespace game {
class BossRoom;
class IZombie;
class ZombieSpawner;
}  // namespace game

namespace test {

/// Counts the broadcasts of one bus event without a parameter while it lives.
class EventCounter {
public:
    EventCounter(game::EventsType eventName, engine::Scene& scene);
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;

    int count = 0;
    double lastTime = -1.0;  // the scene's unscaled time of the latest broadcast
    void Hear();

private:
    const engine::Scene* scene_;
    game::EventConnection connection_;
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

    /// How a person snipes: only at zombies drawn on the screen and seen for a reaction time,
    /// a reaction time after the sniper has reloaded, off by up to an aim error, and no quicker
    /// than a finger taps. The tap goes through the scene's input like a finger's.
    struct PersonSniper {
        float reaction = 0.25f;      // seconds
        float aimError = 10.0f;      // pixels, anywhere in the disc
        float tapsPerSecond = 4.0f;  // at most
    };
    /// Plays one frame as `sniper` (or the frames of one tap, when he taps); the taps made so far
    /// are counted in `SniperTaps`.
    void StepAsSniper(const PersonSniper& sniper);
    int SniperTaps() const { return sniperTaps_; }
    /// The zombie on the screen nearest to a standing cop, seen for at least `seenFor` seconds.
    game::IZombie* NearestSeenZombie(float seenFor) const;

private:
    void LookAtTheRoom();

    std::map<game::IZombie*, double> seenSince_;  // the room's zombies on the screen, since when
    std::mt19937 aimNoise_{12345u};
    double readySince_ = -1.0;
    double lastTap_ = -1e9;
    int sniperTaps_ = 0;
};

}  // namespace test
