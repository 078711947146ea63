#include "platform/DrawList.hpp"

#include <algorithm>

#include "platform/Camera.hpp"
#include "platform/Overlay.hpp"
#include "platform/Shape.hpp"

namespace engine {

namespace {

template <class T>
void addOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void removeKeepingOrder(std::vector<T*>& list, T& item) {
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

}  // namespace

void DrawList::add(Camera& camera) { addOnce(cameras_, camera); }
void DrawList::remove(Camera& camera) { removeKeepingOrder(cameras_, camera); }
void DrawList::add(Overlay& overlay) { addOnce(overlays_, overlay); }
void DrawList::remove(Overlay& overlay) { removeKeepingOrder(overlays_, overlay); }

// Shapes come and go by the hundred (pooled bullets and zombies): each knows its slot, and the
// last one fills the gap. Their order does not matter; the renderer sorts what it draws.
void DrawList::add(Shape& shape) {
    if (shape.drawListSlot_ != Shape::notListed) return;
    shape.drawListSlot_ = shapes_.size();
    shapes_.push_back(&shape);
}

void DrawList::remove(Shape& shape) {
    const std::size_t slot = shape.drawListSlot_;
    if (slot == Shape::notListed) return;
    shapes_[slot] = shapes_.back();
    shapes_[slot]->drawListSlot_ = slot;
    shapes_.pop_back();
    shape.drawListSlot_ = Shape::notListed;
}

const std::vector<Camera*>& DrawList::cameras() {
    std::stable_sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras_;
}

const std::vector<Overlay*>& DrawList::overlays() {
    std::stable_sort(overlays_.begin(), overlays_.end(),
                     [](const Overlay* a, const Overlay* b) { return a->sortingOrder < b->sortingOrder; });
    return overlays_;
}

}  // namespace engine
