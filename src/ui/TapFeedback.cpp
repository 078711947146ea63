/*
 * Answers taps with two pieces of screen-sized drawing: short dust puffs, and a ring that fills
 * over a given wait. build makes all the nodes up front, hidden; ShowMiss and ShowReload only
 * restart one, move it under the camera through place and draw its first frame. From then on
 * update ages what is active, redraws it and hides it when its time is up. Puffs are reused in
 * rotation, and the slot before nextPuff_ is the one a dragging finger can cancel.
 */
#include "ui/TapFeedback.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "core/Palette.hpp"
#include "platform/base/Color.hpp"
#include "platform/drawing/Camera.hpp"
#include "platform/drawing/CircleShape.hpp"
#include "platform/drawing/LineShape.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

namespace {

using engine::Color;

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
/// In front of the camera's plane, so that nothing of the scene is nearer.
constexpr float kAhead = 0.05f;

float easeOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

}  // namespace

// An instance has to come from here, since update and PuffsShown use each puff's node, which is
// null until makePuff has run.
TapFeedback& TapFeedback::build(engine::Scene& scene, int sortingOrder) {
    engine::SceneObject& object = scene.createObject("TapFeedback");
    TapFeedback& feedback = object.addComponent<TapFeedback>();
    for (Puff& puff : feedback.puffs_) feedback.makePuff(puff, sortingOrder);
    feedback.makeRing(sortingOrder);
    return feedback;
}

void TapFeedback::makePuff(Puff& puff, int sortingOrder) {
    engine::Scene& scene = object().scene();
    puff.node = &scene.createObject("TapPuff", &object());
    puff.ring = &puff.node->addComponent<engine::CircleShape>();
    puff.ring->filled = false;
    puff.ring->outline = engine::Shape::Outline{palette::TapDust, 3.0f};
    puff.ring->sortingOrder = sortingOrder;
    for (std::size_t i = 0; i < kDots; ++i) {
        puff.dots[i] = &scene.createObject("Dust", puff.node);
        puff.dotShapes[i] = &puff.dots[i]->addComponent<engine::CircleShape>();
        puff.dotShapes[i]->color = palette::TapDust;
        puff.dotShapes[i]->sortingOrder = sortingOrder;
    }
    puff.node->setActive(false);
}

void TapFeedback::makeRing(int sortingOrder) {
    engine::Scene& scene = object().scene();
    ring_.node = &scene.createObject("ReloadRing", &object());
    ring_.track = &ring_.node->addComponent<engine::CircleShape>();
    ring_.track->filled = false;
    ring_.track->radius = ringRadius;
    ring_.track->outline = engine::Shape::Outline{palette::ReloadRingTrack, 7.0f};
    ring_.track->sortingOrder = sortingOrder;
    engine::SceneObject& arc = scene.createObject("Fill", ring_.node);
    ring_.arc = &arc.addComponent<engine::LineShape>();
    ring_.arc->width = 4.0f;
    ring_.arc->color = palette::SniperReticle;
    ring_.arc->sortingOrder = sortingOrder + 1;
    ring_.arc->points.reserve(kArcSteps + 1);  // refilled every frame without allocating
    engine::SceneObject& centre = scene.createObject("Centre", ring_.node);
    ring_.centre = &centre.addComponent<engine::CircleShape>();
    ring_.centre->radius = 3.0f;
    ring_.centre->color = palette::SniperReticle;
    ring_.centre->sortingOrder = sortingOrder + 1;
    ring_.node->setActive(false);
}

void TapFeedback::place(engine::SceneObject& node, engine::Camera& camera, glm::vec2 screenPoint) {
    const engine::CameraView view = camera.view();
    // With the node scaled by this, one local unit is one pixel, so radii and offsets are pixel
    // counts. At 100 pixels per unit it is 0.01, and a tap 50 pixels right of centre lands 0.5
    // units right.
    const float unitsPerPixel = 1.0f / view.pixelsPerUnit();
    node.setParent(&camera.object());
    node.setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    node.setLocalPosition({(screenPoint - view.viewport().center()) * unitsPerPixel, kAhead});
    node.setLocalScale(glm::vec3(unitsPerPixel));
    node.setActive(true);
}

void TapFeedback::ShowMiss(engine::Camera& camera, glm::vec2 screenPoint) {
    // If all four are in use, a fifth miss takes over the oldest puff and starts it again.
    Puff& puff = puffs_[nextPuff_];
    nextPuff_ = (nextPuff_ + 1) % kPuffs;
    puff.age = 0.0f;
    place(*puff.node, camera, screenPoint);
    animate(puff);
    followingFinger_ = scene().system<engine::Input>().touchCount() > 0;
    pressedAt_ = screenPoint;
}

