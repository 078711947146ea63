/*
 * Keeps a look registered with the culling instance from creation to destruction, if there is one.
 */
#include "scene/CulledLook.hpp"

#include "scene/OffscreenCulling.hpp"

namespace game {

void CulledLook::onCreate() {
    if (OffscreenCulling::Instance) OffscreenCulling::Instance->Register(*this);
}

void CulledLook::onDestroy() {
    if (OffscreenCulling::Instance) OffscreenCulling::Instance->Unregister(*this);
}

}  // namespace game
