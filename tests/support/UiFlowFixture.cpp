/*
 * Opens a headless game on the fixture's store and steps it one fixed frame at a time until a
 * condition holds or a frame limit is reached. Taps, drags and keys all become lines of an input
 * script, which Script shifts to the scene's present time and plays to its end. The lookups find
 * objects by name and turn their places into the top-left screen points those presses take. Open
 * has to come first, since pressing, playing and looking up all use the scene it makes.
 */
#include "support/UiFlowFixture.hpp"

#include <fstream>
#include <sstream>

#include <spdlog/fmt/fmt.h>
#include <nlohmann/json.hpp>

#include "assembly/GameContext.hpp"
#include "assembly/GameScene.hpp"
#include "core/GameManager.hpp"
#include "core/Settings.hpp"
#include "floors/Lane.hpp"
#include "floors/LaneGenerator.hpp"
#include "platform/drawing/Camera.hpp"
#include "platform/drawing/CameraView.hpp"
#include "platform/drawing/RenderTarget.hpp"
#include "platform/input/InputScript.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/services/HouseAdService.hpp"
#include "support/ShippedAssets.hpp"

namespace test {

namespace {

constexpr float kScreenHeight = static_cast<float>(engine::layoutSize.y);

// Camera and widget layout count y up from the bottom, scripts and tests down from the top: on a
// screen 960 high, y 760 becomes 200.
glm::vec2 fromBottomLeft(glm::vec2 screen) { return {screen.x, kScreenHeight - screen.y}; }

}  // namespace

UiFlowFixture::UiFlowFixture() : settings(game::Settings::Load(testing_support::shippedFolder())) {}

UiFlowFixture::~UiFlowFixture() {
    player_.reset();  // it plays into the scene's input
    scene.reset();
}

std::shared_ptr<const game::Settings> UiFlowFixture::SettingsWith(const std::string& changes) {
    const std::string file = std::string(DEADRISE_SOURCE_ASSETS) + "/Settings.json";
    nlohmann::json asset = nlohmann::json::parse(std::ifstream(file));
    // A merge patch replaces just the fields it names and keeps the rest; a field given as null is
    // removed.
    asset.merge_patch(nlohmann::json::parse(changes));
    return std::make_shared<const game::Settings>(game::Settings::FromJson(asset, file));
}

std::vector<engine::StoreEntry> UiFlowFixture::Saved(int money, int level, std::vector<engine::StoreEntry> more) {
    using engine::StoreEntry;
    std::vector<StoreEntry> entries{StoreEntry::ofInt("Save", 2), StoreEntry::ofInt("Money", money),
                                    StoreEntry::ofInt("Level", level), StoreEntry::ofInt("TrainingSteps", 7)};
    for (int step = 0; step < 7; ++step) entries.push_back(StoreEntry::ofInt("TrainingStep" + std::to_string(step), 1));
    // Appended, not merged: a key that is already in the list would stand in it twice.
    entries.insert(entries.end(), more.begin(), more.end());
    return entries;
}

void UiFlowFixture::Open(const std::vector<engine::StoreEntry>& saved) {
    // A game already running closes first: it saves on its way out.
    player_.reset();
    scene.reset();
    store.replaceAll(saved);
    scene = std::make_unique<engine::Scene>();
    // When assets is set its own balance counts, and a change to settings has no effect on the
    // game opened here.
    const game::GameAssets designerData = assets ? *assets : testing_support::shippedAssets(settings);
    engine::AdService* ads = adMode ? &game::GameScene::buildHouseAds(*scene, *adMode, designerData) : nullptr;
    game::GameScene::build(*scene,
                           game::GameContext{designerData, store, dir.path(), clock, ads, &analytics, damagedSave});
    // The limit of 600 frames keeps a welcome that does not end from hanging the test; the
    // assertion below then reports it.
    for (int frame = 0;
         frame < 600 && !(game::GameManager::Instance(*scene) && game::GameManager::Instance(*scene)->IsWelcomeOver());
         ++frame)
        scene->step(kFrame);
    ASSERT_TRUE(game::GameManager::Instance(*scene)->IsWelcomeOver());
    scene->step(kFrame);
}

void UiFlowFixture::Play(float seconds) {
    // Whole frames are stepped, so the time played can run slightly past seconds; the small slack
    // in the loop keeps rounding from adding one frame more.
    const double end = scene->time().unscaledTime() + seconds;
    while (scene->time().unscaledTime() < end - 1e-9) scene->step(kFrame);
}

void UiFlowFixture::Script(const std::string& lines) {
    // The script's times count from the next frame on.
    const double now = scene->time().unscaledTime() + kFrame;
    std::ostringstream shifted;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        double time = 0.0;
        std::string rest;
        // Lines that do not begin with a number, blank ones among them, are dropped silently.
        if (!(words >> time)) continue;
        std::getline(words, rest);
        // With now at 2, the line "0.5 tap 270 480" becomes "2.5000 tap 270 480"; rest still
        // begins with its own space.
        shifted << fmt::format("{:.4f}", now + time) << rest << "\n";
    }
    auto parsed = engine::InputScript::parse(shifted.str(), "test script");
    // A failed assertion leaves just this helper; the test that called it runs on.
    ASSERT_TRUE(parsed) << parsed.error;
    // Assigning alone would build the new player while the old one still lives on the same input.
    player_.reset();
    player_ = std::make_unique<engine::InputScriptPlayer>(std::move(*parsed.script), scene->system<engine::Input>());
    for (int frame = 0; frame < 6000 && !player_->finished(); ++frame) scene->step(kFrame);
    ASSERT_TRUE(player_->finished());
    scene->step(kFrame);  // what the last release did shows in the next frame
}

