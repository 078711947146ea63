#include "sim/Bot.hpp"

#include <limits>
#include <optional>
#include <vector>

#include <glm/geometric.hpp>

#include "bonuses/Bonus.hpp"
#include "core/GameManager.hpp"
#include "core/IZombie.hpp"
#include "core/SceneContext.hpp"
#include "events/RunningManManager.hpp"
#include "floors/Lane.hpp"
#include "floors/LaneGenerator.hpp"
#include "floors/LockedRoom.hpp"
#include "layouts/BonusPopupLayout.hpp"
#include "layouts/BossPopupLayout.hpp"
#include "layouts/EventWinPopupLayout.hpp"
#include "layouts/HudLayout.hpp"
#include "layouts/PopupLayout.hpp"
#include "layouts/WelcomeBackPopupLayout.hpp"
#include "platform/drawing/Camera.hpp"
#include "platform/drawing/RenderTarget.hpp"
#include "platform/input/Input.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/EventSystem.hpp"
#include "platform/overlay/Graphic.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/overlay/WorldButton.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "siege/BossRoom.hpp"
#include "sim/HumanPlayer.hpp"
#include "sim/PurchasePlanner.hpp"
#include "sim/RunRecorder.hpp"
#include "sounds/AudioManager.hpp"
#include "ui/UIManager.hpp"
#include "ui/UpgradePopup.hpp"

