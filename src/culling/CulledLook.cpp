/*
 * Enters each look in the scene's culling when created and withdraws it when destroyed, if there
 * is one.
 */
#include "culling/CulledLook.hpp"

#include "culling/OffscreenCulling.hpp"

namespace game {

void CulledLook::onCreate() {
    if (OffscreenCulling* culling = OffscreenCulling::Instance(scene())) culling->Register(*this);
}

void CulledLook::onDestroy() {
    if (OffscreenCulling* culling = OffscreenCulling::Instance(scene())) culling->Unregister(*this);
}

}  // namespace game
