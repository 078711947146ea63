#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/GameAssets.hpp"
#include "platform/base/LogRecorder.hpp"
#include "platform/base/ManualClock.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputScriptPlayer.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/services/HouseAdMode.hpp"
#include "platform/services/JsonLinesAnalytics.hpp"
#include "platform/store/SqliteStore.hpp"
#include "platform/store/StoreEntry.hpp"
#include "support/FrameTime.hpp"
#include "support/TempDir.hpp"

namespace engine {
class SceneObject;
}

namespace game {
struct DamagedSave;
class Lane;
class Settings;
}  // namespace game

namespace test {

/// The game's own scene, headless, on a real SQLite saved game in a temporary folder, played
/// the way a player plays it: every press, drag and key goes through a scripted input into the
/// scene's input, and from there to the overlay, the things in the world and the HUD controller.
/// Points are pixels of the 540 x 960 screen from its top-left corner, as in a screenshot.
class UiFlowFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = test::kFrame;

    // Named points of the screen, for presses aimed at no one thing: a drag scrolls whatever it
    // starts on, a tap on nothing leaves a puff.
    /// The middle of the screen.
    static constexpr glm::vec2 kScreenMiddle{270.0f, 480.0f};
    /// High and low on the screen's middle line: a drag from high to low pulls the building down
    /// (its camera climbs), one from low to high lets it back.
    static constexpr glm::vec2 kHighOnScreen{270.0f, 200.0f};
    static constexpr glm::vec2 kLowOnScreen{270.0f, 900.0f};
    /// Empty night sky between the HUD's top bar and the roof of a building of one floor.
    static constexpr glm::vec2 kSkyOverOneFloor{300.0f, 300.0f};
    /// Near the top-right and the bottom-left corners: a drag between them crosses the whole screen.
    static constexpr glm::vec2 kNearTopRight{500.0f, 60.0f};
    static constexpr glm::vec2 kNearBottomLeft{60.0f, 900.0f};

    UiFlowFixture();
    ~UiFlowFixture() override;

    /// The balance of the shipped asset with `changes` (JSON fields) laid over it.
    static std::shared_ptr<const game::Settings> SettingsWith(const std::string& changes);

    /// A saved game with `money`, `level`, every lesson done (so that no hint stands in the way)
    /// and the `more` keys.
    static std::vector<engine::StoreEntry> Saved(int money, int level, std::vector<engine::StoreEntry> more = {});

    /// Starts a game from `saved` (a new game when empty) and plays until the welcome picture
    /// has gone.
    void Open(const std::vector<engine::StoreEntry>& saved = {});
    void Play(float seconds);

    /// Plays the lines of an input script (times from now, in seconds) to their end.
    void Script(const std::string& lines);
    void Tap(glm::vec2 point);
    void Drag(glm::vec2 from, glm::vec2 to, float seconds);
    void Press(const std::string& key);
    /// Taps the middle of the overlay element named `name`, looked for below the object named
    /// `inside` when given (the close button of one popup), else anywhere.
    void TapWidget(const std::string& name, const std::string& inside = {});

    /// Where the main camera shows a world point.
    glm::vec2 ScreenOf(const glm::vec3& world) const;
    /// Where the main camera shows `offset` (world units) from the object's position.
    glm::vec2 ScreenOf(const engine::SceneObject& object, glm::vec2 offset = {0.0f, 0.0f}) const;
    /// The middle of an overlay element on the screen.
    glm::vec2 WidgetCentre(const std::string& name, const std::string& inside = {}) const;

    engine::SceneObject& Object(const std::string& name, const std::string& inside = {}) const;
    bool Shown(const std::string& name) const;
    game::Lane& Floor(int index) const;
    float MainCameraY() const;

    engine::LogRecorder logged;  // what the game logs while the fixture lives, for the tests to read
    test::TempDir dir;
    engine::SqliteStore store{dir / "savegame.db"};
    engine::ManualClock clock{std::chrono::sys_days{std::chrono::year{2025} / 6 / 1} + std::chrono::hours{9}};
    /// The game's own analytics sink, writing analytics.jsonl into the temporary folder.
    engine::JsonLinesAnalytics analytics{dir.path(), clock};
    std::shared_ptr<const game::Settings> settings;
    /// The designer's data of the games Open starts, read ahead; none: the shipped data read at
    /// each Open, with `settings` for the balance.
    std::optional<game::GameAssets> assets;
    /// The rewarded-video service of the games that Open starts; none: no ad is ever ready.
    std::optional<engine::HouseAdMode> adMode;
    /// What the games that Open starts are told of a saved game found damaged; none: it was whole.
    const game::DamagedSave* damagedSave = nullptr;
    std::unique_ptr<engine::Scene> scene;

private:
    std::unique_ptr<engine::InputScriptPlayer> player_;
};

}  // namespace test
