/*
 * Reads the boss room's state on each update and reduces it to a stage number; a change of stage
 * starts a banner or hides it. A banner settles to its normal size and hides itself when its time
 * is up, while the stage stays, so nothing is announced twice. The glow follows the presence of a
 * van during a fight, not the stage.
 */
#include "figures/VanAlert.hpp"

#include <algorithm>

#include "platform/drawing/WorldText.hpp"
#include "platform/scene/SceneObject.hpp"
#include "siege/BossRoom.hpp"

namespace game {

namespace {

constexpr float kPopSeconds = 0.18f;  // the banner comes in larger and settles
constexpr float kPop = 0.3f;

}  // namespace

VanAlert::VanAlert(const BossRoom& room, engine::SceneObject& banner, engine::WorldText& text,
                   engine::SceneObject& glow)
    : room_(&room), banner_(&banner), text_(&text), glow_(&glow) {}

std::string VanAlert::Shown() const { return banner_->activeSelf() ? text_->text : std::string(); }

// The boss camera's rig sleeps in the building: each fight starts with no banner and no lights.
void VanAlert::onEnable() {
    stage_ = 0;
    banner_->setActive(false);
    glow_->setActive(false);
}

void VanAlert::update(float deltaTime) {
    const bool fighting = room_->object().activeInHierarchy();
    const bool vanHere = fighting && room_->CurrentVan() != nullptr;
    // The order of the tests matters: stage 0 wins over the rest, and an empty squad means "gone"
    // only once the van is ready.
    const int stage = !fighting || !room_->IsCopOut() || room_->IsGameOver() ? 0
                      : !room_->IsVanReady()                                 ? 1
                      : room_->Cops().empty()                                ? 3
                                                                             : 2;
    if (stage != stage_) {
        stage_ = stage;
        if (stage == 1) announce("THE VAN IS COMING!");
        if (stage == 2) announce("EVERYBODY IN!");
        if (stage == 3) announce("SQUAD OUT!");
        if (stage == 0) banner_->setActive(false);
    }
    if (glow_->activeSelf() != vanHere) glow_->setActive(vanHere);
    if (!banner_->activeSelf()) return;
    shownFor_ += deltaTime;
    // Falls from 1 to 0 over 0.18 seconds: at 0.09 it is 0.5 and the banner's scale 1.15. The max
    // stops the banner from shrinking below its normal size afterwards.
    const float pop = std::max(0.0f, 1.0f - shownFor_ / kPopSeconds);
    banner_->setLocalScale(glm::vec3(1.0f + kPop * pop));
    if (shownFor_ >= bannerSeconds) banner_->setActive(false);
}

void VanAlert::announce(const char* text) {
    text_->text = text;
    shownFor_ = 0.0f;
    banner_->setActive(true);
}

}  // namespace game
