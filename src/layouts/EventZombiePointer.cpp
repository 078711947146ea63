#include "layouts/EventZombiePointer.hpp"

#include <algorithm>

#include "core/IZombie.hpp"
#include "core/SceneContext.hpp"
#include "events/RunningManManager.hpp"
#include "platform/drawing/Camera.hpp"
#include "platform/drawing/CameraView.hpp"
#include "platform/drawing/RenderTarget.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

namespace {

// The hand stays this many pixels inside the screen's sides while its zombie walks off.
constexpr float kEdge = 40.0f;

}  // namespace

void EventZombiePointer::onCreate() { widget_ = object().getComponent<engine::Widget>(); }

void EventZombiePointer::update(float) {
    const RunningManManager* events = RunningManManager::Instance(scene());
    const engine::Camera* camera = engine::Camera::main(scene());
    if (!widget_ || !events || !camera || SceneContext::Of(scene()).isBossFight) return;
    // The chase's civilian, its pack and the lone zombie walk under the chase's own object.
    for (const engine::SceneObject* actor : events->object().children()) {
        const IZombie* zombie = actor->activeSelf() ? actor->getComponent<IZombie>() : nullptr;
        if (!zombie || !zombie->EventZombie()) continue;
        const glm::vec2 screen(engine::layoutSize);
        const float x = camera->view(screen).worldToScreen(actor->position()).x;
        // The hand is anchored to the middle of the screen's bottom.
        widget_->offset.x = std::clamp(x, kEdge, screen.x - kEdge) - 0.5f * screen.x;
        return;
    }
}

}  // namespace game
