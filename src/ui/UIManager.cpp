#include "ui/UIManager.hpp"

#include "core/BuildSettings.hpp"
#include "core/EventsManager.hpp"
#include "core/GameManager.hpp"
#include "core/SceneContext.hpp"
#include "events/RunningManManager.hpp"
#include "platform/overlay/EventSystem.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/system/WebBrowser.hpp"

namespace game {

// --- creation and the frame --------------------------------------------------------------------

void UIManager::onCreate() {
    if (!ClaimInstance("Destroyed additional UIManager")) return;
    const SceneContext& run = SceneContext::Of(scene());
    _settings = run.Balance();
    _bonuses = run.BonusBalance();
    if (_privacyPolicyUrl.empty() || _termsOfServiceUrl.empty()) {
        const auto& build = run.Build();
        if (_privacyPolicyUrl.empty()) _privacyPolicyUrl = build->PrivacyPolicyUrl();
        if (_termsOfServiceUrl.empty()) _termsOfServiceUrl = build->TermsOfServiceUrl();
    }
    _camera.Wake(*_settings);
    _boss.Wake(*_settings);
    _popups.Wake(*_settings, *_bonuses);
    // The overlay's presses reach its buttons, and the world's buttons, only through it.
    scene().system<engine::EventSystem>();
}

void UIManager::onEnable() {
    if (!IsTheInstance()) return;
    EventsManager& bus = EventsManager::Of(scene());
    _listening.push_back(bus.AddListener(EventsType::BossKilled, HandlerOf<&UIManager::ShowBossWinPopUp>(this)));
    _listening.push_back(bus.AddListener(EventsType::BossFailed, HandlerOf<&UIManager::ShowBossFailPopUp>(this)));
}

void UIManager::onDisable() { _listening.clear(); }

void UIManager::start() {
    if (!IsTheInstance()) return;
    _values.Start();
    _popups.Start();
    _boss.Start();
    startRoutine(StartSequence());
}

void UIManager::update(float) {
    if (!IsTheInstance()) return;
    // The game stands still behind an ad: no camera, no countdown, no taps.
    if (SceneContext::Of(scene()).IsAdPlaying) return;
    // A finger on the welcome back only closes it: the building behind it does not scroll.
    if (!_popups.IsWelcomeBackShown()) _camera.Move();
    _boss.Tick();
    _taps.AnalyseTaps();
}

void UIManager::onDestroy() { ReleaseInstance(); }

engine::Routine UIManager::StartSequence() {
    if (engine::SceneObject* welcome = _welcomeScreen.get()) welcome->setActive(true);
    float elapsed = 0.0f;
    while (elapsed < _startSequenceDuration) {
        elapsed += scene().time().deltaTime();
        co_await engine::NextFrame{};
    }
    if (engine::SceneObject* welcome = _welcomeScreen.get()) scene().destroy(*welcome);
    // Until now the game's timers, the floors and the tap-to-shoot hint wait.
    GameManager* game = GameManager::Instance(scene());
    if (!game) co_return;
    game->SetWelcomeOver(true);
    // A saved game's countdown goes on where it stood; a new game's is the half one.
    _boss.ResumeCountdown(game->BossCountdownAtStart());
    _popups.ShowWelcomeBack(*game);
}

void UIManager::ShowEventReminderPopUp() {
    // The street is in view, or the player is in the boss room: nothing to remind of.
    if (!_camera.IsCameraHigherThanEvent() || SceneContext::Of(scene()).isBossFight) return;
    const RunningManManager* chase = RunningManManager::Instance(scene());
    _popups.ShowEventReminderPopUp(chase ? chase->EventReminderDuration() : 1.0f);
}

void UIManager::OpenPrivacyPolicy() { scene().system<engine::WebBrowser>().openUrl(_privacyPolicyUrl); }

void UIManager::OpenTermsOfService() { scene().system<engine::WebBrowser>().openUrl(_termsOfServiceUrl); }

}  // namespace game
