#include "ui/TapRouting.hpp"

#include <algorithm>
#include <limits>

#include "bonuses/Bonus.hpp"
#include "core/GameManager.hpp"
#include "core/ILane.hpp"
#include "core/IZombie.hpp"
#include "core/SceneContext.hpp"
#include "core/TrainingSteps.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/drawing/Camera.hpp"
#include "platform/input/Input.hpp"
#include "platform/overlay/EventSystem.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "sounds/AudioManager.hpp"
#include "ui/TapFeedback.hpp"

namespace game {

namespace {

using engine::TouchPhase;

constexpr float PointerRayLength = 100.0f;
constexpr float TouchRayLength = 1000.0f;
/// A finger covers more than the point it reports: a tap this many pixels beside a target, with
/// nothing exactly under it, still takes the target.
constexpr float FingerMarginPixels = 8.0f;

engine::SceneObject* AncestorOf(engine::SceneObject& object, int generations) {
    engine::SceneObject* ancestor = &object;
    for (int i = 0; i < generations && ancestor; ++i) ancestor = ancestor->parent();
    return ancestor;
}

}  // namespace

engine::Scene& TapRouting::scene() const { return _owner.scene(); }

void TapRouting::AnalyseTaps() {
    // A press on the overlay, or on a button in the world, is not also a tap into the scene.
    if (const auto* events = scene().findSystem<engine::EventSystem>();
        events && (events->currentSelected() || events->consumedThisFrame())) {
        return;
    }
    const engine::Input& input = scene().system<engine::Input>();
    const bool touchBegan = input.touchCount() > 0 && input.touch(0).phase == TouchPhase::Began;
    // The window's mouse is both the first finger and the pointer button: one tap, one ray.
    const bool sameTap = touchBegan && input.pointerButtonDown() && input.touch(0).position == input.pointerPosition();
    if (input.pointerButtonDown() && !sameTap) CastTap(input.pointerPosition(), PointerRayLength);
    if (touchBegan) CastTap(input.touch(0).position, TouchRayLength);
}

void TapRouting::CastTap(glm::vec2 screenPoint, float maxDistance) {
    engine::Camera* camera = engine::Camera::main(scene());
    if (!camera) return;
    const engine::CameraView view = camera->view();
    const float margin = FingerMarginPixels / view.pixelsPerUnit();
    const auto hit = scene().system<engine::Physics>().raycast(view.screenToWorldRay(screenPoint), maxDistance, margin);
    const TapOutcome outcome = hit ? RaycastAnalysis(*hit) : TapOutcome::Nothing;
    if (outcome != TapOutcome::Acted) AnswerTap(*camera, screenPoint, outcome);
}

TapRouting::TapOutcome TapRouting::RaycastAnalysis(const engine::RaycastHit& hit) {
    engine::SceneObject& target = hit.collider->object();
    if (target.compareTag("Lane")) {
        // The floor's tap volumes lie three levels below the object that carries the floor.
        engine::SceneObject* parent = target.parent();
        engine::SceneObject* third = AncestorOf(target, 3);
        if (parent && parent->getComponentInParent<ILane>() && third) {
            if (ILane* lane = third->getComponentInParent<ILane>()) {
                lane->LaneClicked();
                // The boss room's floor does nothing with a tap, nor does a floor during the fight.
                return SceneContext::Of(scene()).isBossFight ? TapOutcome::Nothing : TapOutcome::Acted;
            }
        }
        return TapOutcome::Nothing;
    }
    if (target.compareTag("Bonus")) {
        Bonus* bonus = target.getComponentInParent<Bonus>();
        if (!bonus) return TapOutcome::Nothing;
        bonus->OnClick();
        return TapOutcome::Acted;
    }
    if (!target.compareTag("Zombie")) return TapOutcome::Nothing;
    AudioManager* audio = AudioManager::Instance(scene());
    IZombie* zombie = target.getComponent<IZombie>();
    const bool bossFight = SceneContext::Of(scene()).isBossFight;
    // Outside the boss room only the event's zombies can be sniped.
    if (!audio || !zombie || !(bossFight || zombie->EventZombie())) return TapOutcome::Nothing;
    if (!audio->IsSniperShotReady()) return TapOutcome::SniperReloading;  // no shot, no sound
    if (bossFight) {
        zombie->ReceiveDamage(std::numeric_limits<float>::max(), 0.0f);  // a certain kill
    } else {
        // The lesson is the shot itself: it counts even when the zombie survives it.
        GameManager::MarkTrainingStepDone(scene(), TrainingSteps::RunningMan);
        zombie->ReceiveDamage(1.0f, 0.0f);
    }
    audio->PlaySniperShot(1.0f);
    _sniperShotAt = scene().time().time();
    return TapOutcome::Acted;
}

void TapRouting::AnswerTap(engine::Camera& camera, glm::vec2 screenPoint, TapOutcome outcome) {
    if (!_tapFeedback) return;
    if (outcome == TapOutcome::Nothing) {
        _tapFeedback->ShowMiss(camera, screenPoint);
        return;
    }
    // The reload lasts the sniper's shot clip, counted from the shot this HUD fired.
    const AudioManager* audio = AudioManager::Instance(scene());
    const float reload = audio && audio->_sniperShot ? audio->_sniperShot->length() : 0.0f;
    const float since = static_cast<float>(scene().time().time() - _sniperShotAt);
    const float done = reload > 0.0f ? std::clamp(since / reload, 0.0f, 1.0f) : 1.0f;
    _tapFeedback->ShowReload(camera, screenPoint, done, reload * (1.0f - done));
}

}  // namespace game
