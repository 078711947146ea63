#include "platform/drawing/Renderer.hpp"

#include <SDL.h>

#include <algorithm>

#include "platform/drawing/Camera.hpp"
#include "platform/drawing/DrawList.hpp"
#include "platform/drawing/RenderTarget.hpp"
#include "platform/drawing/ScreenLayer.hpp"
#include "platform/drawing/Shape.hpp"
#include "platform/scene/Prefetch.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace engine {

namespace {

void prefetchObject(const SceneObject& object) { prefetchBytes(&object, sizeof(SceneObject)); }

// Shapes and their objects lie scattered over the heap, and most are only looked at to be passed
// over: asking for the memory of those a few steps ahead (a shape 16 ahead, its object 8 ahead,
// the object's parent 4 ahead) lets it arrive while the current one is worked on.
void prefetchAhead(const std::vector<Shape*>& shapes, std::size_t current) {
    if (current + 16 < shapes.size()) {
        prefetch(shapes[current + 16]);
        prefetch(reinterpret_cast<const char*>(shapes[current + 16]) + 64);  // a shape spans two lines
    }
    if (current + 8 < shapes.size()) prefetchObject(shapes[current + 8]->object());
    if (current + 4 < shapes.size())
        if (const SceneObject* parent = shapes[current + 4]->object().parent()) prefetchObject(*parent);
}

}  // namespace

Renderer::Renderer(RenderTarget& target, Fonts& fonts)
    : target_(target), text_(target.sdlRenderer(), fonts), painter_(target.sdlRenderer(), target.size(), text_) {
    views_.reserve(8);
    placed_.reserve(1024);
}

void Renderer::draw(Scene& scene) {
    DrawList& list = scene.system<DrawList>();
    list.setScreenSize(target_.size());
    text_.beginFrame();
    painter_.setClip(std::nullopt);
    painter_.clear(background);
    drawCameras(list);
    painter_.setClip(std::nullopt);
    for (const ScreenLayer* layer : list.screenLayers())
        if (!layer->isNested()) layer->draw(painter_);
}

void Renderer::drawCameras(DrawList& list) {
    const std::vector<Camera*>& cameras = list.cameras();
    views_.clear();
    for (const Camera* camera : cameras) views_.push_back(camera->view(glm::vec2(target_.size())));
    if (itemsByCamera_.size() < views_.size()) itemsByCamera_.resize(views_.size());
    gatherVisibleShapes(list);
    shapesDrawn_ = 0;
    for (std::size_t c = 0; c < views_.size(); ++c) {
        const CameraView& view = views_[c];
        std::vector<Item>& items = itemsByCamera_[c];
        painter_.setClip(view.viewport());
        if (cameras[c]->background) painter_.clear(*cameras[c]->background);
        // Higher sorting orders on top; then nearer on top; then later-made on top, so that
        // overlapping parts of one figure never swap from frame to frame.
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            if (a.depth != b.depth) return a.depth > b.depth;
            return a.serial < b.serial;
        });
        for (const Item& item : items) {
            const PlacedShape& placed = placed_[item.placed];
            placed.shape->draw(painter_, view, placed.placement);
        }
        shapesDrawn_ += items.size();
    }
}

// One pass over every shape, however many cameras there are: where a shape stands is worked out
// once, and it is tested against every camera while it is at hand. Most shapes of a tall
// building are seen by none, and cost no more than that.
void Renderer::gatherVisibleShapes(const DrawList& list) {
    placements_.beginFrame();
    placed_.clear();
    for (std::vector<Item>& items : itemsByCamera_) items.clear();
    const std::vector<Shape*>& shapes = list.shapes();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        prefetchAhead(shapes, i);
        Shape* shape = shapes[i];
        const Placement placement = placements_.of(shape->object());
        std::size_t index = notPlaced;
        for (std::size_t c = 0; c < views_.size(); ++c) {
            if (!shape->isVisibleIn(views_[c], placement)) continue;
            if (index == notPlaced) {
                index = placed_.size();
                placed_.push_back({shape, placement});
            }
            const float depth = views_[c].toView(placement.position).z;
            itemsByCamera_[c].push_back({index, shape->sortingOrder, depth, shape->creationSerial()});
        }
    }
}

void Renderer::present() { target_.present(); }

Pixels Renderer::readPixels() const { return Pixels::capture(target_.sdlRenderer(), target_.size()); }

bool Renderer::screenshot(const std::string& path) const {
    const Pixels frame = readPixels();
    return frame.savePng(path);
}

}  // namespace engine