void UiFlowFixture::Tap(glm::vec2 point) { Script(fmt::format("0 tap {} {}", point.x, point.y)); }

void UiFlowFixture::Drag(glm::vec2 from, glm::vec2 to, float seconds) {
    Script(fmt::format("0 drag {} {} {} {} {}", from.x, from.y, to.x, to.y, seconds));
}

void UiFlowFixture::Press(const std::string& key) { Script("0 key " + key); }

void UiFlowFixture::TapWidget(const std::string& name, const std::string& inside) { Tap(WidgetCentre(name, inside)); }

glm::vec2 UiFlowFixture::ScreenOf(const glm::vec3& world) const {
    const engine::Camera* camera = engine::Camera::main(*scene);
    EXPECT_NE(camera, nullptr);
    const glm::vec3 screen = camera->view(glm::vec2(engine::layoutSize)).worldToScreen(world);
    return fromBottomLeft({screen.x, screen.y});
}

glm::vec2 UiFlowFixture::ScreenOf(const engine::SceneObject& object, glm::vec2 offset) const {
    return ScreenOf(object.position() + glm::vec3(offset, 0.0f));
}

glm::vec2 UiFlowFixture::WidgetCentre(const std::string& name, const std::string& inside) const {
    const engine::Rect rect = engine::Widget::layoutOf(Object(name, inside)).rect();
    return fromBottomLeft(rect.center());
}

// A missing container throws just as a missing object does, through the inner call.
engine::SceneObject& UiFlowFixture::Object(const std::string& name, const std::string& inside) const {
    engine::SceneObject* object = inside.empty() ? scene->findAnywhere(name) : Object(inside).findDescendant(name);
    if (!object) throw std::runtime_error("no object named " + name);
    return *object;
}

// A hidden object gives false but a missing one throws, so a mistyped name cannot pass for a
// hidden hint.
bool UiFlowFixture::Shown(const std::string& name) const { return Object(name).activeInHierarchy(); }

// An index beyond the floors bought so far throws from at.
game::Lane& UiFlowFixture::Floor(int index) const {
    return static_cast<game::Lane&>(
        *game::LaneGenerator::Instance(*scene)->Lanes().at(static_cast<std::size_t>(index)));
}

float UiFlowFixture::MainCameraY() const { return engine::Camera::main(*scene)->object().position().y; }

}  // namespace test
