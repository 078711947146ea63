#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "platform/base/LogRecorder.hpp"
#include "platform/base/ManualClock.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/store/SqliteStore.hpp"
#include "support/TempDir.hpp"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {
class GameManager;
class Settings;
class UIManager;
}  // namespace game

namespace game_test {

/// The game state in a real scene, headless, on a real SQLite saved game in a temporary folder
/// and a clock that stands still until told otherwise. The scene holds what the game state
/// talks to: the ad and tutorial managers, the HUD (money and level texts, a welcome picture,
/// a quit popup), the bonus spawner and the running-man manager, with the game state last, as
/// the game's own scene has them. Nothing is built until StartGame, so a test can fill the
/// saved game and set designer values first.
class GameStateFixture : public ::testing::Test {
public:
    /// The fixed frame time: 1/16 s is exact in binary, so timers sum to round numbers.
    static constexpr float Frame = 1.0f / 16.0f;

    GameStateFixture();
    ~GameStateFixture() override;

    /// Builds the scene; the game state loads the saved game in the first frame.
    void StartGame();
    /// Closes the game as the player would: the scene goes, saving on its way out.
    void CloseGame();
    /// Runs frames of `Frame` until `seconds` of game time have passed.
    void Play(float seconds);
    void PlayFrames(int frames);
    /// Runs frames until the welcome picture has gone and the game's timers run.
    void SkipWelcome();
    /// A zombie that pays `reward` dies, as the bus tells it.
    void Kill(float reward);

    /// The saved game's path.
    std::filesystem::path savePath() const { return folder / "save.sqlite"; }

    // --- set before StartGame -------------------------------------------------------------
    /// The store the game state saves to (the SQLite store unless a test wraps it).
    engine::KeyValueStore* gameStore = nullptr;
    /// Balance values for the game state; empty: the shipped asset.
    std::shared_ptr<const game::Settings> settings;
    /// How long the welcome picture stays, in seconds.
    float welcomeSeconds = 0.75f;
    /// Called on the game state before it wakes, to set its designer values.
    std::function<void(game::GameManager&)> configureGame;

    // --- the saved game, the clock and the scene ------------------------------------------
    engine::LogRecorder logged;  // what the game logs while the fixture lives, for the tests to read
    test::TempDir folder;
    std::unique_ptr<engine::SqliteStore> store;
    engine::ManualClock clock{std::chrono::sys_days{std::chrono::year{2024} / 3 / 7} + std::chrono::hours{12}};
    std::unique_ptr<engine::Scene> scene;

    // --- what StartGame built -------------------------------------------------------------
    game::GameManager* game = nullptr;
    game::UIManager* ui = nullptr;
    engine::Text* moneyText = nullptr;
    engine::Text* levelText = nullptr;
    engine::SceneObject* welcomeScreen = nullptr;
    engine::SceneObject* quitPopUp = nullptr;
};

}  // namespace game_test
