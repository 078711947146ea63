#include "platform/drawing/DrawList.hpp"

#include <algorithm>

#include "platform/drawing/Camera.hpp"
#include "platform/drawing/ScreenLayer.hpp"
#include "platform/drawing/Shape.hpp"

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

// Stable and allocation-free (std::stable_sort takes a buffer): the lists hold a handful of items.
template <class T, class Less>
void insertionSort(std::vector<T*>& list, Less less) {
    for (std::size_t i = 1; i < list.size(); ++i)
        for (std::size_t j = i; j > 0 && less(list[j], list[j - 1]); --j) std::swap(list[j], list[j - 1]);
}

}  // namespace

void DrawList::add(Camera& camera) { addOnce(cameras_, camera); }
void DrawList::remove(Camera& camera) { removeKeepingOrder(cameras_, camera); }
void DrawList::add(Overlay& overlay, ScreenLayer& layer) {
    if (std::find(overlays_.begin(), overlays_.end(), &overlay) != overlays_.end()) return;
    overlays_.push_back(&overlay);
    layers_.push_back(&layer);
}

void DrawList::remove(Overlay& overlay) {
    const auto it = std::find(overlays_.begin(), overlays_.end(), &overlay);
    if (it == overlays_.end()) return;
    layers_.erase(layers_.begin() + (it - overlays_.begin()));
    overlays_.erase(it);
}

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
    insertionSort(cameras_, [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras_;
}

void DrawList::sortLayers() {
    // The same stable insertion sort as the cameras', moving both lists together.
    for (std::size_t i = 1; i < layers_.size(); ++i)
        for (std::size_t j = i; j > 0 && layers_[j]->sortingOrder < layers_[j - 1]->sortingOrder; --j) {
            std::swap(layers_[j], layers_[j - 1]);
            std::swap(overlays_[j], overlays_[j - 1]);
        }
}

const std::vector<Overlay*>& DrawList::overlays() {
    sortLayers();
    return overlays_;
}

const std::vector<ScreenLayer*>& DrawList::screenLayers() {
    sortLayers();
    return layers_;
}

}  // namespace engine
