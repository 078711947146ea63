#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "actors/Bullet.hpp"
#include "actors/BulletSpawner.hpp"
#include "actors/Cop.hpp"
#include "actors/Zombie.hpp"
#include "actors/ZombieSpawner.hpp"
#include "core/EventConnection.hpp"
#include "core/GameManager.hpp"
#include "core/Settings.hpp"
#include "floors/Lane.hpp"
#include "floors/LaneGenerator.hpp"
#include "floors/LockedRoom.hpp"
#include "platform/base/LogRecorder.hpp"
#include "platform/base/ManualClock.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"
#include "platform/store/SqliteStore.hpp"
#include "support/FrameTime.hpp"
#include "support/TempDir.hpp"

namespace test {

/// Hears the bus events of `scene`'s floor fight for as long as it lives, and keeps what they carried.
class BusRecorder {
public:
    explicit BusRecorder(engine::Scene& scene);
    BusRecorder(const BusRecorder&) = delete;
    BusRecorder& operator=(const BusRecorder&) = delete;

    std::vector<game::IZombie*> zombiesDied;
    std::vector<game::ICop*> copShots;
    std::vector<game::ICop*> copClicks;
    std::vector<game::Cop*> copsKilled;
    int copsInPosition = 0;

    void OnZombieDied(game::IZombie* zombie) { zombiesDied.push_back(zombie); }
    void OnCopShot(game::ICop* cop) { copShots.push_back(cop); }
    void OnCopClicked(game::ICop* cop) { copClicks.push_back(cop); }
    void OnCopIsKilled(game::Cop* cop) { copsKilled.push_back(cop); }
    void OnCopInPosition() { ++copsInPosition; }

private:
    std::vector<game::EventConnection> connections_;
};

/// A building run headless: the zombie spawner with six plain zombie templates, the bullet
/// spawner, and the generator with a floor template (a cop, his gunpoint and parts, the plates
/// and labels) and a locked-floor template, laid out as the game's world is. No art.
///
/// The game state stands in for itself without running: a GameManager on an inactive object
/// answers Money, the lessons and the welcome (over), and pays nothing. The run's flags and lists
/// are the scene's own, and its components leave the bus as they go: nothing needs resetting
/// between tests. The shared random generator is seeded.
class FloorFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = test::kFrame;
    static constexpr int kZombieTemplates = 6;
    static constexpr float kDeathClipSeconds = 0.5f;
    static constexpr float kShotClipSeconds = 0.25f;
    static constexpr int kPartsPerList = 3;

    FloorFixture();
    ~FloorFixture() override;

    /// The real balance asset with the floor numbers the tests are written for (two shots a
    /// zombie, a shot a second, four zombies; first upgrade 50), and the fields in `changes`
    /// replaced, so that tuning the shipped balance does not move these tests.
    static std::shared_ptr<const game::Settings> SettingsWith(const nlohmann::json& changes);

    /// Makes the managers with `balance` (SettingsWith({}) when null). Floors come with AddFloor.
    void Build(std::shared_ptr<const game::Settings> balance = nullptr);
    /// Builds the next floor through the generator (building the managers first if needed).
    game::Lane& AddFloor();
    game::Lane& FloorAt(int index);

    void Step(int frames = 1);
    /// Steps whole frames until at least `seconds` of game time have passed.
    void Run(float seconds);
    /// Steps until `done` holds (checked after each frame), at most `maxSeconds`; false if it never did.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds);

    void SetMoney(float amount);
    /// An AudioManager whose effects source is on, so that actors may play their sounds.
    void EnableSoundEffects();

    static game::Zombie& AsZombie(game::IZombie* zombie);

    /// The templates, for tests that make actors by hand.
    engine::Template<game::Zombie> ZombieTemplate(int type) const;
    engine::Template<game::Cop> CopTemplate() const;

    engine::LogRecorder logged;  // what the game logs while the fixture lives, for the tests to read
    test::TempDir dir;
    engine::SqliteStore store;
    engine::ManualClock clock;
    engine::Scene scene;
    std::shared_ptr<const game::Settings> settings;
    game::GameManager* gameManager = nullptr;
    game::ZombieSpawner* spawner = nullptr;
    game::BulletSpawner* bullets = nullptr;
    game::LaneGenerator* generator = nullptr;

private:
    engine::Template<game::Bullet> BulletTemplate() const;
    engine::Template<game::Lane> FloorTemplate() const;
    engine::Template<game::LockedRoom> LockedFloorTemplate() const;
};

}  // namespace test
