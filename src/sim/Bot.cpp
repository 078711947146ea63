#include "sim/Bot.hpp"

#include <limits>
#include <optional>
#include <vector>

#include <glm/geometric.hpp>

#include "bonuses/Bonus.hpp"
#include "audio/AudioManager.hpp"
#include "core/GameManager.hpp"
#include "core/IZombie.hpp"
#include "core/SceneContext.hpp"
#include "events/RunningManManager.hpp"
#include "floors/Lane.hpp"
#include "floors/LaneGenerator.hpp"
#include "floors/LockedRoom.hpp"
#include "platform/drawing/Camera.hpp"
#include "platform/drawing/RenderTarget.hpp"
#include "platform/input/Input.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/EventSystem.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "scene/BonusPopupLayout.hpp"
#include "scene/BossPopupLayout.hpp"
#include "scene/EventWinPopupLayout.hpp"
#include "scene/GameScene.hpp"
#include "scene/HudLayout.hpp"
#include "scene/PopupLayout.hpp"
#include "scene/WelcomeBackPopupLayout.hpp"
#include "siege/BossRoom.hpp"
#include "sim/PurchasePlanner.hpp"
#include "ui/UIManager.hpp"
#include "ui/UpgradePopup.hpp"

namespace game {
namespace {

// A press on the button named `name` under `popup`, as a tap on it would: a button that is
// hidden or refuses presses does nothing.
bool press(engine::SceneObject* popup, const char* name) {
    engine::SceneObject* object = popup ? popup->findDescendant(name) : nullptr;
    auto* button = object ? object->getComponent<engine::Button>() : nullptr;
    return button && button->click();
}

bool shown(const engine::SceneObject* object) { return object && object->activeInHierarchy(); }

// Every icon falling now: down the HUD, and in the sky above the building.
std::vector<Bonus*> fallingBonuses(engine::Scene& scene, const UIManager& ui) {
    std::vector<Bonus*> bonuses;
    for (engine::SceneObject* parent : {ui.BonusScreen(), scene.findRoot(GameScene::bonusSkyName)})
        if (parent) parent->getComponentsInChildren(bonuses);
    return bonuses;
}

bool upgrade(UIManager& ui, const PurchasePlanner::Purchase& purchase) {
    UpgradePopup* popup = ui._upgradePopup;
    if (!popup || !popup->_upgradeButton) return false;
    const int rank = purchase.lane->CurrentUpgradeLevel();
    purchase.lane->UpgradeOnClick();  // the floor's upgrade plate opens the popup
    popup->_upgradeButton->click();   // UPGRADE
    popup->Cancel();                  // and CANCEL: the popup is closed again
    return purchase.lane->CurrentUpgradeLevel() > rank;
}

bool unlock(engine::Scene& scene) {
    LaneGenerator* building = LaneGenerator::Instance(scene);
    engine::SceneObject* locked = building ? building->LockedLane() : nullptr;
    auto* room = locked ? locked->getComponent<LockedRoom>() : nullptr;
    if (!room) return false;
    const int floors = building->LaneAmount();
    room->Unlock();  // the locked floor's UNLOCK
    return building->LaneAmount() > floors;
}

// The room's zombie standing nearest to any of its cops: the next to kill one.
IZombie* mostDangerous(const BossRoom& room) {
    IZombie* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (IZombie* zombie : room.Zombies()) {
        const engine::SceneObject& body = zombie->SceneObject();
        if (!body.activeInHierarchy()) continue;
        for (const Cop* cop : room.Cops()) {
            const float distance = glm::distance(body.position(), cop->object().position());
            if (distance < best) {
                best = distance;
                nearest = zombie;
            }
        }
    }
    return nearest;
}

// Inside the screen, clear of its edges (a zombie half in view is not aimed at yet).
bool inView(const glm::vec3& screen) {
    constexpr float margin = 20.0f;
    return screen.z > 0.0f && screen.x > margin && screen.x < static_cast<float>(engine::layoutSize.x) - margin &&
           screen.y > margin && screen.y < static_cast<float>(engine::layoutSize.y) - margin;
}

// Where a tap hits the zombie and nothing of the HUD lies over it (the floor buttons cover a
// corner of the street): its chest, else its head or its legs.
std::optional<glm::vec3> aimAt(engine::Scene& scene, const engine::Camera& camera, const engine::SceneObject& zombie) {
    const auto* overlay = scene.findSystem<engine::EventSystem>();
    for (const float height : {0.9f, 1.35f, 0.45f}) {
        const glm::vec3 screen = camera.worldToScreen(zombie.position() + glm::vec3(0.0f, height, 0.0f));
        if (inView(screen) && !(overlay && overlay->isPointerOverWidget({screen.x, screen.y}))) return screen;
    }
    return std::nullopt;
}

// Where to tap the first event zombie of the street that a player can hit: the pack's, then
// the lone one.
std::optional<glm::vec3> streetTarget(engine::Scene& scene, const RunningManManager& chase,
                                      const engine::Camera& camera) {
    for (const IZombie* zombie : chase.Pack()) {
        const engine::SceneObject& body = zombie->SceneObject();
        if (!body.activeInHierarchy()) continue;
        if (const auto aim = aimAt(scene, camera, body)) return aim;
    }
    const engine::SceneObject* lone = chase.SoloZombie();
    return lone ? aimAt(scene, camera, *lone) : std::nullopt;
}

void tap(engine::Input& input, const glm::vec3& screen) {
    input.feedTouchDown(0, {screen.x, screen.y});
    input.feedTouchUp(0, {screen.x, screen.y});
}

// The popup of a chase won stands over everything until its GREAT! is pressed; while it is
// up, no bonus falls.
void closeEventWin(engine::Scene& scene) {
    UIManager* ui = UIManager::Instance(scene);
    if (ui && shown(ui->_eventWinPopUp)) press(ui->_eventWinPopUp, EventWinPopupLayout::okName);
}

}  // namespace

int Bot::act(engine::Scene& scene) {
    if (!botPolicyActs(policy_)) return 0;
    closeWelcomeBack(scene);
    closeEventWin(scene);
    if (besiege(scene)) return 0;
    levelUp(scene);
    takeBonuses(scene);
    snipeStreet(scene);
    return buy(scene);
}

void Bot::closeWelcomeBack(engine::Scene& scene) const {
    UIManager* ui = UIManager::Instance(scene);
    if (ui && shown(ui->_welcomeBackPopUp)) press(ui->_welcomeBackPopUp, WelcomeBackPopupLayout::okName);
}

bool Bot::besiege(engine::Scene& scene) {
    UIManager* ui = UIManager::Instance(scene);
    if (!ui) return false;
    const SceneContext& run = SceneContext::Of(scene);
    if (!run.isBossFight) {
        enterBossRoom(scene);
        return run.isBossFight;
    }
    if (run.IsAdPlaying) return true;  // the RETRY's video: the fight starts over once it ends
    if (shown(ui->_bossWinPopUp)) {
        press(ui->_bossWinPopUp, BossPopupLayout::backToBuildingName);
    } else if (shown(ui->_bossFailPopUp)) {
        if (botPolicyRetriesLostFights(policy_) && !retriedThisFight_) {
            retriedThisFight_ = true;
            press(ui->_bossFailPopUp, BossPopupLayout::retryName);
        } else {
            press(ui->_bossFailPopUp, BossPopupLayout::leaveName);  // also when no video was ready
        }
    } else {
        snipe(scene);
    }
    return true;
}

void Bot::enterBossRoom(engine::Scene& scene) {
    UIManager* ui = UIManager::Instance(scene);
    if (!ui || ui->BossAccessCurrentTimer() > 0.0f) return;  // the button does not read "Ready!" yet
    if (!press(ui->_bossButton, HudLayout::bossPressName)) return;
    if (press(ui->_preBossPopUp, BossPopupLayout::fightName)) retriedThisFight_ = false;
}

// The shot goes through the scene's input as a finger's tap at the zombie's screen point: the
// operation a tap reaches is the HUD's own (the ray from the boss camera, what it hits, the
// sniper's reload), and no other way in exists. One tap at a time: the next once the finger
// is up again.
void Bot::snipe(engine::Scene& scene) const {
    const AudioManager* audio = AudioManager::Instance(scene);
    const BossRoom* room = BossRoom::Instance(scene);
    engine::Input& input = scene.input();
    if (!audio || !room || !audio->IsSniperShotReady() || input.touchCount() > 0) return;
    const engine::Camera* camera = engine::Camera::main(scene);
    const IZombie* zombie = mostDangerous(*room);
    if (!camera || !zombie) return;
    tap(input, camera->worldToScreen(zombie->SceneObject().position()));
}

// As in the room: a finger's tap through the scene's input, so the HUD's ray decides the hit.
void Bot::snipeStreet(engine::Scene& scene) const {
    const AudioManager* audio = AudioManager::Instance(scene);
    const RunningManManager* chase = RunningManManager::Instance(scene);
    engine::Input& input = scene.input();
    if (!audio || !chase || !audio->IsSniperShotReady() || input.touchCount() > 0) return;
    const engine::Camera* camera = engine::Camera::main(scene);
    if (!camera) return;
    if (const auto aim = streetTarget(scene, *chase, *camera)) tap(input, *aim);
}

void Bot::levelUp(engine::Scene& scene) const {
    UIManager* ui = UIManager::Instance(scene);
    // The button takes presses exactly while the experience bar is full.
    if (ui && ui->_levelUp && ui->LevelUpFraction() >= 1.0f) ui->_levelUp->click();
}

void Bot::takeBonuses(engine::Scene& scene) {
    UIManager* ui = UIManager::Instance(scene);
    if (!ui) return;
    const char* choice = botPolicyWatchesAds(policy_) ? BonusPopupLayout::watchAdName : BonusPopupLayout::takeName;
    for (Bonus* bonus : fallingBonuses(scene, *ui)) {
        if (!bonus->isActiveAndEnabled()) continue;
        bonus->OnClick();  // the tap on the icon opens its popup
        for (engine::SceneObject* popup : {ui->_doubleDamagePopUp, ui->_doubleIncomePopUp, ui->_instantMoneyPopUp}) {
            if (!shown(popup)) continue;
            if (press(popup, choice)) ++bonusesTaken_;
            // A video that was watched at once may leave the popup up: its close button ends it.
            if (shown(popup)) press(popup, PopupLayout::closeName);
        }
    }
}

int Bot::buy(engine::Scene& scene) const {
    UIManager* ui = UIManager::Instance(scene);
    if (!ui) return 0;
    int bought = 0;
    // A handful a moment at most: an affordable chain is bought over a few frames, as taps would.
    for (int i = 0; i < 8; ++i) {
        const auto best = PurchasePlanner::Best(scene);
        if (!best || best->price > GameManager::Money(scene)) break;
        const bool done = best->kind == PurchasePlanner::Purchase::Kind::Upgrade ? upgrade(*ui, *best) : unlock(scene);
        if (!done) break;
        ++bought;
    }
    return bought;
}

}  // namespace game
