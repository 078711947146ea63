/*
 * Opens a saved-game store at construction and builds a scene only on request, so a test can fill
 * the store and change the settings in between. StartGame wires a small HUD to its UIManager, then
 * hands the store and the clock to the GameManager. From there a test moves time by stepping the
 * scene in fixed frames and reads the outcome through the kept pointers. Store and clock live
 * outside the scene, so closing and starting again goes on from the same save.
 */
#include "support/GameStateFixture.hpp"

#include "ads/AdManager.hpp"
#include "bonuses/BonusSpawner.hpp"
#include "core/EventsManager.hpp"
#include "core/GameManager.hpp"
#include "core/IZombie.hpp"
#include "core/Settings.hpp"
#include "events/RunningManManager.hpp"
#include "platform/base/Log.hpp"
#include "platform/overlay/Overlay.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/scene/SceneObject.hpp"
#include "support/ShippedAssets.hpp"
#include "tutorial/TrainingManager.hpp"
#include "ui/PopUp.hpp"
#include "ui/UIManager.hpp"

namespace game_test {

namespace {

// Adds T to a new object while it is inactive, so that `configure` sets its designer values
// before it wakes, as the scene does.
template <class T, class... Args>
T& addAwake(engine::Scene& scene, const char* name, engine::SceneObject* parent,
            const std::function<void(T&)>& configure, Args&&... args) {
    engine::SceneObject& object = scene.createObject(name, parent);
    object.setActive(false);
    T& component = object.addComponent<T>(std::forward<Args>(args)...);
    // An empty function is accepted and leaves the component with its defaults.
    if (configure) configure(component);
    object.setActive(true);
    return component;
}

// A dead zombie as the game state sees one: all that matters is what it pays.
class DeadZombie final : public game::IZombie {
public:
    DeadZombie(engine::SceneObject& object, float reward) : object_(object), reward_(reward) {}
    engine::SceneObject& SceneObject() const override { return object_; }
    int Type() const override { return 0; }
    bool EventZombie() const override { return false; }
    float MoveSpeed() const override { return 0.0f; }
    float Reward() const override { return reward_; }
    void Init(float, float, float, float, int, std::shared_ptr<game::IMoveBehaviour>,
              std::shared_ptr<game::IMoveBehaviour>) override {}
    void ReceiveDamage(float, float) override {}

private:
    engine::SceneObject& object_;
    float reward_;
};

engine::Text& addText(engine::Scene& scene, engine::SceneObject& parent, const char* name) {
    return scene.createObject(name, &parent).addComponent<engine::Text>();
}

}  // namespace

// The folder is declared before the store, so savePath() already has a directory to point into
// when the database is opened.
GameStateFixture::GameStateFixture() : store(std::make_unique<engine::SqliteStore>(savePath())) {
    gameStore = store.get();
}

// Takes the scene down while all members are still alive, because the GameManager in it was handed
// the store and the clock.
GameStateFixture::~GameStateFixture() { scene.reset(); }

void GameStateFixture::StartGame() {
    scene = std::make_unique<engine::Scene>();
    engine::Scene& s = *scene;
    testing_support::giveAssets(s, settings);
    s.createObject("AdManager").addComponent<game::AdManager>();
    s.createObject("TrainingManager").addComponent<game::TrainingManager>();

    engine::SceneObject& overlay = s.createObject("Overlay");
    overlay.addComponent<engine::Overlay>();
    moneyText = &addText(s, overlay, "Money");
    levelText = &addText(s, overlay, "Level");
    welcomeScreen = &s.createObject("WelcomeScreen", &overlay);
    welcomeScreen->setActive(false);
    quitPopUp = &s.createObject("QuitPopUp", &overlay);
    // Hidden before PopUp is added, so that the component does not wake until the popup is shown.
    quitPopUp->setActive(false);
    quitPopUp->addComponent<game::PopUp>();
    ui = &addAwake<game::UIManager>(s, "UIManager", &overlay, [&](game::UIManager& hud) {
        hud.Values().parts.money = moneyText;
        hud.Values().parts.level = levelText;
        hud._welcomeScreen = welcomeScreen;
        hud.Popups().parts.quitPopUp = quitPopUp;
        hud._startSequenceDuration = welcomeSeconds;
    });

    s.createObject("BonusSpawner").addComponent<game::BonusSpawner>();
    s.createObject("RunningManManager").addComponent<game::RunningManManager>();
    game = &addAwake<game::GameManager>(
        s, "GameManager", nullptr,
        [&](game::GameManager& state) {
            if (configureGame) configureGame(state);
        },
        *gameStore, clock);
}

void GameStateFixture::CloseGame() {
    scene.reset();
    // The component went with the scene, so the pointer is cleared until StartGame sets it again.
    game = nullptr;
    ui = nullptr;
}

// Time moves in whole frames, so the end can be overshot by part of one: from a fresh start 0.5 s
// takes 8 frames of 1/16 s, and 0.1 s takes 2, ending at 0.125. The tolerance keeps a tiny
// rounding shortfall from costing an extra frame.
void GameStateFixture::Play(float seconds) {
    const double end = scene->time().time() + seconds;
    while (scene->time().time() + engine::kTimeTolerance < end) scene->step(Frame);
}

void GameStateFixture::Kill(float reward) {
    engine::SceneObject& body = scene->createObject("Zombie");
    // The zombie lives on the stack, so a listener must not keep its pointer after the broadcast.
    // The body is destroyed only afterwards, which lets listeners still reach its scene object.
    DeadZombie zombie(body, reward);
    game::EventsManager::Of(*scene).Broadcast<game::IZombie*>(game::EventsType::ZombieDied, &zombie);
    scene->destroy(body);
}

void GameStateFixture::PlayFrames(int frames) {
    for (int i = 0; i < frames; ++i) scene->step(Frame);
}

void GameStateFixture::SkipWelcome() {
    // The cap of 1000 frames, 62.5 s of frame time, turns a welcome that never ends into a failed
    // test instead of a hang. A failed ASSERT_TRUE leaves only this helper; the calling test body
    // runs on.
    for (int i = 0; i < 1000 && !game->IsWelcomeOver(); ++i) scene->step(Frame);
    ASSERT_TRUE(game->IsWelcomeOver());
}

}  // namespace game_test
