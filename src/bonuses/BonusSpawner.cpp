/*
 * Queues the falling bonus icons, counts down the two timed effects and pays out the rewards of
 * watched videos. An icon request goes through Request, which hands it to Release at once or
 * leaves it in `_waitingDrops` for update to release later; a tap then opens a HUD popup. A timed
 * grant goes through Grant into the effect's Countdown routine, which announces start and end on
 * the event bus. The end event returns to the spawner's own handler, which empties the routine
 * handle that Grant tests. onCreate has to load `_bonuses` before icons or timed grants are asked
 * for.
 */
#include "bonuses/BonusSpawner.hpp"

#include "ads/AdManager.hpp"
#include "bonuses/Bonus.hpp"
#include "bonuses/IBonusHud.hpp"
#include "core/Bonuses.hpp"
#include "core/EventHandler.hpp"
#include "core/EventsManager.hpp"
#include "core/SceneContext.hpp"
#include "platform/scene/Handle.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "sounds/AudioManager.hpp"

namespace game {

namespace {

/// The instant-money icon falls in front of the building's rooms.
constexpr float InstantMoneyDepth = -0.5f;

}  // namespace

void BonusSpawner::onCreate() {
    // A spawner that fails to claim the single instance returns here with `_bonuses` still null.
    if (!ClaimInstance("Destroyed additional BonusSpawner")) return;
    _bonuses = SceneContext::Of(scene()).BonusBalance();
    _waitingDrops.reserve(4);
}

// Holding the connections in `_listening` ties the handlers to the enabled state. They do more
// than observe: nothing else here empties the routine handles when a countdown ends.
void BonusSpawner::onEnable() {
    EventsManager& bus = EventsManager::Of(scene());
    _listening.push_back(bus.AddListener(EventsType::DoubleDamage, HandlerOf<&BonusSpawner::OnDoubleDamage>(this)));
    _listening.push_back(bus.AddListener(EventsType::DoubleIncome, HandlerOf<&BonusSpawner::OnDoubleIncome>(this)));
}

void BonusSpawner::onDisable() { _listening.clear(); }

void BonusSpawner::onDestroy() { ReleaseInstance(); }

IBonusHud* BonusSpawner::Hud() const { return SceneContext::Of(scene()).Instance<IBonusHud>(); }

// --- the icons ---------------------------------------------------------------------------------

void BonusSpawner::SpawnDoubleDamage() { Request(Drop::DoubleDamage); }

void BonusSpawner::SpawnDoubleIncome() { Request(Drop::DoubleIncome); }

void BonusSpawner::SpawnInstantMoney() { Request(Drop::InstantMoney); }

void BonusSpawner::Request(Drop drop) {
    // The callers ask only when an icon may fall; the line waits for its turns on its own.
    const bool turnHasCome = !_dropped || _sinceLastDrop >= _dropSpacing;
    // A newcomer joins the end of a non-empty line, so it cannot overtake older requests. With the
    // default spacing of 5, three requests in one frame at the start of a scene fall at 0, about 5
    // and about 10 seconds.
    if (_waitingDrops.empty() && turnHasCome) {
        Release(drop);
        return;
    }
    _waitingDrops.push_back(drop);
}

void BonusSpawner::update(float deltaTime) {
    // Time behind a video does not count towards the spacing, but time under a popup or in a boss
    // fight does. An icon whose spacing ran out meanwhile therefore falls on the first update
    // after MayDrop turns true.
    if (SceneContext::Of(scene()).IsAdPlaying) return;
    _sinceLastDrop += deltaTime;
    if (_waitingDrops.empty() || _sinceLastDrop < _dropSpacing || !MayDrop()) return;
    // Copied by value, because the erase would invalidate a reference to the front element.
    const Drop next = _waitingDrops.front();
    _waitingDrops.erase(_waitingDrops.begin());
    Release(next);
}

// update asks this for waiting icons; the direct path in Request leaves the check to its callers.
bool BonusSpawner::MayDrop() const {
    const SceneContext& context = SceneContext::Of(scene());
    return !context.IsAdPlaying && !context.isBossFight && !context.isPopUpOpen;
}

void BonusSpawner::Release(Drop drop) {
    // The turn is spent before the icon is made, so a drop that finds no template or no HUD still
    // starts a new spacing.
    _dropped = true;
    _sinceLastDrop = 0.0f;
    switch (drop) {
        case Drop::DoubleDamage: DropOnHud(_doubleDamageTemplate, &IBonusHud::ShowDamagePopUp); break;
        case Drop::DoubleIncome: DropOnHud(_doubleIncomeTemplate, &IBonusHud::ShowIncomePopUp); break;
        case Drop::InstantMoney: DropInstantMoney(); break;
    }
}

// `click` selects the popup method, which lets one function serve both HUD icons. The icon becomes
// a child of the HUD's screen node; without a template, a HUD or that node the call does nothing.
void BonusSpawner::DropOnHud(const engine::Template<Bonus>& icon, void (IBonusHud::*click)()) {
    IBonusHud* hud = Hud();
    engine::SceneObject* screen = hud ? hud->BonusScreen() : nullptr;
    if (!icon || !screen) return;
    engine::Scene& here = scene();
    icon.instantiate(here, screen)
        .Init(
            [&here, click] {
                // The HUD is looked up again at the tap, since the one present at the drop may be
                // gone by then; with none, the tap opens no popup. Capturing the scene instead of
                // `this` keeps the tap independent of the spawner's lifetime.
                if (IBonusHud* shown = SceneContext::Of(here).Instance<IBonusHud>()) (shown->*click)();
            },
            _bonuses->BonusFallingSpeed());
}

void BonusSpawner::DropInstantMoney() {
    const IBonusHud* hud = Hud();
    if (!_instantMoneyTemplate || !hud) return;
    engine::Scene& here = scene();
    const glm::vec3 top{0.0f, hud->MaxCameraY(), InstantMoneyDepth};
    // glm's quaternion constructor takes w first, so 1, 0, 0, 0 means no rotation.
    _instantMoneyTemplate.instantiate(here, top, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), _instantMoneyParent)
        .Init(
            [&here] {
                if (IBonusHud* shown = SceneContext::Of(here).Instance<IBonusHud>()) shown->ShowInstantMoneyPopUp();
            },
            _bonuses->BonusFallingSpeed());
}