namespace game {
namespace {

using Point = std::optional<glm::vec2>;

bool shown(const engine::SceneObject* object) { return object && object->activeInHierarchy(); }

// Where a finger presses an overlay element: the middle of its rectangle on the screen.
glm::vec2 middleOf(const engine::SceneObject& element) { return engine::Widget::layoutOf(element).rect().center(); }

bool within(const engine::SceneObject* object, const engine::SceneObject& ancestor) {
    for (; object; object = object->parent())
        if (object == &ancestor) return true;
    return false;
}

// Where a finger presses `button`, while it takes presses and nothing lies over it (a popup's
// backdrop, a lesson's veil that leaves only the button it teaches bright).
Point pressPoint(const engine::Button* button) {
    if (!button || !button->acceptsPresses()) return std::nullopt;
    const engine::SceneObject& object = button->object();
    const glm::vec2 point = middleOf(object);
    const auto* overlay = object.scene().findSystem<engine::EventSystem>();
    const engine::Graphic* top = overlay ? overlay->raycast(point) : nullptr;
    if (top && !within(&top->object(), object)) return std::nullopt;
    return point;
}

// The same for the button named `name` under `popup`.
Point buttonPoint(const engine::SceneObject* popup, const char* name) {
    const engine::SceneObject* object = popup ? popup->findDescendant(name) : nullptr;
    return pressPoint(object ? object->getComponent<engine::Button>() : nullptr);
}

// Inside the screen, clear of its edges (a thing half in view is not pressed yet).
bool inView(const glm::vec3& screen) {
    constexpr float margin = 20.0f;
    return screen.z > 0.0f && screen.x > margin && screen.x < static_cast<float>(engine::layoutSize.x) - margin &&
           screen.y > margin && screen.y < static_cast<float>(engine::layoutSize.y) - margin;
}

// The screen point of a world point that a finger can reach: in view and under no element of
// the overlay (the HUD's bars, a popup's backdrop).
Point reachable(engine::Scene& scene, const glm::vec3& world) {
    const engine::Camera* camera = engine::Camera::main(scene);
    if (!camera) return std::nullopt;
    const glm::vec3 screen = camera->worldToScreen(world);
    const auto* overlay = scene.findSystem<engine::EventSystem>();
    if (!inView(screen) || (overlay && overlay->isPointerOverWidget({screen.x, screen.y}))) return std::nullopt;
    return glm::vec2(screen.x, screen.y);
}

// The room's zombie in view standing nearest to any of its cops: the next to kill one.
IZombie* mostDangerous(engine::Scene& scene, const BossRoom& room) {
    IZombie* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (IZombie* zombie : room.Zombies()) {
        const engine::SceneObject& body = zombie->SceneObject();
        if (!body.activeInHierarchy() || !reachable(scene, body.position())) continue;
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

// Where a tap hits a street zombie and nothing of the HUD lies over it (the floor buttons
// cover a corner of the street): its chest, else its head or its legs.
Point aimAt(engine::Scene& scene, const engine::SceneObject& zombie) {
    for (const float height : {0.9f, 1.35f, 0.45f})
        if (const Point point = reachable(scene, zombie.position() + glm::vec3(0.0f, height, 0.0f))) return point;
    return std::nullopt;
}

// The first event zombie of the street that a finger can hit: the pack's, then the lone one.
Point streetTarget(engine::Scene& scene, const RunningManManager& chase) {
    for (const IZombie* zombie : chase.Pack()) {
        const engine::SceneObject& body = zombie->SceneObject();
        if (!body.activeInHierarchy()) continue;
        if (const Point point = aimAt(scene, body)) return point;
    }
    const engine::SceneObject* lone = chase.SoloZombie();
    return lone ? aimAt(scene, *lone) : std::nullopt;
}

// What a finger presses to buy `purchase`: the floor's UPGRADE plate or the locked floor's UNLOCK.
const engine::SceneObject* plateOf(engine::Scene& scene, const PurchasePlanner::Purchase& purchase) {
    if (purchase.kind == PurchasePlanner::Purchase::Kind::Upgrade)
        return purchase.lane && purchase.lane->_parts.upgradeAvailable
                   ? purchase.lane->_parts.upgradeAvailable->parent()
                   : nullptr;
    const LaneGenerator* building = LaneGenerator::Instance(scene);
    const engine::SceneObject* locked = building ? building->LockedLane() : nullptr;
    const auto* room = locked ? locked->getComponent<LockedRoom>() : nullptr;
    return room && room->_unlockButton ? &room->_unlockButton->object() : nullptr;
}

// Where a stroke of the thumb may start: on nothing that a press would work (the floor buttons
// go no higher than a new game's floors, so the building is scrolled by hand).
Point strokeStart(engine::Scene& scene, bool up) {
    const auto* overlay = scene.findSystem<engine::EventSystem>();
    const float y = (up ? 0.7f : 0.3f) * static_cast<float>(engine::layoutSize.y);
    for (const float x : {0.5f, 0.2f, 0.8f}) {
        const glm::vec2 point{x * static_cast<float>(engine::layoutSize.x), y};
        if (!overlay || (!overlay->isPointerOverWidget(point) && !overlay->worldButtonAt(point))) return point;
    }
    return std::nullopt;
}

}  // namespace

Bot::Bot(BotPolicy policy, std::uint32_t seed) : policy_(policy) {
    if (botPolicyIsHuman(policy)) human_ = std::make_unique<HumanPlayer>(seed, botPolicyFightsSieges(policy));
}

Bot::~Bot() = default;

void Bot::act(engine::Scene& scene) {
    if (!botPolicyActs(policy_)) return;
    if (human_) {
        human_->act(scene);
        return;
    }
    engine::Input& input = scene.system<engine::Input>();
    finger_.follow(input);
    if (finger_.busy(input)) return;
    const Point point = nextPress(scene);
    if (point) finger_.tap(input, *point);
}

int Bot::bonusesTaken() const { return human_ ? human_->bonusesTaken() : bonusesTaken_; }

int Bot::gestures() const { return human_ ? human_->gestures() : finger_.gestures(); }

// One press at a time, the most urgent first; each is a finger's tap on what it presses.
Bot::Press Bot::nextPress(engine::Scene& scene) {
    UIManager* ui = UIManager::Instance(scene);
    if (!ui) return std::nullopt;
    const HudPopups::Parts& popups = ui->Popups().parts;
    if (shown(popups.welcomeBackPopUp)) return buttonPoint(popups.welcomeBackPopUp, WelcomeBackPopupLayout::okName);
    // The popup of a chase won stands over everything until its GREAT! is pressed.
    if (shown(popups.eventWinPopUp)) return buttonPoint(popups.eventWinPopUp, EventWinPopupLayout::okName);
    if (const auto siege = besiege(scene, *ui)) return *siege;
    const bool bossReady =
        ui->Boss().BossAccessCurrentTimer() <= 0.0f && shown(ui->Boss().parts.bossButton);  // it reads "Ready!"
    if (bossReady && botPolicyFightsSieges(policy_))
        if (const Point point = buttonPoint(ui->Boss().parts.bossButton, HudLayout::bossPressName)) return point;
    // The button takes presses exactly while the experience bar is full.
    if (const Point point = pressPoint(ui->Values().parts.levelUp)) return point;
    if (const Point point = takeBonus(scene, *ui)) return point;
    if (const Point point = snipeStreet(scene)) return point;
    if (const Point point = buy(scene, *ui)) return point;
    // Nothing to buy: back down to the street, where the chases run.
    if (!finger_.busy(scene.system<engine::Input>()) && ui->Camera().IsCameraHigherThanEvent())
        if (const Point from = strokeStart(scene, false)) finger_.scroll(scene.system<engine::Input>(), *from, false);
    return std::nullopt;
}

// While the siege holds the player (the pre-boss popup, the room, its screens) it decides the
// press, if any; none (no value) when no siege is on.
std::optional<Bot::Press> Bot::besiege(engine::Scene& scene, UIManager& ui) {
    if (shown(ui.Boss().parts.preBossPopUp)) {
        retriedThisFight_ = false;
        return buttonPoint(ui.Boss().parts.preBossPopUp, BossPopupLayout::fightName);
    }
    const SceneContext& run = SceneContext::Of(scene);
    if (!run.isBossFight) return std::nullopt;
    if (run.IsAdPlaying) return Point{};  // the RETRY's video: the fight starts over once it ends
    if (shown(ui.Boss().parts.winPopUp))
        return buttonPoint(ui.Boss().parts.winPopUp, BossPopupLayout::backToBuildingName);
    if (shown(ui.Boss().parts.failPopUp)) {
        if (botPolicyRetriesLostFights(policy_) && !retriedThisFight_)
            if (const Point retry = buttonPoint(ui.Boss().parts.failPopUp, BossPopupLayout::retryName)) {
                retriedThisFight_ = true;
                return retry;
            }
        return buttonPoint(ui.Boss().parts.failPopUp, BossPopupLayout::leaveName);  // also when no video was ready
    }
    return snipe(scene);
}

// The zombie in view nearest to a cop, whenever the sniper is ready: the HUD casts the ray from
// the boss camera and kills what it hits.
Bot::Press Bot::snipe(engine::Scene& scene) const {
    const AudioManager* audio = AudioManager::Instance(scene);
    const BossRoom* room = BossRoom::Instance(scene);
    if (!audio || !room || !audio->IsSniperShotReady()) return std::nullopt;
    const IZombie* zombie = mostDangerous(scene, *room);
    return zombie ? reachable(scene, zombie->SceneObject().position()) : std::nullopt;
}

Bot::Press Bot::snipeStreet(engine::Scene& scene) const {
    const AudioManager* audio = AudioManager::Instance(scene);
    const RunningManManager* chase = RunningManManager::Instance(scene);
    if (!audio || !chase || !audio->IsSniperShotReady()) return std::nullopt;
    return streetTarget(scene, *chase);
}

// A bonus popup that is up gets the policy's choice (TAKE or WATCH AD); a video watched at once
// may leave it up, and then its close button ends it. Else a falling icon in reach is tapped.
Bot::Press Bot::takeBonus(engine::Scene& scene, UIManager& ui) {
    const char* choice = botPolicyWatchesAds(policy_) ? BonusPopupLayout::watchAdName : BonusPopupLayout::takeName;
    const HudPopups::Parts& popups = ui.Popups().parts;
    for (engine::SceneObject* popup : {popups.doubleDamagePopUp, popups.doubleIncomePopUp, popups.instantMoneyPopUp}) {
        if (!shown(popup)) continue;
        if (chosenIn_ == popup) return buttonPoint(popup, PopupLayout::closeName);
        const Point point = buttonPoint(popup, choice);
        if (!point) return buttonPoint(popup, PopupLayout::closeName);
        chosenIn_ = popup;
        ++bonusesTaken_;
        return point;
    }
    chosenIn_ = nullptr;
    for (const Bonus* bonus : RunRecorder::FallingIcons(scene)) {
        if (const Point point = reachable(scene, bonus->object().position())) return point;
    }
    return std::nullopt;
}

// The purchase that pays back soonest, once affordable: its plate (the floor's UPGRADE or the
// locked floor's UNLOCK) is tapped, the floor buttons bringing it into view first; in the popup,
// UPGRADE while that floor stays the best buy, else CANCEL.
Bot::Press Bot::buy(engine::Scene& scene, UIManager& ui) {
    const auto best = PurchasePlanner::Best(scene);
    const bool affordable = best && best->price <= GameManager::Money(scene);
    UpgradePopup* popup = ui.Popups().parts.upgradePopup;
    if (popup && shown(&popup->object())) {
        const bool again =
            affordable && best->kind == PurchasePlanner::Purchase::Kind::Upgrade && best->lane == popup->CurrentLane();
        const Point upgrade = buttonPoint(&popup->object(), "Upgrade");
        if (again && upgrade) return upgrade;
        const Point cancel = buttonPoint(&popup->object(), "Cancel");
        return cancel ? cancel : upgrade;  // the second lesson's veil leaves only UPGRADE to press
    }
    if (!affordable) return std::nullopt;
    const engine::SceneObject* plate = plateOf(scene, *best);
    if (!plate) return std::nullopt;
    if (const Point point = reachable(scene, plate->position())) return point;
    if (const engine::Camera* camera = engine::Camera::main(scene)) {
        const bool up = camera->worldToScreen(plate->position()).y > 0.5f * static_cast<float>(engine::layoutSize.y);
        if (const Point from = strokeStart(scene, up)) finger_.scroll(scene.system<engine::Input>(), *from, up);
    }
    return std::nullopt;
}

}  // namespace game