void TapFeedback::followFinger() {
    if (!followingFinger_) return;
    const engine::Input& input = scene().system<engine::Input>();
    if (input.touchCount() == 0 || input.touch(0).phase == engine::TouchPhase::Ended ||
        input.touch(0).phase == engine::TouchPhase::Canceled) {
        followingFinger_ = false;
    } else if (glm::distance(input.touch(0).position, pressedAt_) > dragSlopPixels) {
        followingFinger_ = false;
        // nextPuff_ already points past the last puff, so this steps back one slot; adding kPuffs
        // first keeps slot 0 from going below zero and gives 3.
        puffs_[(nextPuff_ + kPuffs - 1) % kPuffs].node->setActive(false);
    }
}

void TapFeedback::ShowReload(engine::Camera& camera, glm::vec2 screenPoint, float done, float secondsLeft) {
    ring_.fill = std::clamp(done, 0.0f, 1.0f);
    // Spreads the missing part over the wait: 0.25 done with 1.5 s left gives 0.75 / 1.5 = 0.5 a
    // second. A rate of 0, from no time left or a full ring, goes straight to full and the fade.
    ring_.rate = secondsLeft > 0.0f ? (1.0f - ring_.fill) / secondsLeft : 0.0f;
    if (ring_.rate <= 0.0f) ring_.fill = 1.0f;
    ring_.fade = 0.0f;
    place(*ring_.node, camera, screenPoint);
    drawArc();
}

std::size_t TapFeedback::PuffsShown() const {
    return static_cast<std::size_t>(
        std::count_if(puffs_.begin(), puffs_.end(), [](const Puff& puff) { return puff.node->activeSelf(); }));
}

bool TapFeedback::ReloadShown() const { return ring_.node && ring_.node->activeSelf(); }

void TapFeedback::update(float deltaTime) {
    // Runs before the ageing, so a puff cancelled here is already inactive and skipped below.
    followFinger();
    for (Puff& puff : puffs_) {
        if (!puff.node->activeSelf()) continue;
        puff.age += deltaTime;
        if (puff.age >= puffSeconds) {
            puff.node->setActive(false);
            continue;
        }
        animate(puff);
    }
    if (!ReloadShown()) return;
    // Fading starts only in the update after the fill reaches 1, so the full ring is drawn once
    // before it dims.
    if (ring_.fill < 1.0f) {
        ring_.fill = std::min(1.0f, ring_.fill + ring_.rate * deltaTime);
    } else if ((ring_.fade += deltaTime) >= ringFadeSeconds) {
        ring_.node->setActive(false);
        return;
    }
    drawArc();
}

// A ring that spreads and fades, and a few specks thrown out of it.
void TapFeedback::animate(Puff& puff) {
    const float t = std::clamp(puff.age / puffSeconds, 0.0f, 1.0f);
    const float spread = easeOut(t);
    const float alpha = 1.0f - t;
    puff.ring->radius = 6.0f + 14.0f * spread;
    puff.ring->outline->color = palette::TapDust.withAlpha(0.85f * alpha);
    for (std::size_t i = 0; i < kDots; ++i) {
        // Six specks sit 60 degrees apart; the 0.35 turns the whole set so the first lies at 21
        // degrees instead of straight right.
        const float angle = kTau * (static_cast<float>(i) + 0.35f) / static_cast<float>(kDots);
        const float reach = 8.0f + 18.0f * spread;
        puff.dots[i]->setLocalPosition({reach * std::cos(angle), reach * std::sin(angle), 0.0f});
        puff.dotShapes[i]->radius = 3.0f - 1.5f * t;
        puff.dotShapes[i]->color = palette::TapDust.withAlpha(alpha);
    }
}

// The fill runs clockwise from the top, like a clock's hand; once full it swells a little and fades.
void TapFeedback::drawArc() {
    // At least one step, so an empty ring still has two points, both at the top. At 0.51 the 20.4
    // steps round up to 21, and the cap below ends the last at 0.51 rather than 0.525, so the tip
    // moves smoothly.
    const float steps = std::max(1.0f, std::ceil(ring_.fill * static_cast<float>(kArcSteps)));
    auto& points = ring_.arc->points;
    points.clear();
    for (int i = 0; i <= static_cast<int>(steps); ++i) {
        const float along = std::min(ring_.fill, static_cast<float>(i) / static_cast<float>(kArcSteps));
        // A quarter turn is the top and subtracting runs clockwise: 0.25 along gives angle 0, the
        // right-hand side.
        const float angle = 0.25f * kTau - kTau * along;
        points.emplace_back(ringRadius * std::cos(angle), ringRadius * std::sin(angle));
    }
    const float fading = ring_.fill < 1.0f ? 0.0f : std::clamp(ring_.fade / ringFadeSeconds, 0.0f, 1.0f);
    const float alpha = 1.0f - fading;
    ring_.arc->color = palette::SniperReticle.withAlpha(alpha);
    ring_.centre->color = palette::SniperReticle.withAlpha(alpha);
    ring_.track->outline->color = palette::ReloadRingTrack.withAlpha(palette::ReloadRingTrack.a * alpha);
    const float swell = 1.0f + 0.25f * fading;
    // Only the arc grows, by up to a quarter; track and centre keep their size.
    ring_.arc->object().setLocalScale(glm::vec3(swell));
}

}  // namespace game