// --- the timed effects -------------------------------------------------------------------------

BonusSpawner::TimedEffect BonusSpawner::DoubleDamageEffect() {
    // The first two members are references, so Grant and Countdown change the spawner's own fields
    // although they take the struct by value.
    return {_doubleDamageCurrentDuration, _doubleDamageRoutine, EventsType::DoubleDamage,
            &IBonusHud::SetDoubleDamageTimer};
}

BonusSpawner::TimedEffect BonusSpawner::DoubleIncomeEffect() {
    return {_doubleIncomeCurrentDuration, _doubleIncomeRoutine, EventsType::DoubleIncome,
            &IBonusHud::SetDoubleIncomeTimer};
}

void BonusSpawner::DoubleDamage() { Grant(DoubleDamageEffect(), _bonuses->DoubleDamage()); }

void BonusSpawner::DoubleIncome() { Grant(DoubleIncomeEffect(), _bonuses->DoubleIncome()); }

void BonusSpawner::Grant(TimedEffect effect, float seconds) {
    // A grant while the effect runs only lengthens it: the floors heard it start already.
    if (effect.routine) {
        // With 20 seconds left, a grant of 60 makes 80. The running Countdown sees it at its next
        // loop test, because its `duration` refers to the same field.
        effect.duration += seconds;
        return;
    }
    effect.routine = startRoutine(Countdown(effect, seconds));
}

engine::Routine BonusSpawner::Countdown(TimedEffect effect, float seconds) {
    EventsManager::Of(scene()).Broadcast<bool>(effect.event, true);
    effect.duration = seconds;
    while (effect.duration > 0.0f) {
        // The effect's time stands still behind a video, as the rest of the game does.
        if (!SceneContext::Of(scene()).IsAdPlaying) {
            // The last step may overshoot: 0.010 seconds left less a frame of 0.016 gives -0.006,
            // which the HUD shows as inactive. The end event follows once the routine resumes from
            // the wait below.
            effect.duration -= scene().time().deltaTime();
            if (IBonusHud* hud = Hud()) (hud->*effect.display)(effect.duration);
        }
        co_await engine::NextFrame{};
    }
    // The spawner's own handler forgets this countdown: the next grant starts a fresh one.
    EventsManager::Of(scene()).Broadcast<bool>(effect.event, false);
}

void BonusSpawner::OnDoubleDamage(bool value) {
    // A `true` needs no action, as Grant stores the handle itself when it starts the countdown.
    if (!value) _doubleDamageRoutine = {};
}

void BonusSpawner::OnDoubleIncome(bool value) {
    if (!value) _doubleIncomeRoutine = {};
}

void BonusSpawner::InstantMoney() { EventsManager::Of(scene()).Broadcast(EventsType::InstantMoney); }

// --- plain and improved grants -----------------------------------------------------------------

void BonusSpawner::ImprovedDoubleDamage(int coefficient) {
    // Zero is not the plain case: it goes through the video, and the loop then runs no times.
    if (coefficient < 0) {
        DoubleDamage();
        return;
    }
    // ShowAdFor takes a plain function pointer, so the lambda cannot capture; the spawner and the
    // count reach it as arguments.
    ShowAdFor(
        "DoubleDamage",
        [](BonusSpawner& spawner, int times) {
            for (int i = 0; i < times; ++i) spawner.DoubleDamage();
        },
        coefficient);
}

void BonusSpawner::ImprovedDoubleIncome(int coefficient) {
    if (coefficient < 0) {
        DoubleIncome();
        return;
    }
    ShowAdFor(
        "DoubleIncome",
        [](BonusSpawner& spawner, int times) {
            for (int i = 0; i < times; ++i) spawner.DoubleIncome();
        },
        coefficient);
}

void BonusSpawner::ImprovedInstantMoney(int coefficient) {
    if (coefficient < 0) {
        InstantMoney();
        return;
    }
    ShowAdFor(
        "InstantMoney",
        [](BonusSpawner& spawner, int times) {
            for (int i = 0; i < times; ++i) spawner.InstantMoney();
            // Outside the loop, so the sound is asked for once however many awards were made.
            if (AudioManager* audio = AudioManager::Instance(spawner.scene())) audio->PlayLaneUpgrade();
        },
        coefficient);
}

// There is no plain branch here: whatever the coefficient, the effects come through the video.
void BonusSpawner::AirDrop(int coefficient) {
    ShowAdFor(
        "AirDrop",
        [](BonusSpawner& spawner, int times) {
            for (int i = 0; i < times; ++i) {
                spawner.DoubleIncome();
                spawner.DoubleDamage();
            }
        },
        coefficient);
}

void BonusSpawner::ShowAdFor(const char* type, void (*reward)(BonusSpawner&, int), int coefficient) {
    AdManager* ads = AdManager::Instance(scene());
    // Without an ad manager the request ends here and nothing is granted.
    if (!ads) return;
    // The video may outlive this spawner (the scene closes behind it): the reward checks first.
    ads->ShowAd(type, [spawner = engine::Handle<BonusSpawner>(this), reward, coefficient] {
        if (BonusSpawner* alive = spawner.get()) reward(*alive, coefficient);
    });
}

}  // namespace game
