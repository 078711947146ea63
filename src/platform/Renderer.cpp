/*
 * Paints a frame from back to front: the background, then each camera's visible shapes within its
 * viewport, then the overlays. Cameras and overlays come from the scene's DrawList already
 * ordered, while shapes come unordered and are culled and sorted here for each camera. Drawing and
 * presenting are separate calls.
 */
#include "platform/Renderer.hpp"

#include <SDL.h>

#include <algorithm>

#include "platform/Camera.hpp"
#include "platform/DrawList.hpp"
#include "platform/Overlay.hpp"
#include "platform/RenderTarget.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneObject.hpp"
#include "platform/Shape.hpp"

namespace engine {

Renderer::Renderer(RenderTarget& target, Fonts& fonts)
    : target_(target), text_(target.sdlRenderer(), fonts), painter_(target.sdlRenderer(), target.size(), text_) {
    // Only a starting capacity; the list grows past it when more shapes are visible.
    items_.reserve(1024);
}

void Renderer::draw(Scene& scene) {
    DrawList& list = scene.system<DrawList>();
    list.setScreenSize(target_.size());
    text_.beginFrame();
    painter_.setClip(std::nullopt);
    painter_.clear(background);
    drawCameras(scene);
    // The last camera leaves its viewport as the clip, which would cut off the overlays.
    painter_.setClip(std::nullopt);
    // Nested overlays are skipped here just as EventSystem::raycast skips them, so the painted
    // order and the hit order agree.
    for (const Overlay* overlay : list.overlays())
        if (!overlay->isNested()) overlay->draw(painter_);
}

void Renderer::drawCameras(Scene& scene) {
    DrawList& list = scene.system<DrawList>();
    shapesDrawn_ = 0;
    for (const Camera* camera : list.cameras()) {
        const CameraView view = camera->view(glm::vec2(target_.size()));
        painter_.setClip(view.viewport());
        if (camera->background) painter_.clear(*camera->background);
        items_.clear();
        for (Shape* shape : list.shapes()) {
            if (!shape->isVisibleIn(view)) continue;
            const float depth = view.toView(shape->object().position()).z;
            items_.push_back({shape, shape->sortingOrder, depth, shape->creationSerial()});
        }
        // Higher sorting orders on top; then nearer on top; then later-made on top, so that
        // overlapping parts of one figure never swap from frame to frame.
        std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            // Of depths 10 and 4, the shape at 10 is drawn first and the one at 4 covers it.
            if (a.depth != b.depth) return a.depth > b.depth;
            return a.serial < b.serial;
        });
        for (const Item& item : items_) item.shape->draw(painter_, view);
        // A shape visible to two cameras counts twice.
        shapesDrawn_ += items_.size();
    }
}

void Renderer::present() { target_.present(); }

Pixels Renderer::readPixels() const { return Pixels::capture(target_.sdlRenderer(), target_.size()); }

bool Renderer::screenshot(const std::string& path) const {
    const Pixels frame = readPixels();
    return frame.savePng(path);
}

}  // namespace engine
