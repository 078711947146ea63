/*
 * Switches looks on and off as their height enters or leaves the camera's view band. Each look
 * stores its index in the list, so it can be removed without a search. Each update checks one
 * stretch of the list and the next continues from there, but a gap in the frames makes it check
 * the whole list.
 */
#include "culling/OffscreenCulling.hpp"

#include <algorithm>

#include "culling/CulledLook.hpp"
#include "platform/drawing/Camera.hpp"
#include "platform/scene/Prefetch.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

OffscreenCulling::OffscreenCulling(engine::Camera& camera, float margin) : _camera(camera), _margin(margin) {
    _looks.reserve(4096);
    markAsLook();  // what nobody draws need not be culled
}

void OffscreenCulling::onCreate() { ClaimInstance(); }

void OffscreenCulling::onDestroy() {
    if (!IsTheInstance()) return;
    ReleaseInstance();
    _looks.clear();
}

void OffscreenCulling::Register(CulledLook& look) {
    look._slot = _looks.size();
    _looks.push_back(&look);
}

void OffscreenCulling::Unregister(CulledLook& look) {
    // A look that was never registered still has slot 0, so the pointer comparison keeps it from
    // removing another look.
    if (look._slot >= _looks.size() || _looks[look._slot] != &look) return;
    // The last look fills the gap: removing slot 2 of 5 moves slot 4 there.
    CulledLook* moved = _looks.back();
    _looks[look._slot] = moved;
    moved->_slot = look._slot;
    _looks.pop_back();
}

bool OffscreenCulling::ViewBand(float& bottom, float& top) const {
    const engine::Camera* camera = _camera.get();
    if (!camera || !camera->isActiveAndEnabled()) return false;
    const float middle = camera->object().position().y;
    // With the camera at 10, size 5 and margin 1, the band runs from 4 to 16.
    const float half = camera->orthographicSize + _margin;
    bottom = middle - half;
    top = middle + half;
    return true;
}

void OffscreenCulling::Check(CulledLook& look, float bottom, float top) {
    engine::SceneObject& object = look.object();
    const engine::SceneObject* holder = object.parent();
    if (holder && !holder->activeInHierarchy()) return;  // a pooled actor: nothing to show
    const float height = object.position().y;
    const bool seen = height + look.above >= bottom && height - look.below <= top;
    if (seen != object.activeSelf()) object.setActive(seen);
}

// Each distance relies on the one before: the look is fetched 16 ahead, its object 8 ahead, the
// object's parent 4 ahead.
void OffscreenCulling::PrefetchAhead(std::size_t current, std::size_t end) const {
    if (current + 16 < end) engine::prefetchBytes(_looks[current + 16], sizeof(CulledLook));
    if (current + 8 < end) _looks[current + 8]->object().prefetchPlacement();
    if (current + 4 < end)
        if (const engine::SceneObject* holder = _looks[current + 4]->object().parent()) holder->prefetchPlacement();
}

void OffscreenCulling::update(float) {
    float bottom = 0.0f;
    float top = 0.0f;
    if (!ViewBand(bottom, top) || _looks.empty()) return;  // the building is not being watched
    // After frames that nobody drew (or that it slept through), every look is checked at once.
    const std::uint64_t frame = scene().time().frameCount();
    // An early return above leaves _lastFrame behind, which is how a pause shows here.
    const bool inStep = frame == _lastFrame + 1;
    _lastFrame = frame;
    // Rounded up so that kRounds updates cover the list: 10 looks in 4 rounds would go 3, 3, 3, 1.
    const std::size_t count = inStep ? (_looks.size() + kRounds - 1) / kRounds : _looks.size();
    if (!inStep) _next = 0;
    // Reached the end, or removals shortened the list.
    if (_next >= _looks.size()) _next = 0;
    const std::size_t end = std::min(_looks.size(), _next + count);
    for (std::size_t i = _next; i < end; ++i) {
        PrefetchAhead(i, end);
        Check(*_looks[i], bottom, top);
    }
    _next = end;
}

}  // namespace game
