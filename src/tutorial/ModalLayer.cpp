/*
 * Keeps a count of covering screens and a list of requested hint parts: opening hides the listed
 * parts without forgetting them, so a later pass can show them again at count zero.
 */
#include "tutorial/ModalLayer.hpp"

#include <algorithm>

#include "platform/scene/SceneObject.hpp"

namespace game {

void ModalLayer::Opened() {
    ++open_;
    for (const engine::ObjectHandle& part : wanted_)
        if (engine::SceneObject* object = part.get()) object->setActive(false);
}

void ModalLayer::Closed() {
    // Below zero, say at -1, the next Opened would only reach 0 and IsOpen would stay false.
    if (open_ > 0) --open_;
}

void ModalLayer::ShowHint(engine::SceneObject* part, bool shown) {
    if (!part) return;
    const auto known = std::find(wanted_.begin(), wanted_.end(), part);
    // Repeated requests add a part once, so a single erase withdraws it.
    if (shown && known == wanted_.end()) wanted_.emplace_back(part);
    if (!shown && known != wanted_.end()) wanted_.erase(known);
    part->setActive(shown && !IsOpen());
}

void ModalLayer::ShowWaitingHints() {
    if (IsOpen()) return;
    // Parts destroyed meanwhile (a floor's hint goes with its floor) are forgotten.
    std::erase_if(wanted_, [](const engine::ObjectHandle& part) { return !part.get(); });
    for (const engine::ObjectHandle& part : wanted_)
        if (!part->activeSelf()) part->setActive(true);
}

}  // namespace game
