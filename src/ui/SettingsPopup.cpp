#include "ui/SettingsPopup.hpp"

#include "core/GameManager.hpp"
#include "core/IHud.hpp"
#include "core/SceneContext.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/scene/Scene.hpp"
#include "sounds/AudioManager.hpp"

namespace game {

namespace {

constexpr float kCheatMoney = 1000000.0f;
constexpr int kCheatLevelUps = 5;

// A switch without its source counts as off, as the sound component reads it.
bool IsMuted(const engine::AudioSource* source) { return !source || source->mute(); }

}  // namespace

void SettingsPopup::AddMoneyForCheaters() {
    GameManager* game = GameManager::Instance(scene());
    if (!game) return;
    game->ChangeMoneyAmount(kCheatMoney);
    for (int i = 0; i < kCheatLevelUps; ++i) game->LevelUp();
}

void SettingsPopup::SwitchMusic() {
    AudioManager* audio = AudioManager::Instance(scene());
    if (!audio) return;
    audio->MuteMusic();
    audio->PlayClick();  // through the effects, which the music switch leaves as they are
}

// The click comes after the switch: turned on, the effects are heard again at once; turned off,
// the muted source stays quiet.
void SettingsPopup::SwitchSounds() {
    AudioManager* audio = AudioManager::Instance(scene());
    if (!audio) return;
    audio->MuteSounds();
    audio->PlayClick();
}

void SettingsPopup::SwitchNotation() {
    if (AudioManager* audio = AudioManager::Instance(scene())) audio->PlayClick();
    SceneContext& run = SceneContext::Of(scene());
    run.notation = run.notation == NumberNotation::Scientific ? NumberNotation::Short : NumberNotation::Scientific;
    // The other amounts are written anew whenever they are shown.
    if (IHud* hud = run.Instance<IHud>()) hud->UpdateValues();
}

// The settings popup stands apart from the one-popup-at-a-time rule: it neither closes the
// others nor counts as open. It freezes the game instead.
void SettingsPopup::onEnable() { scene().time().setTimeScale(0.0f); }

void SettingsPopup::onDisable() { scene().time().setTimeScale(1.0f); }

void SettingsPopup::update(float) {
    const AudioManager* audio = AudioManager::Instance(scene());
    if (_Sound) _Sound->color = IsMuted(audio ? audio->Sounds() : nullptr) ? _inactive : _active;
    if (_Music) _Music->color = IsMuted(audio ? audio->Music() : nullptr) ? _inactive : _active;
    if (_Notation)
        _Notation->color = SceneContext::Of(scene()).notation == NumberNotation::Scientific ? _active : _inactive;
}

}  // namespace game
